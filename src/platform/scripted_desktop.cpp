/*
 * Plays the desktop and the printer from a script, with no window shown and no paper used.
 * Requests are appended to logs, and answers are taken from the front of queues filled beforehand;
 * an empty queue gives a fixed default. Printer operations go through record, which stamps the
 * current drawing settings and can raise one planned failure. The flat log of operations can then
 * be counted by name or regrouped into documents and pages.
 */
#include "platform/scripted_desktop.h"

#include <algorithm>
#include <set>

#include "platform/error.h"
#include "platform/form.h"

namespace lumetra {

// Sizes follow from the text and font size alone, so they are the same on every machine. "ab" and
// "abcd" on two lines at size 10 measure 4 * 10 * 10 = 400 wide and 2 * 10 * 25 = 500 high. Bytes
// are counted, so a character encoded in two bytes counts twice.
SizeTwips measure_text_fixed(const std::string& text, const Font& font)
{
    // Starts at one, so an empty text is one line high and has no width.
    int lines = 1;
    std::size_t longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if (c != '\r') {
            ++current;
        }
    }
    // The last line has no line break after it to trigger the comparison above.
    longest = std::max(longest, current);
    return {static_cast<float>(longest) * font.size * 10.0f, static_cast<float>(lines) * font.size * 25.0f};
}

// Callers fill in the remaining fields through the returned reference at once, before another
// operation is added to ops.
PrintOp& RecordingPrinter::record(std::string op)
{
    if (!fail_on.empty() && fail_on == op) {
        // Cleared before the throw, so the failure happens once and a retry of the same operation
        // succeeds. The failed operation is not logged.
        fail_on.clear();
        throw RaisedError(error_numbers::printer_error, "Printer error");
    }
    PrintOp& o = ops.emplace_back();
    o.op = std::move(op);
    o.color = ForeColor;
    o.width = DrawWidth;
    o.style = DrawStyle;
    return o;
}

void RecordingPrinter::select_printer(const std::string& name)
{
    // Recorded before the name changes, so a planned failure leaves the old printer current. The
    // orientation and colour mode setters keep the same order.
    record("select").text = name;
    device_name = name;
}

void RecordingPrinter::set_Orientation(std::int16_t value)
{
    record("orientation").value = value;
    orientation = value;
}

void RecordingPrinter::set_ColorMode(std::int16_t value)
{
    record("color_mode").value = value;
    color_mode = value;
}

std::int32_t RecordingPrinter::printable_width_px()
{
    // The stored sizes are those of the portrait page. Landscape swaps them; any other value
    // counts as portrait.
    return orientation == orientations::landscape ? portrait_height_px : portrait_width_px;
}

std::int32_t RecordingPrinter::printable_height_px()
{
    return orientation == orientations::landscape ? portrait_width_px : portrait_height_px;
}

SizePx RecordingPrinter::device_text_size(const std::string& text)
{
    const SizeTwips twips = measure_text_fixed(text, Font{FontName, FontSize});
    // From twips to pixels: 720 twips at 600 dots per inch are 300 pixels.
    return {twips.width * dpi / 1440, twips.height * dpi / 1440};
}

void RecordingPrinter::device_line(float x1, float y1, float x2, float y2)
{
    PrintOp& o = record("line");
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
}

void RecordingPrinter::device_box(float x1, float y1, float x2, float y2)
{
    PrintOp& o = record("box");
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    // An unfilled box leaves fill as it was created, which tells it from a filled one.
    if (FillStyle == fill_styles::solid) o.fill = FillColor;
}

void RecordingPrinter::device_point(float x, float y)
{
    PrintOp& o = record("point");
    // Both ends are the same, so a point reads like a line of no length.
    o.x1 = o.x2 = x;
    o.y1 = o.y2 = y;
}

void RecordingPrinter::device_text(float x, float y, const std::string& text)
{
    PrintOp& o = record("text");
    o.x1 = x, o.y1 = y;
    o.text = text;
    o.font_name = FontName;
    o.font_size = FontSize;
    // Taken from the background mode, so a change through set_background_mode shows here as well.
    o.opaque = !FontTransparent();
}

void RecordingPrinter::device_picture(const std::string& resource, double x, double y, double width, double height, bool keep_aspect)
{
    PrintOp& o = record("picture");
    o.x1 = static_cast<float>(x), o.y1 = static_cast<float>(y);
    // For a picture x2 and y2 hold its width and height, not the opposite corner as for a line or
    // box. All four are device pixels, while the other operations are logged in user scale.
    o.x2 = static_cast<float>(width), o.y2 = static_cast<float>(height);
    o.text = resource;
    o.keep_aspect = keep_aspect;
}

void RecordingPrinter::device_new_page() { record("new_page"); }
void RecordingPrinter::device_end_doc() { record("end_doc"); }

int RecordingPrinter::count(const std::string& op) const
{
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const PrintOp& o) { return o.op == op; }));
}

