/*
 * Sets up the installation window and handles its boxes, unit menu, tips and closing. The
 * constructor creates the controls, lays them out, builds the projector menu and then connects the
 * handlers; Form_Load selects the first model. Lengths are kept in inches in SharedState and
 * converted by format_length and to_inches when shown or typed. A typed throw distance goes
 * straight to recalculate_installation, whereas a typed screen size or a new unit goes through the
 * calculator's screens. recalc_Click recalculates with the position in force and refreshes the
 * boxes from SharedState.
 */
#include "installation/throw_form.h"

#include <algorithm>
#include <string>

#include "app/common.h"
#include "app/credits.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "catalogue/limits_check.h"
#include "installation/length_units.h"
#include "platform/basic.h"
#include "printing/print_project.h"
#include "project/project_file.h"

namespace lumetra {

namespace {

// Codes 46 to 57 are the point, the slash and the ten digits, so a minus sign is refused. Text
// such as "1/2" or "1.2.3" can still be typed and is left to parse_number. Enter does not pass and
// needs its own test in the callers.
bool passes_length_filter(std::int16_t key) { return key == keys::backspace || (key >= 46 && key <= 57); }

// The three screen-size boxes: what Enter does in each.
struct SizeBoxRow {
    // The box's index in Text1, by which size_box_row finds the row.
    int index;
    // Put into the box when Enter is pressed while it is empty, then read like typed text.
    const char* empty_text;
    UpdateRequest request;
    std::int16_t recompute_index;  // the calculator's recompute from that size
};
constexpr SizeBoxRow size_boxes[] = {
    {16, "60", update_from_height, 3},
    {13, "80", update_from_width, 4},
    {14, "100", update_from_diagonal, 5},
};

// The result of the search is used without a test for the end, so index must be 13, 14 or 16.
// Text1_KeyPress turns other boxes away before size_box_enter gets here.
const SizeBoxRow& size_box_row(int index)
{
    return *std::find_if(std::begin(size_boxes), std::end(size_boxes), [&](const SizeBoxRow& r) { return r.index == index; });
}

// Indexed by display_unit, so the order must be that of in_inches, in_feet and in_millimetres.
constexpr const char* unit_captions[] = {"Units = in.", "Units = ft.", "Units = mm."};

}  // namespace

// Members are initialized in the order the class declares them, whatever the order of this list. A
// menu must therefore be declared before the items that take it as parent, as mnuFile before
// mnuNew. The index lists have gaps: there is no Text1(11), for example, so loops over these
// arrays name the indexes they need or use for_each.
Throw::Throw(Program& program)
    : Form(program.desktop(), "Throw"),
      fraThrow(*this, "fraThrow", {0, 1, 2, 3, 4, 5}),
      Text1(*this, "Text1", {8, 9, 10, 13, 14, 16, 17, 18, 19, 21}),
      Label2(*this, "Label2", {0, 1, 2, 3, 4, 7, 12, 13, 14, 15, 16, 17}),
      Label3(*this, "Label3"),
      txtAspect(*this, "txtAspect"),
      lblMeasurement(*this, "lblMeasurement"),
      lblTA(*this, "lblTA"),
      lblLens(*this, "lblLens"),
      cmbInputSignal(*this, "cmbInputSignal"),
      lblAspectRatio(*this, "lblAspectRatio"),
      txtPageNum(*this, "txtPageNum", {0, 1}),
      cmdPage(*this, "cmdPage", {0, 1}),
      HScroll1(*this, "HScroll1"),
      CMDialog1(program.desktop()),
      Line2(*this, "Line2"),
      screen_pic(*this, "screen_pic"),
      Line3(*this, "Line3"),
      Line1(*this, "Line1"),
      Line4(*this, "Line4", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24}),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
      lineNear(*this, "lineNear"),
      hdimbox(*this, "hdimbox"),
      lineFar(*this, "lineFar"),
      txtHTDFar(*this, "txtHTDFar"),
      line_TD(*this, "line_TD"),
      line_Vsize(*this, "line_Vsize"),
      lblVsize(*this, "lblVsize"),
      line_Hcent(*this, "line_Hcent"),
      lblHcent(*this, "lblHcent"),
      lineCeiling(*this, "lineCeiling"),
      line_flr_proj(*this, "line_flr_proj"),
      lblflr_proj(*this, "lblflr_proj"),
      line_flr_ceiling(*this, "line_flr_ceiling"),
      lblflr_ceiling(*this, "lblflr_ceiling"),
      lineHoriz_flr_proj(*this, "lineHoriz_flr_proj"),
      lineHoriz_flr_ceiling(*this, "lineHoriz_flr_ceiling"),
      lineFlr_HTD(*this, "lineFlr_HTD"),
      line_back_proj(*this, "line_back_proj"),
      imgArrow(*this, "imgArrow"),
      imgArrow_V(*this, "imgArrow_V"),
      Image3(*this, "Image3"),
      recalc(*this, "recalc"),
      tmrToolTips(*this, "tmrToolTips"),
      mnuFile(*this, "mnuFile", -1, "&File"),
      mnuNew(mnuFile, "mnuNew", -1, "&New Project"),
      mnuOpen(mnuFile, "mnuOpen", -1, "&Open Project"),
      mnuSave(mnuFile, "mnuSave", -1, "&Save Project"),
      mnuSaveAs(mnuFile, "mnuSaveAs", -1, "Save &As Project"),
      mnuFileSep1(mnuFile, "mnuFileSep1", -1, "-"),
      mnuPrint(mnuFile, "mnuPrint", -1, "&Print", "Ctrl+P"),
      mnuFileSep2(mnuFile, "mnuFileSep2", -1, "-"),
      mnuClose(mnuFile, "mnuClose", -1, "E&xit"),
      mnuOptions(*this, "mnuOptions", -1, "&Options"),
      mnuFileUtilities(mnuOptions, "mnuFileUtilities", -1, "&File Utilities"),
      mnuMeasurementUnits(mnuOptions, "mnuMeasurementUnits", -1, "&Measurement Units"),
      MUnits(mnuMeasurementUnits, "MUnits", {0, 1, 2}),
      mnuToolTips(mnuOptions, "mnuToolTips", -1, "&Tool Tips"),
      tp(mnuOptions, "tp", -1, "Throw Distance Point"),
      throwpoint(tp, "throwpoint", {0, 1}),
      mnuProjector(*this, "mnuProjector", -1, "&Projector"),
      mnuPosition(*this, "mnuPosition", -1, "Po&sition"),
      position(mnuPosition, "position", {0, 1, 2, 3}),
      hlp(*this, "hlp", -1, "&Help"),
      about(hlp, "about", -1, "&About Lumetra!"),
      program_(program)
{
    Caption = "Installation Dimensions";
    border_style = BorderStyle::fixed_single;
    MaxButton = false;
    Width = 9495;
    Height = 6465;
    Icon = "app_icon";

    // The layout runs before the handlers are assigned, so filling boxes and setting values here
    // triggers none of this form's own code.
    lay_out_frames();

    lay_out_side_view();

    // Out of the user's sight, the button serves code alone: pressing it runs recalc_Click.
    recalc.Caption = "Command1";
    recalc.Visible = false;
    tmrToolTips.Enabled = false;

    // The place in these arrays becomes display_unit in MUnits_Click, so the order must match the
    // unit constants.
    const char* unit_names[] = {"Inches", "Feet", "Millimeters"};
    const char* unit_shortcuts[] = {"Ctrl+I", "Ctrl+F", "Ctrl+M"};
    for (int i = 0; i <= 2; ++i) {
        MUnits(i).Caption = unit_names[i];
        MUnits(i).Shortcut = unit_shortcuts[i];
        MUnits(i).on_click = [this, i] { MUnits_Click(static_cast<std::int16_t>(i)); };
    }
    // Checked directly instead of through MUnits_Click, which would press the calculator's
    // updatescrn during construction.
    MUnits(0).Checked = true;
    mnuFileUtilities.Visible = false;
    tp.Visible = false;
    throwpoint(0).Caption = "Front of Lens";
    throwpoint(1).Caption = "Standard hole for installation";
    throwpoint(0).Checked = true;

    // Must be done before Form_Load selects a model, and before a recalculation asks for the
    // series items.
    build_projector_menu();

    // In the order of the PositionMode constants, because the loop index is passed to
    // position_Click as the position.
    const char* position_captions[] = {"&Top of Screen", "&Center of Screen", "&Bottom of Screen", "&Special"};
    const char* position_shortcuts[] = {"Ctrl+T", "Ctrl+C", "Ctrl+B", ""};
    for (int i = 0; i <= 3; ++i) {
        position(i).Caption = position_captions[i];
        position(i).Shortcut = position_shortcuts[i];
        position(i).on_click = [this, i] { position_Click(static_cast<std::int16_t>(i)); };
    }

    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    // For other unload reasons cancel is left untouched and the form unloads.
    on_query_unload = [this](std::int16_t& cancel, UnloadReason reason) {
        // The close box only hides the window, and gives the installer's tips back.
        if (reason == UnloadReason::user_close) {
            cancel = 1;
            program_.state.expert_mode = flag_false;
            hide();
        }
    };
    // Moving over the bare form, outside the boxes, asks for the tip to be taken away.
    on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { show_box_tip(hdimbox, false); };

    recalc.on_click = [this] { recalc_Click(); };
    hdimbox.on_got_focus = [this] { hdimbox.select_all(); };
    hdimbox.on_key_press = [this](std::int16_t& key) { hdimbox_KeyPress(key); };
    hdimbox.on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { show_box_tip(hdimbox, true); };
    // The handlers hold references to boxes owned by Text1, which lives as long as the form does.
    Text1.for_each([this](int i, TextBox& box) {
        box.on_got_focus = [&box] { box.select_all(); };
        box.on_key_press = [this, i](std::int16_t& key) { Text1_KeyPress(i, key); };
        // The Tag holds the tip's text, so a box without one asks for no tip: Text1(16) shows its
        // hint, the title box Text1(10) does not.
        box.on_mouse_move = [this, &box](std::int16_t, std::int16_t, float, float) {
            show_box_tip(box, !trim_blanks(box.Tag).empty());
        };
    });
    lblMeasurement.on_dbl_click = [this] { lblMeasurement_DblClick(); };
    txtAspect.on_dbl_click = [this] { aspect_box_double_click(program_); };
    txtAspect.on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { show_box_tip(txtAspect, true); };
    lblMeasurement.on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { show_box_tip(lblMeasurement, true); };
    lblTA.on_click = [this] { lblTA_Click(); };
    cmbInputSignal.on_click = [this] { cmbInputSignal_Click(); };
    tmrToolTips.on_timer = [this] { tmrToolTips_Timer(); };

    for (int i = 0; i <= 1; ++i) cmdPage(i).on_click = [this, i] { cmdPage_Click(static_cast<std::int16_t>(i)); };
    HScroll1.on_change = [this] { HScroll1_Change(); };
    mnuNew.on_click = [this] { mnuNew_Click(); };
    mnuOpen.on_click = [this] { mnuOpen_Click(); };
    mnuSave.on_click = [this] { mnuSave_Click(); };
    mnuSaveAs.on_click = [this] { mnuSaveAs_Click(); };
    mnuPrint.on_click = [this] { print_project(program_); };
    mnuClose.on_click = [this] { mnuClose_Click(); };
    mnuToolTips.on_click = [this] { mnuToolTips_Click(); };
    about.on_click = [this] { program_.credits_form().show(); };
}

