#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/desktop.h"

namespace lumetra {

// One control of a window copied onto the printer, in the window's own twips (the
// caller has set the scale). What each sets on the printer stays set.

// The label's Caption centred on the middle of a dimension line (across, on its X1).
void print_dimension_label(Printer& printer, const Label& label, const Line& line);
// The control as a box at (Left + dx, Top + dy): white with its text centred for a
// label, text box or list, grey with the caption near the top for a frame, grey and
// empty for anything else. An empty text takes the control's own.
void print_control_box(Printer& printer, const Control& control, std::int16_t dx, std::int16_t dy, std::string text);
void print_label(Printer& printer, const Label& label, float dx, float dy);
void print_line(Printer& printer, const Line& line);

// The default-printer entry after the fax-modem rule: an entry (read as at most 255
// characters) that names a "faxmodem" in any letter case loses its last character;
// nullopt: the entry stays as it is.
std::optional<std::string> restored_default_printer_entry(std::string_view entry);
// Applies the rule to the desktop's own default-printer entry; a failed write is reported.
void restore_default_printer(Desktop& desktop);

}  // namespace lumetra
