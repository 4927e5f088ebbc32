#include "platform/scripted_desktop.h"

#include <algorithm>

#include "platform/form.h"

namespace lumetra {

SizeTwips measure_text_fixed(const std::string& text, const Font& font)
{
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
    longest = std::max(longest, current);
    return {static_cast<float>(longest) * font.size * 10.0f, static_cast<float>(lines) * font.size * 25.0f};
}

void RecordingPrinter::set_landscape(bool landscape) { ops.push_back({"landscape", {landscape ? 1.0 : 0.0}, {}}); }
void RecordingPrinter::set_monochrome(bool monochrome) { ops.push_back({"monochrome", {monochrome ? 1.0 : 0.0}, {}}); }
void RecordingPrinter::set_scale(float left, float top, float width, float height)
{
    ops.push_back({"scale", {left, top, width, height}, {}});
}
void RecordingPrinter::line(float x1, float y1, float x2, float y2, Color color, int width_px, LineStyle style)
{
    ops.push_back({"line", {x1, y1, x2, y2, static_cast<double>(color), static_cast<double>(width_px), static_cast<double>(style)}, {}});
}
void RecordingPrinter::box(float x1, float y1, float x2, float y2, Color color, bool filled)
{
    ops.push_back({"box", {x1, y1, x2, y2, static_cast<double>(color), filled ? 1.0 : 0.0}, {}});
}
void RecordingPrinter::text(float x, float y, const std::string& text, const Font& font, Color color, bool transparent)
{
    ops.push_back({"text", {x, y, font.size, font.bold ? 1.0 : 0.0, static_cast<double>(color), transparent ? 1.0 : 0.0}, text});
}
void RecordingPrinter::picture(const std::string& resource, float x, float y, float width, float height)
{
    ops.push_back({"picture", {x, y, width, height}, resource});
}
SizeTwips RecordingPrinter::measure_text(const std::string& text, const Font& font) { return measure_text_fixed(text, font); }
void RecordingPrinter::new_page() { ops.push_back({"new_page", {}, {}}); }
void RecordingPrinter::end_doc() { ops.push_back({"end_doc", {}, {}}); }
void RecordingPrinter::kill_doc() { ops.push_back({"kill_doc", {}, {}}); }

int RecordingPrinter::count(const std::string& op) const
{
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const PrintOp& o) { return o.op == op; }));
}

ScriptedDesktop::ScriptedDesktop()
{
    app.title = "Program";
}

MsgResult ScriptedDesktop::message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title)
{
    boxes.push_back({BoxRecord::Kind::message, text, title, icon, buttons, {}});
    if (message_answers.empty()) return MsgResult::ok;
    const MsgResult answer = message_answers.front();
    message_answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDesktop::input_box(const std::string& prompt, const std::string& title,
                                                      const std::string& default_text)
{
    boxes.push_back({BoxRecord::Kind::input, prompt, title, MsgIcon::none, MsgButtons::ok_cancel, default_text});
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
        auto action = std::move(modal_actions.front());
        modal_actions.pop_front();
        action(form);
    }
    // A modal form that the script left open is closed as the user would close it.
    if (form.Visible()) {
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
    auto it = profile.find(section + "|" + key);
    return it == profile.end() ? default_value : it->second;
}

void ScriptedDesktop::write_profile_string(const std::string& section, const std::string& key, const std::string& value)
{
    profile[section + "|" + key] = value;
}

void ScriptedDesktop::set_mouse_pointer(MousePointer pointer)
{
    mouse_pointer = pointer;
    pointer_log.push_back(pointer);
}

SizeTwips ScriptedDesktop::measure_text(const std::string& text, const Font& font) { return measure_text_fixed(text, font); }

std::vector<BoxRecord> ScriptedDesktop::messages() const
{
    std::vector<BoxRecord> out;
    for (const auto& b : boxes)
        if (b.kind == BoxRecord::Kind::message) out.push_back(b);
    return out;
}

}  // namespace lumetra