Throw::~Throw() = default;

// Works from tables: the frames first, then the labels and boxes inside them, then the page
// buttons, scroll bar and input list. Each control is given its frame before it is placed, since
// its position counts from that frame.
void Throw::lay_out_frames()
{
    struct FrameRow {
        int index;
        const char* caption;
        float left, top, width, height;
    };
    // Both rows of frames end at the form's width of 9495: 6600 + 2895 above and 7920 + 1575
    // below. Neighbours overlap slightly, as frame 2 ends at 3615 and frame 1 begins at 3600, so a
    // change of one width affects the next frame's left edge.
    const FrameRow frames[] = {
        {0, "Screen Details", 6600, 0, 2895, 975},
        {1, "", 3600, 0, 3015, 975},
        {2, "File Information", 0, 0, 3615, 975},
        {3, "", 0, 5520, 5940, 945},
        {4, "", 5880, 5520, 2055, 945},
        {5, "Page", 7920, 5520, 1575, 945},
    };
    for (const FrameRow& f : frames) {
        place(fraThrow(f.index), f.left, f.top, f.width, f.height);
        fraThrow(f.index).Caption = f.caption;
    }

    // Positions are relative to the frame: Label2(14) at left 120 in frame 0, itself at 6600,
    // appears at 6720 on the form.
    struct LabelRow {
        int frame;
        Label* label;
        const char* caption;
        float left, top, width, height;
        bool visible;
    };
    // Some labels share a place on purpose. Label2(1) and Label2(2) both stand at 120, 285, and
    // show_projector_info makes one of them visible at a time, depending on the projector class.
    // The starting visibility here suits a model with a throw angle.
    const LabelRow labels[] = {
        {0, &Label2(14), "Height:", 120, 270, 615, 255, true},
        {0, &Label2(15), "Width:", 120, 630, 615, 255, true},
        {0, &Label2(16), "Diagonal:", 1440, 270, 735, 255, true},
        {0, &Label2(17), "Aspect:", 1440, 630, 735, 255, true},
        {1, &Label2(1), "Throw Angle:", 120, 285, 1215, 255, true},
        {1, &Label2(2), "Lens:", 120, 285, 465, 255, false},
        {1, &Label2(0), "Input:", 105, 645, 480, 255, false},
        {1, &lblTA, "", 1200, 240, 975, 255, true},
        {1, &lblLens, "", 720, 240, 2025, 270, false},
        {1, &lblAspectRatio, "", 720, 600, 2025, 270, false},
        {2, &Label3, "By:", 120, 600, 300, 255, true},
        {3, &Label2(12), "Approved by:", 120, 180, 1035, 255, true},
        {3, &Label2(13), "Notes:", 120, 540, 555, 255, true},
        {4, &Label2(3), "Measure:", 120, 180, 735, 255, true},
        {4, &lblMeasurement, "Units = in.", 900, 150, 1035, 285, true},
        {4, &Label2(4), "Revision:", 120, 540, 735, 255, true},
        {5, &Label2(7), "of", 720, 300, 255, 255, true},
    };
    for (const LabelRow& l : labels) {
        l.label->set_container(&fraThrow(l.frame));
        place(*l.label, l.left, l.top, l.width, l.height);
        l.label->set_caption(l.caption);
        l.label->Visible = l.visible;
    }
    lblMeasurement.Tag = "Double click to cycle through measurement units.";
    for (Label* bordered : {&lblTA, &lblLens, &lblAspectRatio, &lblMeasurement}) {
        bordered->BorderStyle = true;
        bordered->alignment = Alignment::center;
    }

    struct BoxRow {
        int frame;
        TextBox* box;
        const char* text;
        float left, top, width, height;
        int max_length;
        const char* tag;
        // For the boxes that no caption label beside them names.
        const char* accessible_name;
    };
    // Several texts are only placeholders: Form_Load replaces "Today" with the date and the two
    // page texts with the current page and page count.
    const BoxRow boxes[] = {
        {0, &Text1(16), "", 750, 240, 525, 270, 0, "Enter new vertical screen size", ""},
        {0, &Text1(13), "", 750, 600, 525, 270, 0, "Enter new horizontal screen size", ""},
        {0, &Text1(14), "", 2205, 240, 525, 270, 0, "Enter new diagonal screen size.", ""},
        {0, &txtAspect, "", 2205, 600, 525, 270, 0, "Double click to cycle through aspect ratios.", ""},
        {2, &Text1(10), "Enter title here", 120, 240, 3375, 285, 0, "", "Title"},
        {2, &Text1(8), "Author", 450, 570, 1695, 285, 0, "", ""},
        {2, &Text1(9), "Today", 2220, 570, 1275, 285, 0, "", "Date"},
        {3, &Text1(17), "", 1200, 150, 2175, 285, 24, "", ""},
        {3, &Text1(18), "", 3480, 150, 2295, 285, 24, "", "Approved by (second)"},
        {3, &Text1(19), "", 720, 510, 5055, 285, 0, "", ""},
        {4, &Text1(21), "", 900, 510, 1035, 285, 10, "Enter new revision number.", ""},
        {5, &txtPageNum(0), "1", 240, 240, 375, 285, 0, "", "Current page"},
        {5, &txtPageNum(1), "1", 960, 240, 375, 285, 0, "", "Page count"},
    };
    for (const BoxRow& b : boxes) {
        b.box->set_container(&fraThrow(b.frame));
        place(*b.box, b.left, b.top, b.width, b.height);
        b.box->set_text(b.text);
        b.box->MaxLength = b.max_length;
        b.box->Tag = b.tag;
        b.box->AccessibleName = b.accessible_name;
    }
    for (TextBox* centred : {&Text1(16), &Text1(13), &Text1(14), &txtAspect, &txtPageNum(0), &txtPageNum(1)})
        centred->alignment = Alignment::center;

    // The page boxes only show the page and the count; the steps go by page_count.
    for (int i = 0; i <= 1; ++i) {
        txtPageNum(i).MultiLine = true;
        txtPageNum(i).Locked = true;
    }
    const char* page_captions[] = {"<", ">"};
    const float page_lefts[] = {240, 960};
    for (int i = 0; i <= 1; ++i) {
        cmdPage(i).set_container(&fraThrow(5));
        place(cmdPage(i), page_lefts[i], 600, 375, 255);
        cmdPage(i).Caption = page_captions[i];
    }
    // The scroll bar stays hidden but covers pages 1 to 99, and a change of its value from code
    // can still reach HScroll1_Change.
    HScroll1.set_container(&fraThrow(5));
    place(HScroll1, 480, 0, 615, 255);
    HScroll1.Visible = false;
    HScroll1.Min = 1;
    HScroll1.Max = 99;
    HScroll1.set_value(1);

    // Occupies the same spot as lblAspectRatio in frame 1; show_projector_info hides both and then
    // shows what the checked model needs.
    cmbInputSignal.set_container(&fraThrow(1));
    place(cmbInputSignal, 720, 600, 2055, 315);
    cmbInputSignal.Visible = false;
}

