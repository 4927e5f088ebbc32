/*
 * Opens and saves projects through the installation window's file dialog, and sets up the one-page
 * project. Opening decodes the whole file before it replaces the pages, trailer and page count in
 * the shared state; saving encodes those same three before it touches the disk. The dialog's
 * FileName carries the current name between commands, and a plain save reuses it without asking. A
 * dialog closed without naming a file counts as success, so callers show their error boxes only
 * for real failures.
 */
#include "project/project_file.h"

#include <cerrno>
#include <span>
#include <string>

#include "app/common.h"
#include "app/program.h"
#include "installation/throw_form.h"
#include "platform/basic.h"
#include "platform/file_service.h"
#include "project/project_codec.h"

namespace lumetra {

namespace {

constexpr const char* lmt_pattern = "*.lmt";

// Matches the pattern all in lower or all in upper case, and no mixture of the two.
bool is_bare_pattern(const std::string& name) { return name == "*.lmt" || name == "*.LMT"; }

bool names_no_file(const std::string& name) { return trim_blanks(name).empty() || is_bare_pattern(name); }

// The file dialog over "*.lmt". False when no file was named: cancelled (the name
// then cleared) or left at the bare pattern.
bool file_named(CommonDialog& dialog, std::int32_t flags, DialogAction action)
{
    dialog.Flags = flags;
    // The pattern stands in as the name, so finding it still there afterwards means that no file
    // was picked.
    dialog.FileName = lmt_pattern;
    dialog.Filter = lmt_pattern;
    if (dialog.show(action) == cancel_error_number) {
        dialog.FileName = "";
        return false;
    }
    return !is_bare_pattern(dialog.FileName);
}

// The error report of Open and Save: the file, the error's number and its text.
bool report_failure(Program& program, const char* first_words, const std::string& file_name, const FileError& error)
{
    warn_box(program, std::string(first_words) + file_name + "\rError code: " + std::to_string(error.number) + "\r" +
                          error.description);
    // Always false, so that a save can report and fail in one return statement.
    return false;
}

// Failures found in the content rather than by the file system, given the same form so that
// report_failure can show either kind.
const FileError damaged_file{EINVAL, "The file is damaged or not a project file."};
const FileError text_too_long{ERANGE, "Overflow: a text of the project is longer than 32767 characters."};

}  // namespace

bool open_project(Program& program)
{
    Throw& window = program.throw_form();
    SharedState& s = program.state;
    CommonDialog& dialog = window.CMDialog1;
    // Copied before the dialog overwrites them. A failed open puts them back, so the next plain
    // save still goes to the project that is in memory.
    const std::string name_before = dialog.FileName, title_before = dialog.FileTitle;

    constexpr std::int32_t open_flags =
        file_dialog_flags::file_must_exist | file_dialog_flags::path_must_exist | file_dialog_flags::hide_read_only;
    if (!file_named(dialog, open_flags, DialogAction::open)) return true;

    // The whole file is read and checked before the project changes.
    const FileContent file = read_whole_file(dialog.FileName);
    std::optional<ProjectFile> project;
    if (!file.error) project = decode_project(file.bytes);
    if (!project) {
        report_failure(program, "Unable to open project to filename: ", dialog.FileName,
                       file.error ? *file.error : damaged_file);
        dialog.FileName = name_before;
        dialog.FileTitle = title_before;
        return false;
    }

    window.Caption = dialog.FileTitle;
    program.desktop().project_file = dialog.FileName;
    // Must come before the move below, because page_count() is worked out from the size of the
    // vector being moved away.
    s.page_count = project->page_count();
    s.pages = std::move(project->pages);
    s.project_trailer = std::move(project->trailer);
    s.current_page = 1;
    // Element 1 is sure to exist, as decode_project refuses a count below 1.
    s.sxga_choice = s.pages[1].sxga_choice;
    window.txtPageNum(1).set_text(std::to_string(s.page_count));
    // Shows page 1 and puts the bar back to 1.
    window.HScroll1.set_value(max_pages);
    return true;
}

void start_one_page_project(SharedState& s)
{
    s.expert_mode = flag_false;
    s.page_count = 1;
    s.current_page = 1;
    // Two elements: the unused element 0 and an empty page 1. Pages of the earlier project are
    // dropped.
    s.pages.assign(2, PageRecord{});
    s.screen_height = 60;
    s.screen_width = start_screen_width;
    s.screen_diagonal = 120;
    s.aspect_ratio = start_aspect_ratio;
}

void open_project_command(Program& program)
{
    // A file that fails to open brings up two boxes, the detailed report from open_project and
    // then this one.
    if (!open_project(program))
        program.desktop().message_box("Unable to open file.", MsgButtons::ok, MsgIcon::exclamation, "File Open");
}

// Writes what s.pages holds, so the menu handlers call store_page() first to bring the page on
// screen into it.
bool Throw::save_project(SaveMode mode)
{
    const SharedState& s = program_.state;
    CommonDialog& dialog = CMDialog1;
    if (mode == save_as || names_no_file(dialog.FileName)) {
        dialog.CancelError = true;
        constexpr std::int32_t save_flags =
            file_dialog_flags::overwrite_prompt | file_dialog_flags::path_must_exist | file_dialog_flags::hide_read_only;
        if (!file_named(dialog, save_flags, DialogAction::save)) return true;
    }

    // Encoded whole first, then written beside the old file and renamed over it.
    const auto pages = std::span(s.pages).subspan(1, static_cast<std::size_t>(s.page_count));
    // The span skips element 0 and ends at page_count, so s.pages must hold at least page_count +
    // 1 elements. With 3 pages, elements 1 to 3 are written.
    const std::optional<std::string> bytes = encode_project(pages, s.project_trailer);
    if (!bytes) return report_failure(program_, "Unable to save project to filename: ", dialog.FileName, text_too_long);
    if (const auto error = write_file_atomically(dialog.FileName, *bytes))
        return report_failure(program_, "Unable to save project to filename: ", dialog.FileName, *error);
    // Reached only after the write succeeded, so a failed save leaves the caption and the
    // desktop's project file as they were.
    Caption = dialog.FileTitle;
    desktop().project_file = dialog.FileName;
    return true;
}

}  // namespace lumetra
