#pragma once

#include <cstdint>
#include <string>

namespace lumetra {

class Desktop;

// The error a cancelled dialog raises while CancelError is on.
inline constexpr std::int32_t cancel_error_number = 32755;

enum class DialogAction : std::int16_t { open = 1, save = 2 };

// The common file dialog control of a window: one instance that keeps its
// properties between the Open and the Save dialogs it shows.
class CommonDialog {
public:
    explicit CommonDialog(Desktop& desktop) : desktop_(&desktop) {}

    std::int32_t Flags = 0;
    std::string FileName;
    std::string FileTitle;
    std::string Filter;
    bool CancelError = false;

    // Shows the dialog and returns when it is closed. OK leaves the chosen path in
    // FileName and its name in FileTitle. A cancel leaves both as they were and
    // returns cancel_error_number while CancelError is on; otherwise 0.
    std::int32_t show(DialogAction action);

private:
    Desktop* desktop_;
};

}  // namespace lumetra
