#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace lumetra {

// What a recording printer was asked to do, in order, with the settings in force.
struct PrintOp {
    // "select", "orientation", "color_mode", "line", "box", "point", "text",
    // "picture", "new_page", "end_doc".
    std::string op;
    // User scale; a picture's x, y, width and height are device pixels.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = 0;
    std::int16_t width = 0, style = 0;
    std::optional<Color> fill;  // a filled box
    std::string text;           // the text, the picture, the printer's name
    std::string font_name;
    float font_size = 0;
    bool opaque = false;       // text with its background
    bool keep_aspect = false;  // a picture kept in proportion
    std::int16_t value = 0;    // orientation, colour mode
};

// A printer that records what it is asked to draw. Its page is letter size at
// 300 dpi with a quarter inch margin, unless a test sets another.
class RecordingPrinter : public Printer {
public:
    std::vector<PrintOp> ops;
    std::string device_name = "Recording Printer";
    std::string driver_name = "recorder";
    std::string port = "REC:";
    double dpi = 300;
    std::int32_t portrait_width_px = 2400, portrait_height_px = 3150;
    std::int16_t orientation = orientations::portrait;
    std::int16_t color_mode = color_modes::color;
    // The next call of this kind ("line", "text", ...) fails as a printer error.
    std::string fail_on;

    void select_printer(const std::string& name) override;
    std::string DeviceName() override { return device_name; }
    std::string DriverName() override { return driver_name; }
    std::string Port() override { return port; }
    std::int16_t Orientation() override { return orientation; }
    void set_Orientation(std::int16_t value) override;
    std::int16_t ColorMode() override { return color_mode; }
    void set_ColorMode(std::int16_t value) override;

    int count(const std::string& op) const;
    // The documents ended so far, each split into its sheets.
    std::vector<std::vector<std::vector<PrintOp>>> documents() const;

protected:
    std::int32_t printable_width_px() override;
    std::int32_t printable_height_px() override;
    double dots_per_inch() override { return dpi; }
    SizePx device_text_size(const std::string& text) override;
    void device_line(float x1, float y1, float x2, float y2) override;
    void device_box(float x1, float y1, float x2, float y2) override;
    void device_point(float x, float y) override;
    void device_text(float x, float y, const std::string& text) override;
    void device_picture(const std::string& resource, double x, double y, double width, double height, bool keep_aspect) override;
    void device_new_page() override;
    void device_end_doc() override;

private:
    PrintOp& record(std::string op);
};

// One box the program showed.
struct BoxRecord {
    enum class Kind { message, input } kind = Kind::message;
    std::string text;  // the message or the prompt
    std::string title;
    MsgIcon icon = MsgIcon::none;
    MsgButtons buttons = MsgButtons::ok;
    std::string default_text;
};

// The desktop for tests and benchmarks: boxes and dialogs are answered from queues
// the test fills beforehand (OK, and cancel for input boxes and dialogs, when
// nothing is queued), and everything shown is recorded.
class ScriptedDesktop : public Desktop {
public:
    ScriptedDesktop();

    // Answers, taken in order.
    std::deque<MsgResult> message_answers;
    std::deque<std::optional<std::string>> input_answers;
    std::deque<std::optional<FileDialogResult>> file_answers;
    std::deque<std::optional<PrintDialogResult>> print_answers;
    // Acts on a modal form while it is shown; when none is queued the form is closed
    // as by its close box.
    std::deque<std::function<void(Form&)>> modal_actions;

    void answer_message(MsgResult result) { message_answers.push_back(result); }
    void answer_input(std::optional<std::string> text) { input_answers.push_back(std::move(text)); }
    void on_modal(std::function<void(Form&)> action) { modal_actions.push_back(std::move(action)); }

    // What was shown.
    std::vector<BoxRecord> boxes;
    std::vector<FileDialogRequest> file_requests;
    std::vector<PrintDialogRequest> print_requests;
    std::vector<std::string> modal_forms;  // names, in order
    std::vector<std::string> topmost_log;
    const Control* focused = nullptr;
    int do_events_calls = 0;
    int hand_overs = 0;
    bool ended = false;
    MousePointer mouse_pointer = MousePointer::normal;
    std::vector<MousePointer> pointer_log;

    // The environment.
    bool running_copy = false;
    PointPx cursor{100, 100};
    SizeTwips screen{1024 * 15.0f, 768 * 15.0f};
    Date date{2026, 12, 26};
    std::vector<std::string> printers{"Recording Printer"};
    std::map<std::string, std::string> profile;  // "section|key" -> value
    bool profile_read_only = false;
    RecordingPrinter recording_printer;

    // Answer boxes and dialogs with these from now on.
    MsgResult message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title, const std::string& default_text) override;
    void show_form(Form& form) override;
    void hide_form(Form& form) override;
    void run_modal(Form& form) override;
    void show_without_activating(Form& form) override;
    void set_topmost(Form& form, bool topmost) override;
    void bring_to_front(Form& form) override;
    void set_focus(Control& control) override { focused = &control; }
    std::optional<FileDialogResult> file_dialog(const FileDialogRequest& request) override;
    std::optional<PrintDialogResult> print_dialog(const PrintDialogRequest& request) override;
    Printer& printer() override { return recording_printer; }
    std::vector<std::string> printer_names() override { return printers; }
    std::string profile_string(const std::string& section, const std::string& key, const std::string& default_value) override;
    bool write_profile_string(const std::string& section, const std::string& key, const std::string& value) override;
    SizeTwips screen_size() override { return screen; }
    float twips_per_pixel_x() override { return 15; }
    float twips_per_pixel_y() override { return 15; }
    PointPx cursor_position() override { return cursor; }
    void set_mouse_pointer(MousePointer pointer) override;
    // Deterministic: each character is font size x 10 twips wide, a line is font size x 25 twips high.
    SizeTwips measure_text(const std::string& text, const Font& font) override;
    void do_events() override { ++do_events_calls; }
    bool previous_instance() override { return running_copy; }
    void hand_over_to_previous_instance() override { ++hand_overs; }
    Date today() override { return date; }
    void quit() override { ended = true; }

    // The boxes of one kind, for assertions.
    std::vector<BoxRecord> messages() const;
    const BoxRecord* last_box() const { return boxes.empty() ? nullptr : &boxes.back(); }
};

SizeTwips measure_text_fixed(const std::string& text, const Font& font);

}  // namespace lumetra
