/*
 * Carries the printing choices between the program and the desktop's print dialog. The constructor
 * loads the current printer, the setters adjust the fields, and ShowPrinter turns them into one
 * request and stores the answer for the getters. Printer names travel packed in a single buffer,
 * with one function to pack them and one to split them again. The flags decide which fields some
 * getters report, and the answer's flags replace those that were set.
 */
#include "printing/print_dialog.h"

#include <algorithm>

#include "platform/basic.h"
#include "platform/error.h"

namespace lumetra {

namespace {
constexpr std::int16_t names_start = 8;

// Saturates where to_int16_checked would fail: an answer of 40000 becomes 32767.
std::int16_t clamp_to_int16(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}
}  // namespace

DeviceNames make_device_names(const PrinterNames& names)
{
    DeviceNames out;
    out.driver_offset = names_start;
    // Each offset skips the name before it and its NUL: driver "recorder" and device "Recording
    // Printer" give 8, 17 and 35.
    out.device_offset = to_int16_checked(out.driver_offset + 1.0 + static_cast<double>(names.driver.size()));
    out.output_offset = to_int16_checked(out.device_offset + 1.0 + static_cast<double>(names.device.size()));
    std::string packed = names.driver + '\0' + names.device + '\0' + names.port + '\0';
    // Pads short names with NULs and cuts long ones, so the buffer has one length for every
    // printer.
    packed.resize(DeviceNames::buffer_size, '\0');
    out.buffer = packed;
    return out;
}

void split_device_names(const std::string& buffer, PrinterNames& names)
{
    std::string* pieces[] = {&names.driver, &names.device, &names.port};
    std::string s = buffer;
    for (int i = 0;; ++i) {
        const std::size_t nul = s.find('\0');
        // With no further NUL the rest is the last name: "a", NUL, "b" sets driver and device and
        // leaves the port alone.
        if (nul == std::string::npos) {
            if (i <= 2) *pieces[i] = trim_blanks(s);
            return;
        }
        if (i > 2) return;
        *pieces[i] = s.substr(0, nul);
        s = s.substr(nul + 1);
    }
}

CPrintDialog::CPrintDialog(Desktop& desktop) : desktop_(&desktop)
{
    Printer& printer = desktop.printer();
    set_Orientation(printer.Orientation());
    min_page_ = 1;
    max_page_ = 100;
    names_ = {printer.DriverName(), printer.DeviceName(), printer.Port()};
    dev_names_ = make_device_names(names_);
}

void CPrintDialog::set_Collate(std::int16_t value)
{
    dm_collate_ = value != 0 ? 1 : 0;
}

std::int16_t CPrintDialog::Collate() const { return dm_collate_ == 1 ? -1 : 0; }

void CPrintDialog::set_Copies(std::int16_t value)
{
    dm_copies_ = value;
}

// Under the flag the count is in the printer's settings, since ShowPrinter then leaves 1 in the
// dialog's own field.
std::int16_t CPrintDialog::Copies() const
{
    return (flags_ & print_dialog_flags::use_dev_mode_copies_and_collate) ? dm_copies_ : copies_;
}

std::int16_t CPrintDialog::FromPage() const { return (flags_ & print_dialog_flags::page_nums) ? from_page_ : 0; }
std::int16_t CPrintDialog::ToPage() const { return (flags_ & print_dialog_flags::page_nums) ? to_page_ : 0; }
std::int16_t CPrintDialog::PrintSelection() const { return (flags_ & print_dialog_flags::selection) ? -1 : 0; }

void CPrintDialog::set_Orientation(std::int32_t value)
{
    dm_orientation_ = to_int16_checked(value);
}

void CPrintDialog::set_PaperSize(std::int32_t value)
{
    dm_paper_size_ = to_int16_checked(value);
}

void CPrintDialog::ShowPrinter()
{
    PrintDialogRequest request;
    request.flags = flags_;
    request.copies = (flags_ & print_dialog_flags::use_dev_mode_copies_and_collate) && dm_copies_ > 0 ? dm_copies_ : std::max<int>(1, copies_);
    request.from_page = from_page_;
    request.to_page = to_page_;
    request.min_page = min_page_;
    request.max_page = max_page_;
    PrinterNames handed = names_;
    split_device_names(dev_names_.buffer, handed);
    request.printer_name = handed.device;
    request.driver_name = handed.driver;
    request.port = handed.port;
    request.orientation = dm_orientation_;

    const std::optional<PrintDialogResult> answer = desktop_->print_dialog(request);
    // Both throws come before the first assignment, so a cancelled or failed dialog leaves the
    // object as it was.
    if (!answer) throw RaisedError(cancelled, cancelled_text);
    if (answer->error != 0) throw RaisedError(answer->error, "");

    // Stored first, because the choice for copies_ below tests the answer's flags, not the
    // requested ones.
    flags_ = answer->flags;
    from_page_ = clamp_to_int16(answer->from_page);
    to_page_ = clamp_to_int16(answer->to_page);
    const std::int16_t copies = clamp_to_int16(answer->copies);
    // Copies the device makes itself are in the printer's settings; the dialog's own count is then 1.
    copies_ = (flags_ & print_dialog_flags::use_dev_mode_copies_and_collate) ? 1 : copies;
    dev_names_ = make_device_names({answer->driver_name, answer->printer_name, answer->port});
    split_device_names(dev_names_.buffer, names_);
    dm_copies_ = copies;
    dm_collate_ = answer->collate ? 1 : 0;
    // A zero orientation or paper size in the answer keeps the earlier value.
    if (answer->orientation != 0) dm_orientation_ = answer->orientation;
    if (answer->paper_size != 0) dm_paper_size_ = answer->paper_size;
}

}  // namespace lumetra
