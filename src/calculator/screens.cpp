/*
 * Runs the calculator's main window. The constructor lays out the controls and wires their events;
 * typed sizes, spinner steps and unit changes then meet in recompute_from, which derives the
 * screen, stores it in the shared state if it fits, has it checked and redraws the boxes from that
 * state. Aspect choices go through size_click, which ends in a recompute from the width. While
 * determine_mode is set, the boxes and the Calc button instead derive an aspect from two typed
 * sizes. The caption of Calc is part of the state: handlers compare it to decide what a click
 * means.
 */
#include "calculator/screens.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/common.h"
#include "app/credits.h"
#include "app/program.h"
#include "calculator/screen_geometry.h"
#include "catalogue/screen_check.h"
#include "installation/throw_form.h"
#include "platform/basic.h"
#include "project/project_file.h"

namespace lumetra {

namespace {

// Indexed like the Label array, which starts at 1, so entry 0 is only a filler.
constexpr const char* plain_captions[] = {"", "&Height", "&Width", "&Diagonal"};
// Both unit tables are indexed by UnitIndex, so their order must follow that enum.
constexpr const char* unit_suffixes[] = {": Inch", ": Ft", ": mm"};
constexpr const char* unit_labels[] = {"Units:  Inches", "Units:  Feet", "Units:  Millimeters"};

struct ShapeRow {
    float left, top, width, height;
};
// One row for each Screen index. Rows 0 to 6 line up with aspect_presets, for example 2370 by 1185
// for 2.00; size_click replaces the placement of row 6 when it applies a custom aspect. Row 7 is
// the dotted outline.
constexpr ShapeRow preview_shapes[] = {
    {2020, 825, 1785, 1335}, {1798, 825, 2220, 1335}, {1725, 825, 2370, 1335}, {1725, 855, 2370, 1275},
    {1725, 900, 2370, 1185}, {1725, 945, 2370, 1095}, {1725, 945, 2370, 1095}, {2020, 825, 1785, 1335},
};

// Codes 46 to 57 are the point, the slash and the ten digits, so a minus sign is rejected.
bool passes_size_filter(std::int16_t key) { return (key >= 46 && key <= 57) || key == keys::backspace; }
// Leaves out backspace, which may edit the text but does not by itself count as entering a size.
bool is_size_character(std::int16_t key) { return key >= 46 && key <= 57; }

}  // namespace

Screens::Screens(Program& program)
    : Form(program.desktop(), "Screens"),
      Panel3D5(*this, "Panel3D5"),
      Label(*this, "Label", {1, 2, 3}),
      hite(*this, "hite"),
      Wid(*this, "Wid"),
      diag(*this, "diag"),
      ScreenSpinner(*this, "ScreenSpinner", {0, 1, 2}),
      unitz(*this, "unitz"),
      Aspct(*this, "Aspct"),
      Screen(*this, "Screen", {0, 1, 2, 3, 4, 5, 6, 7}),
      Shape1(*this, "Shape1"),
      Calc(*this, "Calc", -1, true),
      Panel3D4(*this, "Panel3D4"),
      Image1(*this, "Image1"),
      updatescrn(*this, "updatescrn"),
      cmdTest(*this, "cmdTest"),
      AspectChange(*this, "AspectChange"),
      Timer3(*this, "Timer3"),
      lm1(*this, "lm1"),
      lm2(*this, "lm2"),
      lm3(*this, "lm3"),
      mnuFile(*this, "mnuFile", -1, "&File"),
      mnuOpenProject(mnuFile, "mnuOpenProject", -1, "&Open Project"),
      mnuFileSep(mnuFile, "mnuFileSep", -1, "-"),
      mnuExit(mnuFile, "mnuExit", -1, "E&xit"),
      mnuOptions(*this, "mnuOptions", -1, "&Options"),
      Ontop(mnuOptions, "Ontop", -1, "&Always on top"),
      mnuToolTips(mnuOptions, "mnuToolTips", -1, "&Tooltips"),
      mnuUnits(mnuOptions, "mnuUnits", -1, "&Units"),
      units(mnuUnits, "units", {0, 1, 2}),
      mnuScreen(*this, "mnuScreen", -1, "&Screen"),
      mnuAspectRatio(mnuScreen, "mnuAspectRatio", -1, "Change Aspect &Ratio"),
      size(mnuAspectRatio, "size", {0, 1, 2, 3, 4, 5, 6}),
      FigureAspect(mnuScreen, "FigureAspect", -1, "&Determine Aspect Ratio"),
      mnuMeasurement(mnuScreen, "mnuMeasurement", -1, "Measurement"),
      film(mnuMeasurement, "film", -1, "&Decimal  (Film)"),
      vid(mnuMeasurement, "vid", -1, "&Ratio       (Video)"),
      hlp(*this, "hlp", -1, "&Help"),
      about(hlp, "about", -1, "&About Lumetra!"),
      program_(program)
{
    Caption = "Orvane Projector Calculator";
    border_style = BorderStyle::fixed_single;
    MinButton = true;
    MaxButton = false;
    Width = 5820;
    Height = 2565;
    Icon = "app_icon";

    place(Panel3D5, 0, 0, 5820, 2565);
    // Runs after the members have registered themselves with the form, so a newly added control is
    // picked up here without being listed. The panel is skipped because it cannot contain itself.
    for (Control* c : controls())
        if (c != &Panel3D5) c->set_container(&Panel3D5);

    place(Label(1), 255, 585, 1335, 255);
    place(Label(2), 255, 1410, 1320, 255);
    place(Label(3), 4300, 585, 1335, 255);
    for (int i = 1; i <= 3; ++i) {
        Label(i).set_caption(plain_captions[i]);
        Label(i).BackTransparent = true;
    }
    place(hite, 240, 825, 915, 405);
    place(ScreenSpinner(0), 1190, 820, 360, 420);
    place(Wid, 240, 1650, 915, 405);
    place(ScreenSpinner(1), 1190, 1650, 360, 420);
    place(diag, 4320, 825, 915, 405);
    place(ScreenSpinner(2), 5265, 825, 360, 420);
    for (TextBox* box : {&hite, &Wid, &diag}) {
        box->alignment = Alignment::right;
        box->font = {"Arial", 12, true};
        box->ForeColor = colors::black;
    }
    place(unitz, 1680, 465, 2385, 330);
    unitz.alignment = Alignment::center;
    unitz.BackTransparent = true;
    unitz.set_caption("Units:  Inches");
    unitz.Tag = "Double click to cycle through units";
    place(Aspct, 1725, 1290, 2370, 435);
    Aspct.font = {"Arial", 18, true};
    Aspct.alignment = Alignment::center;
    Aspct.BackTransparent = true;
    Aspct.Tag = "Double click to cycle through aspect ratios";
    for (int i = 0; i <= 7; ++i) {
        Shape& s = Screen(i);
        place(s, preview_shapes[i].left, preview_shapes[i].top, preview_shapes[i].width, preview_shapes[i].height);
        // The seven aspect shapes start hidden and size_click reveals the chosen one; shape 7
        // stays visible as an outline.
        if (i < 7) {
            s.fill_style = FillStyle::solid;
            s.FillColor = colors::white;
            s.BackTransparent = false;
            s.BackColor = colors::white;
            s.Visible = false;
        } else {
            s.BorderStyle = LineStyle::dot;
        }
    }
    place(Shape1, 1725, 825, 2370, 1335);
    Shape1.BorderStyle = LineStyle::dot;
    Shape1.BorderColor = 0x404040;
    place(Calc, 4300, 1845, 1275, 435);
    Calc.Caption = "&Layout";
    place(Panel3D4, 1680, 830, 2415, 1395);
    Panel3D4.Caption = "Enter two of the three dimensions";
    Panel3D4.Visible = false;
    place(Image1, 120, 120, 1575, 360);
    Image1.Picture = "logo";
    Image1.Stretch = true;
    updatescrn.Caption = "updatescrn";
    updatescrn.Visible = false;
    cmdTest.Caption = "Command1";
    cmdTest.Visible = false;
    AspectChange.Caption = "A";
    // Disabled and placed out of view, yet its handler is still used: a double click on Aspct
    // calls it directly.
    AspectChange.Enabled = false;
    place(AspectChange, 6000, 3000, 375, 375);  // outside the visible area
    Timer3.Interval = 1000;
    Timer3.Enabled = false;
    for (Image* icon : {&lm1, &lm2, &lm3}) icon->Visible = false;
    lm1.Picture = "icon_frame1";
    lm2.Picture = "icon_frame2";
    lm3.Picture = "icon_frame3";

    const char* unit_captions[] = {"&Inches", "&Feet", "&Metric"};
    const char* unit_shortcuts[] = {"Ctrl+I", "Ctrl+F", "Ctrl+M"};
    for (int i = 0; i <= 2; ++i) {
        units(i).Caption = unit_captions[i];
        units(i).Shortcut = unit_shortcuts[i];
        // The index is captured by value, since the loop variable is gone by the time the handler
        // runs.
        units(i).on_click = [this, i] { units_Click(static_cast<std::int16_t>(i)); };
    }
    units(0).Checked = true;
    for (int i = 0; i <= 6; ++i) {
        size(i).Caption = aspect_presets[i].menu_caption;
        size(i).on_click = [this, i] { size_click(static_cast<std::int16_t>(i)); };
    }
    film.Checked = true;

    // Handlers.
    on_load = [this] { Form_Load(); };
    on_activate = [this] { Form_Activate(); };
    on_resize = [this] { Form_Resize(); };
    // Closing this window ends the program whatever the reason, unlike the start window, which
    // checks for a close by the user.
    on_query_unload = [this](std::int16_t&, UnloadReason) { end_program(desktop()); };
    on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { tip_on_move(program_, Panel3D5, false); };
    Panel3D5.on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { tip_on_move(program_, Panel3D5, false); };
    for (int i = 1; i <= 3; ++i) Label(i).on_click = [this, i] { tip_on_move(program_, Label(i), false); };
    for (TextBox* box : {&hite, &Wid, &diag}) {
        box->on_got_focus = [box] { box->select_all(); };
        box->on_key_press = [this, box](std::int16_t& key) { size_box_KeyPress(*box, key); };
        box->on_mouse_down = [this, box](std::int16_t, std::int16_t shift, float, float) { size_box_MouseDown(*box, shift); };
    }
    for (int i = 0; i <= 2; ++i) {
        ScreenSpinner(i).on_spin_up = [this, i] { recompute_screen(static_cast<std::int16_t>(i)); };
        ScreenSpinner(i).on_spin_down = [this, i] { screen_step_down(static_cast<std::int16_t>(i)); };
    }
    unitz.on_dbl_click = [this] { unitz_DblClick(); };
    unitz.on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { tip_on_move(program_, unitz, true); };
    Aspct.on_dbl_click = [this] { AspectChange_Click(); };
    Aspct.on_mouse_move = [this](std::int16_t, std::int16_t, float, float) { tip_on_move(program_, Aspct, true); };
    Calc.on_click = [this] { Calc_Click(); };
    updatescrn.on_click = [this] { updatescrn_Click(); };
    cmdTest.on_click = [this] { cmdTest_Click(); };
    AspectChange.on_click = [this] { AspectChange_Click(); };
    Image1.on_click = [this] { Image1_Click(); };
    Timer3.on_timer = [this] { Timer3_Timer(); };
    film.on_click = [this] { film_Click(); };
    vid.on_click = [this] { vid_Click(); };
    FigureAspect.on_click = [this] { FigureAspect_Click(); };
    mnuToolTips.on_click = [this] { mnuToolTips_Click(); };
    Ontop.on_click = [this] { Ontop_Click(); };
    about.on_click = [this] { program_.credits_form().show(); };
    mnuOpenProject.on_click = [this] { open_project_command(program_); };
    mnuExit.on_click = [this] { end_program(desktop()); };
}

void Screens::Form_Load()
{
    SharedState& s = program_.state;
    center_form(*this);
    // Has to come before units_Click, which recomputes from the height and aspect held in the
    // shared state.
    start_one_page_project(s);

    const std::string& command_line = desktop().app.command_line;
    std::int16_t unit = in_inches;
    // The letter right after "/m" picks the unit: "/mf" is feet, "/mm" millimetres, and another
    // letter leaves inches. The length test covers a command line that ends in "/m".
    if (const auto at = command_line.find("/m"); at != std::string::npos && at + 2 < command_line.size()) {
        const char c = command_line[at + 2];
        if (c == 'f' || c == 'F') unit = in_feet;
        else if (c == 'm' || c == 'M') unit = in_millimetres;
    }
    s.display_unit = unit;
    units_Click(unit);

    // Tooltips are on unless "/t" appears somewhere in the command line; the match is
    // case-sensitive.
    mnuToolTips.Checked = command_line.find("/t") == std::string::npos;
    s.tooltips_on = to_flag(mnuToolTips.Checked);
    if (command_line.find("/x") != std::string::npos) s.expert_mode = flag_true;
}

void Screens::Form_Activate()
{
    // The shared flag is the authority, so the check mark is brought back in line with it on
    // activation.
    mnuToolTips.Checked = program_.state.tooltips_on != 0;
}

void Screens::Form_Resize()
{
    // The icon animation runs only while the window is minimized; icon_step is kept, so the next
    // run continues from the same frame.
    Timer3.Enabled = window_state() == WindowState::minimized;
}

void Screens::Timer3_Timer()
{
    const Image* frames[] = {&lm1, &lm2, &lm3};
    Icon = frames[icon_step]->Picture;
    // Cycles 0, 1, 2 and back to 0, staying within the three frames.
    icon_step = static_cast<std::int16_t>(icon_step == 2 ? 0 : icon_step + 1);
}

void Screens::recompute_screen(std::int16_t index)
{
    // 0-2 step a size up, 3-5 recompute from it as it stands.
    step_and_recompute(index, index <= 2 ? 1 : 0);
}

// The spinners pass 0 to 2, for height, width and diagonal.
void Screens::screen_step_down(std::int16_t index)
{
    step_and_recompute(index, -1);
}

// Common path of the spinners and the plain recomputes. It starts from the size in the shared
// state, not from the text in the box, so uncommitted typing is ignored.
void Screens::step_and_recompute(std::int16_t index, int step)
{
    const SharedState& s = program_.state;
    // An index outside the table changes no size but still gets the screen checked and the boxes
    // redrawn.
    if (index < 0 || index > 5) {
        check_and_show();
        return;
    }
    // Both index ranges fold onto one enum: 1 and 4 each leave remainder 1, which is the width.
    const auto from = static_cast<RecomputeFrom>(index % 3);
    const double size = from == RecomputeFrom::height  ? s.screen_height
                        : from == RecomputeFrom::width ? s.screen_width
                                                       : s.screen_diagonal;
    // A step is one inch whatever unit is displayed: a height of 60 becomes 61, which a box in
    // feet shows as 5.1.
    recompute_from(from, size + step);
}

// Takes 3 to 5 like the plain recomputes, but works from the typed value. It is passed on as a
// double, so an oversized entry reaches the screen check instead of overflowing a float first.
void Screens::recompute_typed_size(std::int16_t index, double inches)
{
    if (index < 3 || index > 5) {
        check_and_show();
        return;
    }
    recompute_from(static_cast<RecomputeFrom>(index - 3), inches);
}

// The check goes first because it may reset the screen, and the boxes must show what is left
// afterwards.
void Screens::check_and_show()
{
    check_screen_limits(program_);
    show_size_boxes();
}

void Screens::recompute_from(RecomputeFrom from, double size)
{
    SharedState& s = program_.state;
    const WideScreenSize screen = wide_screen_from(from, size, s.aspect_ratio);
    if (const std::optional<ScreenSize> held = held_screen(screen)) {
        // Stored before the check, which is given no sizes of its own in this branch.
        store_screen(s, *held);
        check_screen_limits(program_);
    } else {
        // Too large to be held: the screen check sees it as recomputed, paints up to
        // its first size beyond bounds and resets the screen there.
        check_screen_limits(program_, screen);
    }
    show_size_boxes();
}

// Reads the shared state only, so after a reset the boxes show the fallback screen rather than the
// rejected sizes. Each box has its own unit because a shift-click can change one alone.
void Screens::show_size_boxes()
{
    const SharedState& s = program_.state;
    if (auto text = diagonal_box_text(s.screen_diagonal, s.diagonal_unit)) diag.set_text(*text);
    if (auto text = size_box_text(s.screen_height, s.height_unit)) hite.set_text(*text);
    if (auto text = size_box_text(s.screen_width, s.width_unit)) Wid.set_text(*text);
}

// Applies an aspect choice: clears the old one, sets the new aspect and caption, then shows the
// matching shape and recomputes. The custom choice asks for a value, unless determine_mode has
// already put one in the shared state.
void Screens::size_click(std::int16_t& index)
{
    SharedState& s = program_.state;
    // Remembered before the check marks are cleared, so a cancelled or invalid custom entry can
    // restore the earlier choice.
    std::int16_t previous = 0;
    for (int i = 0; i <= 6; ++i) {
        if (size(i).Checked) previous = static_cast<std::int16_t>(i);
        size(i).Checked = false;
        Screen(i).Visible = false;
    }

    if (index >= 0 && index <= 5) {
        const AspectPresetRow& row = aspect_presets[index];
        s.aspect_ratio = row.value;
        // The caption style follows the film and vid menu pair: 16/9 reads "1.78:1" or "16:9".
        Aspct.set_caption(film.Checked ? row.decimal_caption : row.ratio_caption);
        size(index).Checked = true;
    } else if (index == aspect_custom) {
        bool keep_custom_as_is = false;
        if (determine_mode == 0) {
            const auto answer = desktop().input_box("Please enter aspect ratio:", "Custom aspect ratio", "1.33333333");
            if (!answer || answer->empty()) {
                // When cycling, a cancelled prompt still moves on to custom and keeps the current
                // aspect and caption. Going back to the previous preset would stop the cycle
                // there, because the next double click would prompt again.
                if (s.aspect_change_pending != 0) {
                    s.aspect_change_pending = flag_false;
                    size(6).Checked = true;
                    keep_custom_as_is = true;
                } else {
                    size(previous).Checked = true;
                    Screen(previous).Visible = true;
                    return;
                }
            } else {
                const auto value = parse_positive_number(*answer);
                // The value is tested again after narrowing, because a tiny positive double can
                // turn into zero as a float.
                if (!value || !fits_float(*value) || static_cast<float>(*value) <= 0.0f) {
                    // An aspect must stay positive: every recompute divides by it.
                    desktop().message_box("Please enter a number.", MsgButtons::ok, MsgIcon::critical, desktop().app.title);
                    size(previous).Checked = true;
                    Screen(previous).Visible = true;
                    return;
                }
                s.aspect_ratio = static_cast<float>(*value);
                check_min_aspect_ratio();
            }
        }
        if (!keep_custom_as_is) {
            // An entry of exactly 1.33 is taken as 4/3, so a width of 80 gives height 60 and not
            // 60.15. The prompt's default of 1.33333333 does not match and is used as typed.
            if (s.aspect_ratio <= 1.78f && s.aspect_ratio == 1.33f) s.aspect_ratio = 4.0f / 3.0f;
            const PreviewShape p = custom_preview(s.aspect_ratio);
            place(Screen(6), p.left, p.top, p.width, p.height);
            Aspct.set_caption(format_number(s.aspect_ratio, "0.00") + ":1");
            size(6).Checked = true;
        }
    } else {
        return;
    }
    Screen(index).Visible = true;
    // Recomputes with the width kept: going from 4/3 to 16/9 at width 80 changes the height from
    // 60 to 45 and the diagonal from 100 to 92.
    recompute_screen(4);
}

// Moves to the next aspect in the menu. The pending flag tells size_click that the custom entry
// was reached by cycling and not picked directly.
void Screens::AspectChange_Click()
{
    program_.state.aspect_change_pending = flag_true;
    for (int k : {6, 0, 1, 2, 3, 4, 5}) {
        if (size(k).Checked) {
            // Custom wraps round to the first preset; otherwise the next index is taken, so 2.35
            // leads to custom and its prompt.
            size_click(static_cast<std::int16_t>(k == 6 ? 0 : k + 1));
            return;
        }
    }
}

void Screens::cmdTest_Click()
{
    size_click(aspect_1_33);
}

// Carries out the request left in update_request, which must be set beforehand. The first three
// requests name the size that stays fixed while the other two are derived from it.
void Screens::updatescrn_Click()
{
    SharedState& s = program_.state;
    switch (s.update_request) {
    case update_from_height: recompute_screen(3); break;
    case update_from_width: recompute_screen(4); break;
    case update_from_diagonal: recompute_screen(5); break;
    case update_units: units_Click(s.display_unit); break;
    case update_aspect:
        // Ranges are used because the stored aspect is a float; only values near 4/3 and 16/9 are
        // mapped to a preset.
        if (s.aspect_ratio > 1.3f && s.aspect_ratio < 1.4f) size_click(aspect_1_33);
        else if (s.aspect_ratio > 1.7f && s.aspect_ratio < 1.8f) size_click(aspect_1_78);
        else check_and_show();  // nothing recomputed, but a reset may have changed the sizes
        break;
    default: check_and_show(); break;
    }
    // In the normal state this recalculates and shows the layout window with the updated screen.
    Calc_Click();
}

// Advice only: no value is changed. It reads the stored aspect, so callers store the new one
// first. The limit is 1.33 and not 4/3, so an entry of 1.33 passes without a message.
void Screens::check_min_aspect_ratio()
{
    const SharedState& s = program_.state;
    if (s.aspect_ratio < 1.33f && s.tooltips_on != 0) {
        desktop().message_box(
            "For aspect ratios less than 4:3, please base the throw distance on the width determined by the height "
            "desired with a 4:3 aspect ratio.\r"
            "For example, if a 100\" H x 100\" W screen is used (1:1 aspect ratio), please determine the width by "
            "entering 100\" into the height field at a 4:3 aspect ratio.  (In this example, this would give a screen "
            "width of 133\".)  Then use this width to calculate the throw distance.",
            MsgButtons::ok, MsgIcon::none, desktop().app.title);
    }
}

void Screens::film_Click()
{
    apply_caption_style(film, vid);
}

void Screens::vid_Click()
{
    apply_caption_style(vid, film);
}

// Re-applying the checked preset redraws its caption (and asks again for a custom value).
void Screens::apply_caption_style(MenuItem& chosen, MenuItem& other)
{
    // The two items act as a pair with one checked. The marks must be switched before size_click
    // runs, since it reads film.Checked to choose the caption.
    if (!chosen.Checked) {
        chosen.Checked = true;
        other.Checked = false;
    }
    // With no aspect checked, the first preset is applied.
    std::int16_t checked = 0;
    for (int i = 0; i <= 6; ++i)
        if (size(i).Checked) checked = static_cast<std::int16_t>(i);
    size_click(checked);
}

// Returns a reference into the shared state so that size_box_MouseDown can change the unit in
// place. A box other than hite or Wid is taken to be the diagonal.
std::int16_t& Screens::unit_of(const TextBox& box)
{
    SharedState& s = program_.state;
    if (&box == &hite) return s.height_unit;
    if (&box == &Wid) return s.width_unit;
    return s.diagonal_unit;
}

void Screens::enable_boxes(bool height, bool width, bool diagonal)
{
    hite.Enabled = height;
    Wid.Enabled = width;
    diag.Enabled = diagonal;
}

// Filters typing for the three size boxes and moves the form between its editing states. Enter
// commits the box, or presses Calc while an aspect is being determined; setting key_ascii to 0
// swallows the key.
void Screens::size_box_KeyPress(TextBox& box, std::int16_t& key_ascii)
{
    if (key_ascii == keys::enter) {
        key_ascii = 0;
        if (determine_mode != 0) {
            Calc_Click();
            Calc.set_focus();
        } else {
            commit_box(box);
        }
        return;
    }
    if (!passes_size_filter(key_ascii)) {
        key_ascii = 0;
        return;
    }
    // Backspace stops here: it edits the text without locking the other boxes or marking a size as
    // entered.
    if (!is_size_character(key_ascii)) return;
    if (determine_mode != 0) {
        std::int16_t& mine = &box == &hite ? height_entered : &box == &Wid ? width_entered : diagonal_entered;
        // Marks this box as one of the two sizes given. Calc keeps reading "&Cancel" until a
        // second box is typed into: with the width entered first, a digit in the height box
        // disables the diagonal and turns the caption to "&Calculate".
        mine = flag_true;
        // With a second box typed into, the third is disabled.
        if (&box == &hite) {
            if (diagonal_entered != 0) Wid.Enabled = false, Calc.Caption = "&Calculate";
            else if (width_entered != 0) diag.Enabled = false, Calc.Caption = "&Calculate";
        } else if (&box == &Wid) {
            if (diagonal_entered != 0) hite.Enabled = false, Calc.Caption = "&Calculate";
            else if (height_entered != 0) diag.Enabled = false, Calc.Caption = "&Calculate";
        } else {
            if (width_entered != 0) hite.Enabled = false, Calc.Caption = "&Calculate";
            else if (height_entered != 0) Wid.Enabled = false, Calc.Caption = "&Calculate";
        }
        return;
    }
    // Leaves only the edited box enabled. Calc_Click depends on both effects: the caption tells it
    // to commit, and the enabled box tells it which one.
    Calc.Caption = "&ReCalculate";
    enable_boxes(&box == &hite, &box == &Wid, &box == &diag);
}

void Screens::refuse_entry()
{
    desktop().message_box("Please enter a number.", MsgButtons::ok, MsgIcon::critical, desktop().app.title);
    // Puts the stored sizes back over the invalid text.
    show_size_boxes();
    leave_editing_state();
}

void Screens::leave_editing_state()
{
    enable_boxes(true, true, true);
    Calc.Caption = "&Layout";
    Calc.set_focus();
}

// Reads the typed size, converts it from the box's unit to inches and recomputes the other two
// from it, then returns the form to its normal state. For example, 5 typed as a height in feet is
// passed on as 60 inches. Text that is not a number leaves the stored screen untouched.
void Screens::commit_box(TextBox& box)
{
    SharedState& s = program_.state;
    if (box.Text().empty()) box.set_text(&box == &hite ? "60" : &box == &Wid ? "80" : "100");
    const auto number = parse_number(box.Text());
    if (!number) {
        refuse_entry();
        return;
    }
    // A box in none of the three units stores nothing and recomputes from the size held.
    const std::int16_t index = &box == &hite ? 3 : &box == &Wid ? 4 : 5;
    const double held = &box == &hite ? s.screen_height : &box == &Wid ? s.screen_width : s.screen_diagonal;
    const double inches = unit_to_inches(*number, unit_of(box)).value_or(held);
    enable_boxes(true, true, true);
    recompute_typed_size(index, inches);
    Calc.Caption = "&Layout";
    Calc.set_focus();
}

// A shift-click moves this one box from inches to feet to millimetres and round again. The stored
// sizes, the other boxes and the units menu are unaffected.
void Screens::size_box_MouseDown(TextBox& box, std::int16_t shift)
{
    // An exact comparison, so shift held together with another modifier does nothing.
    if (shift != shift_keys::shift) return;
    SharedState& s = program_.state;
    std::int16_t& unit = unit_of(box);
    unit = static_cast<std::int16_t>(unit == in_inches ? in_feet : unit == in_feet ? in_millimetres : in_inches);
    const int label_index = &box == &hite ? 1 : &box == &Wid ? 2 : 3;
    Label(label_index).set_caption(std::string(plain_captions[label_index]) + unit_suffixes[unit]);
    // The new text is made from the size in whole inches, unlike show_size_boxes: a height of 45.3
    // appears as 1143 mm here and as 1151 mm after the next redraw. A size beyond 32 bits is shown
    // as 0.
    double whole = s.screen_diagonal;
    if (&box == &hite) whole = to_int32(s.screen_height).value_or(0);
    if (&box == &Wid) whole = to_int32(s.screen_width).value_or(0);
    switch (unit) {
    case in_inches: box.set_text(format_number(whole, "0")); break;
    case in_feet: box.set_text(format_number(whole / 12, "0.0")); break;
    case in_millimetres: box.set_text(format_number(whole * 25.4, "0")); break;
    default: break;
    }
}

// One button with three jobs, tested in this order: finish or cancel determining an aspect, commit
// the box being edited, or open the layout window. The first two return before the layout is
// reached.
void Screens::Calc_Click()
{
    SharedState& s = program_.state;
    if (determine_mode != 0) {
        determine_aspect();
        return;
    }
    if (Calc.Caption == "&ReCalculate") {
        if (hite.Enabled) commit_box(hite);
        else if (Wid.Enabled) commit_box(Wid);
        else if (diag.Enabled) commit_box(diag);
        return;
    }
    // The tip appears at most once. The flag is set in expert mode too, so leaving that mode later
    // does not bring the tip up.
    if (s.widest_tip_shown == 0) {
        if (s.expert_mode == 0)
            desktop().message_box("     Projector throw distance should be \ndetermined with the WIDEST screen used.",
                                  MsgButtons::ok, MsgIcon::information, "Installer's Tip");
        s.widest_tip_shown = 1;
    }
    Throw& installation = program_.throw_form();
    // Pressed before the window is shown so that it opens with figures for the current screen.
    installation.recalc.press();
    installation.show();
}

// Enters the mode in which two typed sizes give the aspect. It also serves as a restart after a
// refused entry, so it resets the entered flags, captions and boxes in full.
void Screens::FigureAspect_Click()
{
    width_entered = height_entered = diagonal_entered = flag_false;
    Calc.Caption = "&Cancel";
    Panel3D4.Visible = true;
    for (int i = 0; i <= 2; ++i) ScreenSpinner(i).Visible = false;
    for (TextBox* box : {&hite, &Wid, &diag}) {
        box->ForeColor = colors::black;
        box->Enabled = true;
        // Only a placeholder: the entered flags are set by key presses, so this text does not
        // count as a size.
        box->set_text("???");
    }
    determine_mode = flag_true;
}

// Ends the mode, by cancelling or by working out width and height from the two entered sizes.
// Early returns leave the mode active so the user can go on typing.
void Screens::determine_aspect()
{
    SharedState& s = program_.state;
    if (Calc.Caption == "&Cancel") {
        // Cancelling keeps the stored aspect. end_determine_mode then recomputes from width 80, so
        // the height of 60 survives at 4/3 but becomes 45 at 16/9.
        s.screen_width = 80;
        s.screen_height = 60;
        end_determine_mode();
        return;
    }
    const int flagged = (width_entered != 0) + (height_entered != 0) + (diagonal_entered != 0);
    if (flagged < 2) return;
    auto box_text_to_inches = [this](const TextBox& box) {
        // Unlike commit_box, this takes the leading number of the text instead of refusing the
        // entry. Each box is converted from its own unit, so mixed units can be combined.
        const double number = leading_number(box.Text());
        return unit_to_inches(number, unit_of(box)).value_or(number);
    };
    // The side missing from a side and the diagonal; a side not shorter than the
    // diagonal is refused and the mode starts afresh.
    auto other_side = [&](double side, const char* refusal) -> std::optional<double> {
        const double d = box_text_to_inches(diag);
        // Written as a negation so that a NaN is refused as well. Equal values are refused too,
        // since the missing side would be zero.
        if (!(d > side)) {
            desktop().message_box(refusal, MsgButtons::ok, MsgIcon::critical, "Input Value Error");
            FigureAspect_Click();
            return std::nullopt;
        }
        // Pythagoras: height 60 with diagonal 100 gives width 80.
        return std::sqrt(d * d - side * side);
    };
    double width = 0, height = 0;
    // At least two flags are set by now, so once the first two pairs are ruled out, width and
    // diagonal remain.
    if (width_entered != 0 && height_entered != 0) {
        width = box_text_to_inches(Wid);
        height = box_text_to_inches(hite);
    } else if (height_entered != 0 && diagonal_entered != 0) {
        height = box_text_to_inches(hite);
        const auto missing = other_side(height, "Height must be smaller than diagonal.");
        if (!missing) return;
        width = *missing;
    } else {
        width = box_text_to_inches(Wid);
        const auto missing = other_side(width, "Width must be smaller than diagonal.");
        if (!missing) return;
        height = *missing;
    }
    // Narrowed before dividing, so the aspect belongs to the very values the shared state will
    // hold.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const double aspect = static_cast<double>(w) / h;
    // The negated comparisons also catch NaN, as from 0 divided by 0. The aspect is tested again
    // as a float because a very small ratio can become zero.
    if (!fits_float(width) || !fits_float(height) || !(w > 0) || !(h > 0) || !fits_float(aspect) ||
        !(static_cast<float>(aspect) > 0)) {
        // No positive height and width, so no aspect: nothing of the screen changes.
        desktop().message_box("Please enter a number.", MsgButtons::ok, MsgIcon::critical, desktop().app.title);
        // Leaves the mode step by step instead of calling end_determine_mode, which would select
        // the custom aspect and recompute the screen.
        enable_boxes(true, true, true);
        for (int i = 0; i <= 2; ++i) ScreenSpinner(i).Visible = true;
        Panel3D4.Visible = false;
        Calc.Caption = "&Layout";
        determine_mode = flag_false;
        check_and_show();
        return;
    }
    s.screen_width = w;
    s.screen_height = h;
    // Must be stored before the two calls below, because both work from the aspect in the shared
    // state.
    s.aspect_ratio = static_cast<float>(aspect);
    check_min_aspect_ratio();
    end_determine_mode();
}

void Screens::end_determine_mode()
{
    // Has to run while determine_mode is still set; with the flag cleared, size_click would prompt
    // for an aspect instead of using the one just stored.
    size_click(aspect_custom);
    enable_boxes(true, true, true);
    for (int i = 0; i <= 2; ++i) ScreenSpinner(i).Visible = true;
    Panel3D4.Visible = false;
    Calc.Caption = "&Layout";
    determine_mode = flag_false;
}

// Applies one unit to the whole window. An index outside the three units only clears the check
// marks.
void Screens::units_Click(std::int16_t index)
{
    SharedState& s = program_.state;
    for (int i = 0; i <= 2; ++i) units(i).Checked = false;
    if (index < 0 || index > 2) return;
    units(index).Checked = true;
    // Overrides units picked for single boxes by shift-click; the captions are reset below for the
    // same reason, dropping their unit suffix.
    s.display_unit = s.diagonal_unit = s.width_unit = s.height_unit = index;
    for (int i = 1; i <= 3; ++i) Label(i).set_caption(plain_captions[i]);
    // Redraws the boxes in the new unit, which must already be stored. It recomputes from the
    // height without a step, so width and diagonal are derived again from height and aspect.
    recompute_screen(3);
    unitz.set_caption(unit_labels[index]);
}

// Takes the checked menu item as the current unit and moves to the next, with millimetres wrapping
// to inches. With nothing checked it does nothing.
void Screens::unitz_DblClick()
{
    for (int i = 0; i <= 2; ++i) {
        if (units(i).Checked) {
            units_Click(static_cast<std::int16_t>(i == 2 ? 0 : i + 1));
            return;
        }
    }
}

void Screens::Image1_Click()
{
    SharedState& s = program_.state;
    // The flag still holds the old mode here, so the message announces the one being switched to.
    if (s.expert_mode == 0)
        desktop().message_box("           Expert Mode \nInstaller's tips will not appear.", MsgButtons::ok,
                              MsgIcon::information, "Installer's Tip");
    else
        desktop().message_box("       Normal Mode \nInstaller's tips will appear.", MsgButtons::ok, MsgIcon::information,
                              "Installer's Tip");
    s.expert_mode = to_flag(s.expert_mode == 0);
}

void Screens::mnuToolTips_Click()
{
    mnuToolTips.Checked = !mnuToolTips.Checked;
    // Copied after the toggle, so the shared flag matches the new check mark.
    program_.state.tooltips_on = to_flag(mnuToolTips.Checked);
}

void Screens::Ontop_Click()
{
    // Uses the check mark before it is flipped; swapping these two lines would apply the opposite
    // setting.
    set_topmost(!Ontop.Checked);
    Ontop.Checked = !Ontop.Checked;
}

}  // namespace lumetra
