#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "platform/control.h"
#include "platform/printer.h"

namespace lumetra {

class Form;

enum class MsgButtons : std::int16_t { ok = 0, ok_cancel = 1, abort_retry_ignore = 2, yes_no_cancel = 3, yes_no = 4, retry_cancel = 5 };
enum class MsgIcon : std::int16_t { none = 0, critical = 16, question = 32, exclamation = 48, information = 64 };
enum class MsgResult : std::int16_t { ok = 1, cancel = 2, abort = 3, retry = 4, ignore = 5, yes = 6, no = 7 };

enum class MousePointer : std::int16_t { normal = 0, arrow = 1, hourglass = 11 };

struct PointPx {
    int x = 0, y = 0;
};
struct SizeTwips {
    float width = 0, height = 0;
};

// Flags of the open and save dialogs.
namespace file_dialog_flags {
inline constexpr std::int32_t read_only = 0x1;
inline constexpr std::int32_t overwrite_prompt = 0x2;
inline constexpr std::int32_t hide_read_only = 0x4;
inline constexpr std::int32_t path_must_exist = 0x800;
inline constexpr std::int32_t file_must_exist = 0x1000;
}  // namespace file_dialog_flags

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;     // "Project files (*.lmt)|*.lmt"
    std::string file_name;  // the name the dialog starts with
    std::string default_ext;
    std::int32_t flags = 0;
};
struct FileDialogResult {
    std::string path;
    std::string file_title;  // the file's name without its folder
};

// Flags of the print dialog.
namespace print_dialog_flags {
inline constexpr std::int32_t selection = 0x1;
inline constexpr std::int32_t page_nums = 0x2;
inline constexpr std::int32_t no_selection = 0x4;
inline constexpr std::int32_t no_page_nums = 0x8;
inline constexpr std::int32_t collate = 0x10;
inline constexpr std::int32_t use_dev_mode_copies_and_collate = 0x40000;
inline constexpr std::int32_t hide_print_to_file = 0x100000;
}  // namespace print_dialog_flags

// What the print dialog starts with, and what it gives back when confirmed.
struct PrintDialogRequest {
    std::int32_t flags = 0;
    int copies = 1;
    int from_page = 0, to_page = 0, min_page = 0, max_page = 0;
    // The printer it preselects.
    std::string printer_name, driver_name, port;
    std::int16_t orientation = 0;
};
struct PrintDialogResult {
    // Non-zero: the dialog failed with this code of its own.
    std::int32_t error = 0;
    std::string printer_name;
    std::string driver_name;
    std::string port;
    int copies = 1;
    bool collate = false;
    int from_page = 0, to_page = 0;
    std::int32_t flags = 0;
    std::int16_t orientation = 0;
    std::int16_t paper_size = 0;
};

// The program's name, version and command line, as the platform hands them over.
struct AppInfo {
    std::string title;
    int major = 0, minor = 0, revision = 0;
    std::string help_file;
    std::string command_line;
};

// Everything outside a form: boxes, dialogs, the printer, the screen, the mouse and
// the running copies of the program.
class Desktop {
public:
    virtual ~Desktop() = default;

    AppInfo app;
    // The project's file once opened or saved, which the PDF printed to is named after;
    // empty while the project has none.
    std::string project_file;

    virtual MsgResult message_box(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) = 0;
    // nullopt: cancelled.
    virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& title, const std::string& default_text) = 0;

    virtual void show_form(Form& form) = 0;
    virtual void hide_form(Form& form) = 0;
    // Runs until the form is hidden or unloaded.
    virtual void run_modal(Form& form) = 0;
    virtual void show_without_activating(Form& form) = 0;
    virtual void set_topmost(Form& form, bool topmost) = 0;
    virtual void bring_to_front(Form& form) = 0;
    // Gives the keyboard focus to a control of a shown form.
    virtual void set_focus(Control& control) = 0;

    virtual std::optional<FileDialogResult> file_dialog(const FileDialogRequest& request) = 0;
    // nullopt: cancelled.
    virtual std::optional<PrintDialogResult> print_dialog(const PrintDialogRequest& request) = 0;
    // The current printer.
    virtual Printer& printer() = 0;
    // The installed printers' device names, in the platform's order.
    virtual std::vector<std::string> printer_names() = 0;
    // The program's own profile entries (the default printer lives in section
    // "windows", key "device"); nothing outside the program is read or written.
    virtual std::string profile_string(const std::string& section, const std::string& key, const std::string& default_value) = 0;
    // False when the entry could not be written.
    virtual bool write_profile_string(const std::string& section, const std::string& key, const std::string& value) = 0;

    virtual SizeTwips screen_size() = 0;
    virtual float twips_per_pixel_x() = 0;
    virtual float twips_per_pixel_y() = 0;
    virtual PointPx cursor_position() = 0;
    virtual void set_mouse_pointer(MousePointer pointer) = 0;
    virtual SizeTwips measure_text(const std::string& text, const Font& font) = 0;

    // One pass over pending events, user input excluded.
    virtual void do_events() = 0;

    // Another copy of the program is running; hand_over brings its window forward.
    virtual bool previous_instance() = 0;
    virtual void hand_over_to_previous_instance() = 0;

    virtual Date today() = 0;
    // The program ends; the event loop stops.
    virtual void quit() = 0;
};

// Ends the program at once: no further step of any handler runs.
[[noreturn]] void end_program(Desktop& desktop);

}  // namespace lumetra