std::string Throw::format_length(float value) const
{
    // The namespace is spelled out because the member of the same name hides the free function
    // here.
    return lumetra::format_length(value, program_.state.display_unit);
}

double Throw::to_inches(double value) const
{
    // Qualified for the same reason. With feet on display, 5 comes back as 60.
    return lumetra::to_inches(value, program_.state.display_unit);
}

void Throw::Form_Load()
{
    SharedState& s = program_.state;
    custom_angle_active = flag_false;
    // Drops a distance typed earlier, so the first calculation starts without one.
    s.typed_throw_distance = 0;
    Text1(9).set_text(format_date(desktop().today()));
    txtPageNum(1).set_text(std::to_string(s.page_count));
    txtPageNum(0).set_text(std::to_string(s.current_page));
    tmrToolTips.Interval = 1;
    // The default model; being the first selection, it leaves the calculator's update alone.
    s.projector_class = projector_fixed_panel;
    // Runs a whole model selection, including its recalculation, so the flag, the typed distance
    // and the projector class it works with are set beforehand.
    mxrfx744_Click();
    center_form(*this);
}

void Throw::Form_Activate()
{
    // Follows a change made in the calculator's own Tooltips menu.
    mnuToolTips.Checked = program_.state.tooltips_on != 0;
}

// The recalculation comes first because it may change the screen size; the boxes then show what is
// in force, in the display unit.
void Throw::recalc_Click()
{
    const SharedState& s = program_.state;
    recalculate_installation(position_mode);
    Text1(16).set_text(format_length(s.screen_height));
    Text1(13).set_text(format_length(s.screen_width));
    Text1(14).set_text(format_length(static_cast<float>(s.screen_diagonal)));
    txtAspect.set_text(format_number(s.aspect_ratio, "0.00"));
    // Guards the array lookup: with a unit outside the three known ones the old caption stays.
    if (s.display_unit >= in_inches && s.display_unit <= in_millimetres)
        lblMeasurement.set_caption(unit_captions[s.display_unit]);
    if (!stood_in(Step::label_rulers)) label_rulers(drawing_scale);
}

