#include "app/common.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "project/project_file.h"

namespace lumetra {

// One fresh page. The old project is not asked about or stored; the revision, the
// calculator's own units, the position, throw point, input signal, 4:3/5:4 answer
// and the trailer stay as they are.
void Throw::mnuNew_Click()
{
    SharedState& s = program_.state;
    Caption = "Installation dimensions";
    CMDialog1.FileName = "";
    desktop().project_file.clear();
    custom_angle_active = flag_false;
    s.typed_throw_distance = 0;
    Text1(9).set_text(format_date(desktop().today()));
    Text1(10).set_text("                   Enter title here");
    Text1(8).set_text(" Author");
    Text1(17).set_text("");
    Text1(18).set_text("");
    Text1(19).set_text("");
    // Recalculates once with the old screen still in force.
    std::int16_t second_crt = 1;
    series_Click(second_crt);
    start_one_page_project(s);
    s.display_unit = in_inches;
    program_.screens().cmdTest.press();
    txtPageNum(0).set_text("1");
    txtPageNum(1).set_text("1");
    // Stores and shows page 1 again only when a print left the bar elsewhere.
    HScroll1.set_value(1);
    recalc.press();
    center_form(*this);
}

void Throw::mnuOpen_Click()
{
    open_project_command(program_);
}

void Throw::mnuSave_Click()
{
    store_page();
    if (!save_project(save_current))
        desktop().message_box("Error saving file!", MsgButtons::ok, MsgIcon::exclamation, "Save File");
}

void Throw::mnuSaveAs_Click()
{
    store_page();
    if (!save_project(save_as))
        desktop().message_box("Error saving file!", MsgButtons::ok, MsgIcon::exclamation, "Save File As");
}

}  // namespace lumetra
