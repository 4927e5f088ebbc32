/*
 * Copies single controls of a window onto the printer, each print function setting the colours it
 * needs before it draws. Line width, fill style and font are the caller's, and settings made here
 * also affect what is drawn next. Apart from the drawing, restore_default_printer reads the
 * default-printer entry from the desktop's profile, passes it through
 * restored_default_printer_entry and writes it back if that returns a new one.
 */
#include "printing/print_primitives.h"

#include <algorithm>
#include <cctype>

namespace lumetra {

namespace {
constexpr Color light_grey = 0xE0E0E0;

bool white_box(ControlKind kind)
{
    return kind == ControlKind::label || kind == ControlKind::text_box || kind == ControlKind::combo_box;
}

std::string own_text(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::label: return static_cast<const Label&>(control).Caption();
    case ControlKind::text_box: return static_cast<const TextBox&>(control).Text();
    case ControlKind::combo_box: return static_cast<const ComboBox&>(control).Text();
    case ControlKind::frame: return static_cast<const Container&>(control).Caption;
    default: return {};
    }
}
}  // namespace

// The font has to be set beforehand, as the text's size decides its place. Y1 1000, Y2 3000 and a
// text height of 200 put the top of the text at 1900.
void print_dimension_label(Printer& printer, const Label& label, const Line& line)
{
    const std::string& caption = label.Caption();
    printer.ForeColor = colors::window_text;
    printer.CurrentX = line.X1 - printer.TextWidth(caption) / 2;
    printer.CurrentY = (line.Y2 + line.Y1) / 2 - printer.TextHeight(caption) / 2;
    printer.Print(caption);
}

void print_control_box(Printer& printer, const Control& control, std::int16_t dx, std::int16_t dy, std::string text)
{
    printer.DrawStyle = draw_styles::solid;
    printer.set_FontTransparent(true);
    // All four conversions come before any drawing, so a control that does not fit 16 bits fails
    // without leaving a box.
    const std::int16_t x = to_int16_checked(control.Left + static_cast<float>(dx));
    const std::int16_t y = to_int16_checked(control.Top + static_cast<float>(dy));
    const std::int16_t w = to_int16_checked(control.Width);
    const std::int16_t h = to_int16_checked(control.Height);
    const std::string s = text.empty() ? own_text(control) : std::move(text);
    printer.CurrentX = x;
    printer.CurrentY = y;
    printer.FillColor = white_box(control.kind()) ? colors::white : light_grey;
    printer.ForeColor = colors::window_text;
    printer.Box(printer.CurrentX, printer.CurrentY, w, h);
    if (white_box(control.kind())) {
        // With x 100, w 1000 and a text width of 400 the text starts at 400; a text wider than the
        // box starts to the left of it.
        printer.CurrentX = x + (w - printer.TextWidth(s)) / 2;
        printer.CurrentY = y + (h - printer.TextHeight(s)) / 2;
    } else if (control.kind() == ControlKind::frame) {
        printer.CurrentX = x + (control.Width / 2 - printer.TextWidth(s) / 2);
        printer.CurrentY = y + printer.TextHeight(s) / 2;
        printer.set_FontTransparent(true);
        printer.set_background_mode(background_modes::transparent);
    } else {
        // Other kinds stay an empty box even when the caller passed a text.
        return;
    }
    printer.Print(s);
}

void print_label(Printer& printer, const Label& label, float dx, float dy)
{
    printer.CurrentX = label.Left + dx;
    printer.CurrentY = label.Top + dy;
    printer.set_FontTransparent(true);
    printer.set_background_mode(background_modes::transparent);
    printer.ForeColor = colors::window_text;
    printer.Print(label.Caption());
}

void print_line(Printer& printer, const Line& line)
{
    printer.ForeColor = colors::window_text;
    printer.Line(line.X1, line.Y1, line.X2, line.Y2);
}

std::optional<std::string> restored_default_printer_entry(std::string_view entry)
{
    const std::string read(entry.substr(0, 255));
    std::string lower = read;
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("faxmodem") == std::string::npos) return std::nullopt;
    // The match guarantees at least eight characters, so the length cannot wrap below zero. A
    // matching entry of 300 characters comes back as 254.
    return read.substr(0, read.size() - 1);
}

void restore_default_printer(Desktop& desktop)
{
    const std::optional<std::string> entry = restored_default_printer_entry(desktop.profile_string("windows", "device", ""));
    if (!entry) return;
    // A failed write is shown but not raised, so the caller carries on.
    if (!desktop.write_profile_string("windows", "device", *entry)) {
        desktop.message_box("Could not restore your default printer.\r\nPlease do so manually via the Control Panel", MsgButtons::ok,
                            MsgIcon::exclamation, "Problem detected");
    }
}

}  // namespace lumetra