// Stores the unit and the kind of update before pressing updatescrn, so that the code behind the
// button finds both. The stored sizes remain in inches; only their display depends on the unit.
void Throw::MUnits_Click(std::int16_t index)
{
    SharedState& s = program_.state;
    for (int i = 0; i <= 2; ++i) MUnits(i).Checked = false;
    MUnits(index).Checked = true;
    s.display_unit = index;
    s.update_request = update_units;
    program_.screens().updatescrn.press();
}

// Steps from inches to feet to millimetres and back to inches. An unknown unit also goes to
// inches, so the index used for MUnits below is 0, 1 or 2 in every case.
void Throw::lblMeasurement_DblClick()
{
    SharedState& s = program_.state;
    for (int i = 0; i <= 2; ++i) MUnits(i).Checked = false;
    s.display_unit = static_cast<std::int16_t>(s.display_unit == in_inches ? in_feet
                                               : s.display_unit == in_feet ? in_millimetres
                                                                           : in_inches);
    MUnits(s.display_unit).Checked = true;
    s.update_request = update_units;
    program_.screens().updatescrn.press();
}

// Handles typing in the throw-distance box. Typing locks the three screen-size boxes, and Enter
// applies the distance and unlocks them, so the user works on one kind of input at a time.
void Throw::hdimbox_KeyPress(std::int16_t& key_ascii)
{
    SharedState& s = program_.state;
    if (key_ascii == keys::enter) {
        if (hdimbox.Text().empty()) hdimbox.set_text("109");
        if (const auto number = parse_number(hdimbox.Text())) {
            // Converted from the display unit before it is stored: 10 typed in feet is kept as 120
            // inches. Text that is no number leaves the earlier distance in place.
            s.typed_throw_distance = to_inches(*number);
            recalculate_installation(position_mode);
        } else {
            desktop().message_box("Please enter a number.", MsgButtons::ok, MsgIcon::critical, desktop().app.title);
        }
        // Done for a refused number as well, otherwise the size boxes would stay locked after the
        // message.
        for (int i : {13, 14, 16}) Text1(i).Enabled = true;
    }
    // Enter arrives here too and does not pass the filter. Its key is cleared and the return keeps
    // the size boxes, just enabled above, from being locked again.
    if (!passes_length_filter(key_ascii)) {
        key_ascii = 0;
        return;
    }
    for (int i : {13, 14, 16}) Text1(i).Enabled = false;
}