// Nested as documents, pages, operations. The log text, new_page, line, end_doc gives one document
// of two pages, with the text on the first and the line on the second. Settings such as "select"
// are skipped and start no page, and operations after the last end_doc are left out.
std::vector<std::vector<std::vector<PrintOp>>> RecordingPrinter::documents() const
{
    static const std::set<std::string> drawing{"line", "box", "point", "text", "picture"};
    std::vector<std::vector<std::vector<PrintOp>>> out;
    std::vector<std::vector<PrintOp>> document;
    for (const PrintOp& o : ops) {
        if (o.op == "end_doc") {
            out.push_back(std::move(document));
            // A vector that was moved from has no promised content, so it is emptied before the
            // next document.
            document.clear();
        } else if (o.op == "new_page") {
            // A new_page before any drawing leaves a blank first page, so the document then has
            // two.
            if (document.empty()) document.emplace_back();
            document.emplace_back();
        } else if (drawing.count(o.op)) {
            if (document.empty()) document.emplace_back();
            document.back().push_back(o);
        }
    }
    return out;
}

ScriptedDesktop::ScriptedDesktop()
{
    app.title = "Program";
}

MsgResult ScriptedDesktop::message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title)
{
    boxes.push_back({BoxRecord::Kind::message, text, title, icon, buttons, {}});
    // With no answer queued the result is ok, whatever buttons were asked for.
    if (message_answers.empty()) return MsgResult::ok;
    const MsgResult answer = message_answers.front();
    message_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDesktop::input_box(const std::string& prompt, const std::string& title,
                                                      const std::string& default_text)
{
    boxes.push_back({BoxRecord::Kind::input, prompt, title, MsgIcon::none, MsgButtons::ok_cancel, default_text});
    // With no answer queued the caller gets no text, not the default text.
    if (input_answers.empty()) return std::nullopt;
    auto answer = input_answers.front();
    input_answers.pop_front();
    return answer;
}

void ScriptedDesktop::show_form(Form&) {}
void ScriptedDesktop::hide_form(Form&) {}

void ScriptedDesktop::run_modal(Form& form)
{
    modal_forms.push_back(form.name());
    if (!modal_actions.empty()) {
        // Taken off the queue before it runs, so a modal form opened from inside the action gets
        // the next one.
        auto action = std::move(modal_actions.front());
        modal_actions.pop_front();
        action(form);
    }
    // A modal form that the script left open is closed as the user would close it.
    if (form.Visible()) {
        // When a handler cancels the close, the form is hidden instead, so it does not stay
        // visible after its modal run.
        if (!form.user_close()) form.hide();
    }
}

void ScriptedDesktop::show_without_activating(Form&) {}

void ScriptedDesktop::set_topmost(Form& form, bool topmost)
{
    topmost_log.push_back(form.name() + (topmost ? " topmost" : " not topmost"));
}

void ScriptedDesktop::bring_to_front(Form&) {}

std::optional<FileDialogResult> ScriptedDesktop::file_dialog(const FileDialogRequest& request)
{
    // Logged before the queue is looked at, so a dialog that gets no answer is on record too;
    // print_dialog does the same.
    file_requests.push_back(request);
    if (file_answers.empty()) return std::nullopt;
    auto answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

std::optional<PrintDialogResult> ScriptedDesktop::print_dialog(const PrintDialogRequest& request)
{
    print_requests.push_back(request);
    if (print_answers.empty()) return std::nullopt;
    auto answer = print_answers.front();
    print_answers.pop_front();
    return answer;
}

std::string ScriptedDesktop::profile_string(const std::string& section, const std::string& key, const std::string& default_value)
{
    // Section and key form one lookup key, as in "Print|Copies", and write_profile_string must
    // join them the same way. A stored empty value is returned as it is, not replaced by the
    // default.
    auto it = profile.find(section + "|" + key);
    return it == profile.end() ? default_value : it->second;
}

bool ScriptedDesktop::write_profile_string(const std::string& section, const std::string& key, const std::string& value)
{
    // A read-only profile reports failure and keeps its old value.
    if (profile_read_only) return false;
    profile[section + "|" + key] = value;
    return true;
}

void ScriptedDesktop::set_mouse_pointer(MousePointer pointer)
{
    mouse_pointer = pointer;
    // The log keeps repeats, so setting the same pointer twice adds two entries.
    pointer_log.push_back(pointer);
}

SizeTwips ScriptedDesktop::measure_text(const std::string& text, const Font& font) { return measure_text_fixed(text, font); }

// Message and input boxes share one log; this copies out the messages in the order they were
// shown.
std::vector<BoxRecord> ScriptedDesktop::messages() const
{
    std::vector<BoxRecord> out;
    for (const auto& b : boxes)
        if (b.kind == BoxRecord::Kind::message) out.push_back(b);
    return out;
}

}  // namespace lumetra
