#pragma once

#include <cstdint>
#include <string>

#include "platform/desktop.h"

namespace lumetra {

// The three names of a printer as the print dialog hands them over: driver,
// device and output port, each ended by a NUL in one buffer of 255 characters.
struct DeviceNames {
    static constexpr std::size_t buffer_size = 255;
    std::int16_t driver_offset = 0, device_offset = 0, output_offset = 0;
    std::string buffer = std::string(buffer_size, '\0');
};
struct PrinterNames {
    std::string driver, device, port;
    friend bool operator==(const PrinterNames&, const PrinterNames&) = default;
};
// The offsets count from the start of the record, whose fields take 8 characters.
DeviceNames make_device_names(const PrinterNames& names);
// The names in their order in the buffer; a name the buffer does not reach keeps its value.
void split_device_names(const std::string& buffer, PrinterNames& names);

// The program's print dialog: set the flags and page limits, ShowPrinter, then read
// the copies and the printer chosen. Every failure of ShowPrinter is raised as a
// RaisedError; a cancel is error -2147189504 "Print Dialog cancelled.".
class CPrintDialog {
public:
    static constexpr std::int32_t cancelled = -2147189504;  // 0x80047D00
    static constexpr const char* cancelled_text = "Print Dialog cancelled.";

    // Starts from the current printer: its names and orientation.
    explicit CPrintDialog(Desktop& desktop);

    void set_Collate(std::int16_t value);
    std::int16_t Collate() const;
    void set_Copies(std::int16_t value);
    std::int16_t Copies() const;
    void set_Flags(std::int32_t value) { flags_ = value; }
    void set_FromPage(std::int16_t value) { from_page_ = value; }
    std::int16_t FromPage() const;
    std::int32_t hwnd() const { return owner_; }
    void set_hwnd(std::int32_t value) { owner_ = value; }
    void set_MaxPages(std::int16_t value) { max_page_ = value; }
    void set_MinPages(std::int16_t value) { min_page_ = value; }
    // Held in 16 bits: a value outside them fails with the overflow error and changes nothing.
    void set_Orientation(std::int32_t value);
    std::int32_t Orientation() const { return dm_orientation_; }
    void set_PaperSize(std::int32_t value);
    std::int32_t PaperSize() const { return dm_paper_size_; }
    std::int16_t PrintAllPages() const { return 0; }
    const std::string& PrinterDriver() const { return names_.driver; }
    const std::string& PrinterName() const { return names_.device; }
    const std::string& PrinterPort() const { return names_.port; }
    // True when the dialog's Selection was chosen.
    std::int16_t PrintSelection() const;
    void ShowPrinter();
    void set_ToPage(std::int16_t value) { to_page_ = value; }
    std::int16_t ToPage() const;

private:
    Desktop* desktop_;
    // The printer's settings the dialog starts with and gives back.
    std::int16_t dm_orientation_ = 0, dm_paper_size_ = 0, dm_copies_ = 0, dm_collate_ = 0;
    // The dialog's own fields.
    std::int32_t owner_ = 0;
    std::int32_t flags_ = 0;
    std::int16_t from_page_ = 0, to_page_ = 0, min_page_ = 0, max_page_ = 0, copies_ = 0;
    DeviceNames dev_names_;
    PrinterNames names_;
};

}  // namespace lumetra