void Throw::Text1_KeyPress(int index, std::int16_t& key_ascii)
{
    // The other boxes, such as title, author and notes, accept every key without filtering.
    if (index != 13 && index != 14 && index != 16) return;
    if (key_ascii != keys::enter && !passes_length_filter(key_ascii)) {
        key_ascii = 0;
        return;
    }
    // Reached only by an accepted key, so a refused letter locks nothing. The other two size boxes
    // stay locked until Enter, which unlocks them through size_box_enter or refuse_box.
    for (const SizeBoxRow& other : size_boxes)
        if (other.index != index) Text1(other.index).Enabled = false;
    if (key_ascii != keys::enter) return;
    // Cleared so that the control does not process Enter itself after the size has been handled.
    key_ascii = 0;
    size_box_enter(Text1(index));
}

// Applies a typed screen size. The number is read in the display unit and handed to the calculator
// in inches, so 2540 in millimetres arrives as 100. The calculator's click then carries the result
// on, and the boxes are unlocked last.
void Throw::size_box_enter(TextBox& box)
{
    SharedState& s = program_.state;
    const SizeBoxRow& row = size_box_row(box.index());
    if (box.Text().empty()) box.set_text(row.empty_text);
    const auto number = parse_number(box.Text());
    // Returns before update_request or the calculator is touched, so a refused entry changes no
    // size.
    if (!number) {
        refuse_box(box);
        return;
    }
    s.update_request = row.request;
    Screens& calculator = program_.screens();
    // The calculator holds the size or, when it is too large, takes its own reset;
    // then the hand-over that updatescrn runs.
    calculator.recompute_typed_size(row.recompute_index, to_inches(*number));
    calculator.Calc_Click();
    for (const SizeBoxRow& other : size_boxes) Text1(other.index).Enabled = true;
}

