/*
 * Sets up a small fixed window without title-bar buttons; colours, caption and label position are
 * applied when the form loads.
 */
#include "app/frm_help.h"

#include "app/program.h"

namespace lumetra {

namespace {
constexpr Color tip_yellow = 0xE0FFFF;
}

frmHelp::frmHelp(Program& program) : Form(program.desktop(), "frmHelp"), Label1(*this, "Label1")
{
    border_style = BorderStyle::fixed_single;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    Width = 1200;
    Height = 300;
    Label1.AutoSize = true;
    on_load = [this] { Form_Load(); };
}

void frmHelp::Form_Load()
{
    Caption = "";
    BackColor = tip_yellow;
    Label1.BackColor = tip_yellow;
    Label1.ForeColor = colors::black;
    // One pixel in from the left edge, expressed in twips.
    Label1.Left = desktop().twips_per_pixel_x();
    Label1.Top = 0;
}

}  // namespace lumetra
