/*
 * Shows a step-by-step window for adjusting lens rings and prints it as it currently looks.
 * Loading the form picks the first message and the starting value of wizard_step from the chosen
 * series and the screen width. The Ok button and mouse presses on the panels, text and pictures
 * all lead to ok_Click, which advances wizard_step and has show_step change the controls, or hides
 * the window. The longest path is -1, 0, 1, 2, 5, then hidden. The ring numbers come from the
 * program state when step 2 opens, and printing walks the controls as that step left them.
 */
#include "engine/tip.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "app/common.h"
#include "app/program.h"
#include "installation/throw_form.h"
#include "platform/desktop.h"
#include "platform/printer.h"

namespace lumetra {

namespace {

const std::string opening_text = "Adjustment of the Cohesa lens focus rings is needed to obtain optimum focus.";
const std::string small_screen_text = "The screen size is too small" + std::string(6, ' ') + "for the standard lenses." +
                                      std::string(43, ' ') +
                                      "Please contact your authorized Orvane dealer to obtain the KRTW-0924 lenses.";
const std::string small_screen_note = "(The following ring information is for the above lenses)";
const std::string angle_text =
    "The ANGLE is too large.  Minor electrical modification may be necessary.  Please contact your local Orvane "
    "regional office to obtain further information.";
const std::string angle_note = "(Orvane Regional Office information is located under the ABOUT menu)";

// The double carriage return becomes a blank line in print: wrapped_lines splits "STEP
// 1\r\rLoosen..." into "STEP 1", an empty line and the sentence.
std::string step_text(const char* head, const char* sentence) { return std::string(head) + "\r\r" + sentence; }

// Compared with a strict less-than, so a width of exactly 72 counts as standard and 71.9 brings up
// the small screen notice.
constexpr float narrowest_standard_lens_width = 72;

// Column colours of the grid: red, green, blue.
constexpr Color column_colors[] = {colors::red, colors::green, colors::blue};

Color printed(Color color)
{
    // System colours have no fixed value on paper.
    return (color & 0x80000000u) != 0 ? colors::black : color;
}

// The printer settings the window's print changes, given back afterwards.
struct PrinterSettings {
    Color fore;
    std::int16_t fill_style, draw_width, draw_style;
    std::string font_name;
    float font_size;
    bool transparent;
    // Copies the values at construction, so it must be built before the first change to the
    // printer.
    explicit PrinterSettings(Printer& p)
        : fore(p.ForeColor), fill_style(p.FillStyle), draw_width(p.DrawWidth), draw_style(p.DrawStyle),
          font_name(p.FontName), font_size(p.FontSize), transparent(p.FontTransparent())
    {
    }
    void restore(Printer& p) const
    {
        p.ForeColor = fore;
        p.FillStyle = fill_style;
        p.DrawWidth = draw_width;
        p.DrawStyle = draw_style;
        p.FontName = font_name;
        p.FontSize = font_size;
        p.set_FontTransparent(transparent);
    }
};

// Breaks a text into the lines it shows in a box of the given width.
std::vector<std::string> wrapped_lines(Printer& printer, const std::string& text, float width)
{
    // Lines fill greedily, word by word, and '\r' forces a new one. An empty text gives no lines
    // at all, and a final '\r' adds no extra blank line.
    std::vector<std::string> lines;
    std::string paragraph;
    std::istringstream paragraphs(text);
    while (std::getline(paragraphs, paragraph, '\r')) {
        std::string line;
        std::size_t start = 0;
        // The <= lets an empty paragraph run once with an empty word, which yields its blank line.
        // After the last word, start becomes size + 1 and the loop ends.
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) end = paragraph.size();
            // Two spaces in a row give an empty word, so runs of spaces inside a line keep their
            // length. At the start of a line they vanish, because an empty line is simply replaced
            // by the next word; the long padding in small_screen_text depends on both.
            const std::string word = paragraph.substr(start, end - start);
            const std::string longer = line.empty() ? word : line + " " + word;
            // A single word wider than the box is kept whole on its own line; without the empty
            // test, a blank line would be pushed ahead of it.
            if (!line.empty() && printer.TextWidth(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = end + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

// The font must be set before wrapping, since TextWidth measures with the printer's current font.
// The control's height is not consulted, so long text runs on below its box.
void print_text(Printer& printer, const Control& control, const std::string& text, Alignment alignment, Color color)
{
    printer.ForeColor = color;
    printer.FontName = control.font.name;
    printer.FontSize = control.font.size;
    const float left = control.form_left();
    float y = control.form_top();
    for (const std::string& line : wrapped_lines(printer, text, control.Width)) {
        const float width = printer.TextWidth(line);
        float x = left;
        if (alignment == Alignment::center) x = left + (control.Width - width) / 2;
        if (alignment == Alignment::right) x = left + control.Width - width;
        printer.CurrentX = x;
        printer.CurrentY = y;
        printer.Print(line);
        // Print moves CurrentY, and reading it back gives the top of the next line without
        // computing a line height here.
        y = printer.CurrentY;
    }
}

void print_box(Printer& printer, const Control& control)
{
    printer.ForeColor = colors::black;
    printer.Box(control.form_left(), control.form_top(), control.Width, control.Height);
}

// A picture placed in the user scale, whatever mapping the device context was left in.
void print_picture(Printer& printer, const Image& picture)
{
    // Text mode with both origins at zero makes one logical unit one device pixel, so the
    // rectangle from device_x and device_y can be passed on directly. The old mapping is put back
    // afterwards, because later controls are drawn through the same printer.
    const DeviceMapping before = printer.mapping();
    printer.set_map_mode(map_modes::text);
    printer.set_window_origin(0, 0);
    printer.set_viewport_origin(0, 0);
    const float left = picture.form_left(), top = picture.form_top();
    const auto px = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
    printer.play_enhanced_picture(picture.Picture, {px(printer.device_x(left)), px(printer.device_y(top)),
                                                    px(printer.device_x(left + picture.Width)),
                                                    px(printer.device_y(top + picture.Height))});
    printer.set_map_mode(before.map_mode);
    printer.set_window_origin(before.window_origin.x, before.window_origin.y);
    printer.set_viewport_origin(before.viewport_origin.x, before.viewport_origin.y);
}

}  // namespace

// Zeros on either side of the point are left out: 125 gives "12.5", 120 gives "12.", -3 gives
// "-.3" and 0 gives ".". The sign is added separately because a value such as -3 has no whole part
// to carry it.
std::string ring_text(std::int32_t tenths)
{
    const std::int32_t magnitude = std::abs(tenths);
    std::string text = tenths < 0 ? "-" : "";
    if (magnitude / 10 != 0) text += std::to_string(magnitude / 10);
    text += '.';
    if (magnitude % 10 != 0) text += std::to_string(magnitude % 10);
    return text;
}

// Returns pairs for the R, G and B columns, ring L before ring C. Of the first two inputs, the one
// with the smaller magnitude becomes L; on a tie the second does. B is R negated. For example,
// {30, -12, 5, 7} gives {-12, 30, 5, 7, 12, -30}.
std::array<std::int32_t, 6> ring_grid(const std::array<std::int32_t, 4>& r)
{
    // Magnitudes are taken in 64 bits because the lowest 32-bit integer has no positive
    // counterpart in its own type.
    const bool first_smaller = std::abs(static_cast<long long>(r[0])) < std::abs(static_cast<long long>(r[1]));
    const std::int32_t ring_l = first_smaller ? r[0] : r[1];
    const std::int32_t ring_c = first_smaller ? r[1] : r[0];
    return {ring_l, ring_c, r[2], r[3], -ring_l, -ring_c};
}

tip::tip(Program& program)
    : Form(program.desktop(), "tip"),
      Panel3D1(*this, "Panel3D1"),
      Panel3D2(*this, "Panel3D2"),
      Label1(*this, "Label1"),
      Panel3D5(*this, "Panel3D5"),
      Panel3D9(*this, "Panel3D9"),
      Label2(*this, "Label2", {0, 6, 8, 9, 11}),
      Ringlbl(*this, "Ringlbl", {0, 1, 2, 3, 4, 5}),
      Panel3D6(*this, "Panel3D6"),
      Panel3D7(*this, "Panel3D7"),
      Panel3D8(*this, "Panel3D8"),
      Panel3D3(*this, "Panel3D3"),
      Panel3D4(*this, "Panel3D4"),
      Image1(*this, "Image1", {4, 5}),
      ok(*this, "ok"),
      mnuPrint(*this, "mnuPrint", -1, "&Print"),
      program_(program)
{
    Caption = "Installer's Tip";
    border_style = BorderStyle::fixed_single;
    ControlBox = false;
    MinButton = false;
    MaxButton = false;
    BackColor = colors::white;

    Panel3D2.set_container(&Panel3D1);
    Label1.set_container(&Panel3D2);
    Panel3D5.set_container(&Panel3D2);
    Panel3D9.set_container(&Panel3D5);
    Label2.for_each([this](int, Label& head) { head.set_container(&Panel3D5); });
    Ringlbl.for_each([this](int, Label& value) { value.set_container(&Panel3D5); });
    Panel3D6.set_container(&Panel3D1);
    Panel3D7.set_container(&Panel3D6);
    Panel3D8.set_container(&Panel3D6);
    Panel3D3.set_container(&Panel3D1);
    Panel3D4.set_container(&Panel3D1);
    Image1.for_each([this](int, Image& picture) { picture.set_container(&Panel3D4); });
    ok.set_container(&Panel3D1);

    design();

    on_load = [this] { Form_Load(); };
    ok.on_click = [this] { ok_Click(); };
    mnuPrint.on_click = [this] { mnuPrint_Click(); };
    // The column heads and ring values get no handlers here, so a press on one of them is not
    // wired to the wizard.
    for (Panel3D* panel : {&Panel3D1, &Panel3D2, &Panel3D3, &Panel3D4, &Panel3D5, &Panel3D6, &Panel3D7, &Panel3D8, &Panel3D9})
        forward_mouse_events(*panel, true);
    forward_mouse_events(Label1, false);
    Image1.for_each([this](int, Image& picture) { forward_mouse_events(picture, false); });
}

// Sets the starting state as well as the layout, and restore_design runs it again. Whatever
// Form_Load or show_step changes (widths, captions, visibility, wizard_step) therefore has to be
// set here too, or it would carry over into the next use.
void tip::design()
{
    Width = 3540;
    Height = 3675;
    wizard_step = 0;
    press_advanced_ = false;

    place(Panel3D1, 0, 0, 3555, 3675);
    place(Panel3D2, 300, 240, 2955, 2490);
    place(Label1, 30, 30, 2895, 2430);
    Label1.alignment = Alignment::center;
    Label1.WordWrap = true;
    Label1.font = {"MS Sans Serif", 9.75f, true};
    Label1.set_caption("");

    place(Panel3D5, 375, 1230, 2190, 1170);
    Panel3D5.Visible = false;
    place(Panel3D9, 300, 60, 1575, 255);
    struct HeadRow {
        int index;
        float left, top, width;
        const char* caption;
        Color color;
    };
    const HeadRow heads[] = {
        {6, 930, 330, 195, "R", column_colors[0]},      {0, 1335, 330, 195, "G", column_colors[1]},
        {11, 1755, 330, 195, "B", column_colors[2]},    {9, 120, 540, 600, "Ring \"L\"", colors::black},
        {8, 120, 780, 600, "Ring \"C\"", colors::black},
    };
    for (const HeadRow& h : heads) {
        place(Label2(h.index), h.left, h.top, h.width, 255);
        Label2(h.index).AutoSize = true;
        Label2(h.index).set_caption(h.caption);
        Label2(h.index).ForeColor = h.color;
        Label2(h.index).font.bold = h.color != colors::black;
    }
    const float value_left[] = {720, 1140, 1560};
    for (int i = 0; i <= 5; ++i) {
        Label& value = Ringlbl(i);
        // The index maps to a cell in the order ring_grid returns: i / 2 is the column and i % 2
        // the row. Index 3 lands at 1140, 780, which is column G, ring "C".
        place(value, value_left[i / 2], i % 2 == 0 ? 525 : 780, 435, 270);
        value.BorderStyle = true;
        value.alignment = Alignment::right;
        value.font.bold = true;
        // Only the heads carry their column's colour: the values read in the window's text colour.
        value.ForeColor = colors::window_text;
        value.BackColor = colors::white;
        value.set_caption("");
    }

    place(Panel3D6, 180, 180, 3195, 2715);
    Panel3D6.Visible = false;
    place(Panel3D7, 120, 120, 2895, 1575);
    Panel3D7.Caption.clear();
    place(Panel3D8, 120, 1860, 2955, 735);
    Panel3D8.Caption.clear();

    // Both panels start at 3540, exactly the window's initial width, so they lie outside it until
    // step 1 widens the window.
    place(Panel3D3, 3540, 240, 4515, 3195);
    place(Panel3D4, 3540, 240, 4515, 3195);
    place(Image1(4), 180, 180, 4155, 2835);
    Image1(4).Picture = "tip_lockdown_screws";
    place(Image1(5), 225, 165, 4065, 2865);
    Image1(5).Picture = "tip_ring_spacers";
    Image1.for_each([](int, Image& picture) {
        picture.Stretch = true;
        picture.Visible = false;
    });

    place(ok, 1200, 2940, 1215, 495);
    ok.Caption = "&Ok";
    ok.Default = true;
}

void tip::restore_design()
{
    design();
}

// Panels need different handling from labels and pictures because they report one click of the
// mouse twice.
void tip::forward_mouse_events(Control& control, bool panel)
{
    if (!panel) {
        // A press and a double-click are two presses of the mouse: one step each.
        control.on_mouse_down = [this](std::int16_t, std::int16_t, float, float) { ok_Click(); };
        control.on_dbl_click = [this] { ok_Click(); };
        return;
    }
    // A panel gets a press and a Click for one click of the mouse.
    control.on_mouse_down = [this](std::int16_t, std::int16_t, float, float) {
        ok_Click();
        // Must follow ok_Click, which clears this flag; set earlier, it would be lost and the
        // Click after the press would advance a second step.
        press_advanced_ = true;
    };
    control.on_click = [this] {
        // A Click that follows a press merely uses up the flag. One that arrives without a press
        // advances the wizard itself.
        if (press_advanced_) {
            press_advanced_ = false;
            return;
        }
        ok_Click();
    };
}

void tip::Form_Load()
{
    center_form(*this);
    // Series 0 goes through the ring steps. Any other choice shows the angle message and starts at
    // step 5, where the next Ok hides the window.
    if (program_.throw_form().series(0).Checked) {
        Label1.set_caption(opening_text);
        wizard_step = 0;
        if (program_.state.screen_width < narrowest_standard_lens_width) {
            Panel3D7.Caption = small_screen_text;
            Panel3D8.Caption = small_screen_note;
            Panel3D6.Visible = true;
            // The opening text is already in Label1, so leaving -1 takes no more than hiding the
            // notice panel; the following Ok then opens step 1.
            wizard_step = -1;
        }
        return;
    }
    Panel3D7.Caption = angle_text;
    Panel3D8.Caption = angle_note;
    Panel3D6.Visible = true;
    wizard_step = 5;
}

// Steps 3 and 4 do not exist: 2 goes straight to 5, whose text reads "STEP 3". The next call finds
// 5, falls to the default case and hides the window.
void tip::ok_Click()
{
    press_advanced_ = false;
    switch (wizard_step) {
    case -1:
        Panel3D6.Visible = false;
        wizard_step = 0;
        break;
    case 0:
        wizard_step = 1;
        show_step();
        break;
    case 1:
        wizard_step = 2;
        show_step();
        break;
    case 2:
        wizard_step = 5;
        show_step();
        break;
    default:
        hide();
        break;
    }
}

// Each case undoes what the previous step showed, so it relies on the steps running in the order
// ok_Click gives them.
void tip::show_step()
{
    switch (wizard_step) {
    case 1:
        // Widening brings the picture panel at 3540 into view, and the window is centred again
        // because its width has changed.
        Panel3D1.Width = 8535;
        Width = 8550;
        center_form(*this);
        Image1(4).Visible = true;
        Label1.set_caption(step_text("STEP 1", "Loosen the four ring lockdown screws around each CRT"));
        break;
    case 2:
        // Filled before the grid panel becomes visible, so the empty captions from design() are
        // not shown.
        fill_ring_grid();
        Label1.set_caption(step_text("STEP 2", "Dial the ring spacers to adjust the rings to the numbers shown below:"));
        Panel3D5.Visible = true;
        Image1(4).Visible = false;
        Image1(5).Visible = true;
        break;
    case 5:
        Image1(5).Visible = false;
        Image1(4).Visible = true;
        Panel3D5.Visible = false;
        Label1.set_caption(step_text("STEP 3", "Re-Tighten the four ring lockdown screws around each CRT"));
        break;
    default:
        break;
    }
}

void tip::fill_ring_grid()
{
    const std::array<std::int32_t, 6> grid = ring_grid(program_.state.ring_settings);
    for (int i = 0; i <= 5; ++i) Ringlbl(i).set_caption(ring_text(grid[static_cast<std::size_t>(i)]));
}

void tip::mnuPrint_Click()
{
    Printer& printer = desktop().printer();
    const PrinterSettings settings(printer);
    try {
        printer.FillStyle = fill_styles::transparent;
        printer.DrawWidth = 1;
        printer.DrawStyle = draw_styles::solid;
        printer.set_FontTransparent(true);
        print_on(printer);
        printer.EndDoc();
    } catch (const std::exception&) {
        // A printer that fails part-way gets its document closed and the user is told,
        // as printing the project does.
        try {
            // Closing the document may fail as well; that second error is swallowed so the
            // settings are still restored and the message still appears.
            printer.EndDoc();
        } catch (const std::exception&) {
        }
        settings.restore(printer);
        desktop().message_box("Print Error", MsgButtons::ok, MsgIcon::none, desktop().app.title);
        return;
    }
    settings.restore(printer);
}

// The window as it shows: its panels as boxes with their captions, its labels as
// text (boxed where they have a border), its pictures and its button.
void tip::print_on(Printer& printer) const
{
    for (const Control* control : controls()) {
        // At the initial width of 3540 this skips the picture panels placed at 3540; once step 1
        // sets 8550, they are printed.
        if (!control->shown() || control->form_left() >= Width) continue;
        switch (control->kind()) {
        case ControlKind::panel_3d: {
            const auto& panel = static_cast<const Panel3D&>(*control);
            print_box(printer, panel);
            // The colour goes through printed(), since a panel or label may use a system colour,
            // as the ring values do with the window text colour.
            if (!panel.Caption.empty()) print_text(printer, panel, panel.Caption, panel.alignment, printed(panel.ForeColor));
            break;
        }
        case ControlKind::label: {
            const auto& label = static_cast<const Label&>(*control);
            if (label.BorderStyle) print_box(printer, label);
            print_text(printer, label, label.Caption(), label.alignment, printed(label.ForeColor));
            break;
        }
        case ControlKind::image:
            print_picture(printer, static_cast<const Image&>(*control));
            break;
        case ControlKind::command_button: {
            const auto& button = static_cast<const CommandButton&>(*control);
            print_box(printer, button);
            printer.ForeColor = colors::black;
            printer.FontName = button.font.name;
            printer.FontSize = button.font.size;
            // The marker for the access key is removed before measuring, so "&Ok" is centred and
            // printed as "Ok".
            const std::string caption = Label::strip_access_key(button.Caption);
            printer.CurrentX = button.form_left() + (button.Width - printer.TextWidth(caption)) / 2;
            printer.CurrentY = button.form_top() + (button.Height - printer.TextHeight(caption)) / 2;
            printer.Print(caption);
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace lumetra