void Throw::refuse_box(TextBox& box)
{
    // A text the key filter let through but that is no number keeps the size in force.
    const SharedState& s = program_.state;
    desktop().message_box("Please enter a number.", MsgButtons::ok, MsgIcon::critical, desktop().app.title);
    const int i = box.index();
    // Index 16 is the height, 13 the width and the remaining one, 14, the diagonal, each written
    // back in the display unit.
    box.set_text(format_length(i == 16 ? s.screen_height : i == 13 ? s.screen_width : static_cast<float>(s.screen_diagonal)));
    // Text1_KeyPress has locked the other two boxes by now, and this path does not reach the
    // unlocking in size_box_enter.
    for (const SizeBoxRow& other : size_boxes) Text1(other.index).Enabled = true;
}

void Throw::show_box_tip(const Control& control, bool show)
{
    tip_on_move(program_, control, show);
}

// The menu's check mark is the master here: the timer and the shared flag are both set from it
// after it flips. Form_Activate goes the other way and sets the check mark from the shared flag.
void Throw::mnuToolTips_Click()
{
    mnuToolTips.Checked = !mnuToolTips.Checked;
    tmrToolTips.Enabled = mnuToolTips.Checked;
    program_.state.tooltips_on = to_flag(mnuToolTips.Checked);
}

// Stops itself at its first tick, so switching the tips on gives a single timer event.
void Throw::tmrToolTips_Timer()
{
    tmrToolTips.Enabled = false;
}

void Throw::mnuClose_Click()
{
    // The form is hidden and not unloaded, so its controls keep their contents for the next time
    // it is shown.
    hide();
}

}  // namespace lumetra
