#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/desktop.h"

class QPaintDevice;
class QWidget;

namespace lumetra {

// The system's printing as the program uses it: one printer or PDF file to draw
// on, the installed printers and the print dialog. It lives in a module of its own
// that the program loads when it first prints; until then none of it is in memory.
// The module holds nothing but this class over Qt's printing.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual QStringList installed_printers() const = 0;
    virtual QString default_printer() const = 0;

    virtual bool prints_to_pdf() const = 0;
    virtual void print_to_pdf(int dots_per_inch) = 0;
    virtual void print_to(const QString& printer) = 0;
    virtual void set_output_file(const QString& path) = 0;
    virtual QString printer_name() const = 0;
    virtual QString make_and_model() const = 0;
    virtual QString location() const = 0;
    virtual bool landscape() const = 0;
    virtual void set_landscape(bool landscape) = 0;
    virtual bool grayscale() const = 0;
    virtual void set_grayscale(bool grayscale) = 0;
    virtual int resolution() const = 0;
    virtual QSizeF paint_size_px() const = 0;
    // What a painter draws the document on; false from new_page: the printer failed.
    virtual QPaintDevice* paint_device() = 0;
    virtual bool new_page() = 0;

    struct Choice {
        PrintDialogResult result;
        // Printing to the file `pdf_file` rather than to a printer.
        bool to_file = false;
        QString pdf_file;
    };
    // The print dialog, on a printer of its own, preselecting `printer` (empty:
    // printing to `pdf_file`). Nothing: cancelled.
    virtual std::optional<Choice> choose(const PrintDialogRequest& request, const QString& printer, const QString& pdf_file,
                                         QWidget* parent) = 0;
};

// Loads the printing module on the first call. Null when it cannot be loaded (a
// warning gives the reason).
std::unique_ptr<PrintDevice> make_print_device();

// The module's one entry point: extern "C" PrintDevice* lumetra_make_print_device().
inline constexpr const char* print_device_entry = "lumetra_make_print_device";

}  // namespace lumetra
