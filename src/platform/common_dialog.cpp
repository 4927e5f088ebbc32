/*
 * Shows the desktop's file dialog from the control's own properties and writes a confirmed choice
 * back into them.
 */
#include "platform/common_dialog.h"

#include "platform/desktop.h"

namespace lumetra {

std::int32_t CommonDialog::show(DialogAction action)
{
    FileDialogRequest request;
    request.save = action == DialogAction::save;
    request.filter = Filter;
    request.file_name = FileName;
    request.flags = Flags;
    const auto chosen = desktop_->file_dialog(request);
    if (!chosen) return CancelError ? cancel_error_number : 0;
    // The chosen path also becomes the next dialog's starting name.
    FileName = chosen->path;
    FileTitle = chosen->file_title;
    return 0;
}

}  // namespace lumetra
