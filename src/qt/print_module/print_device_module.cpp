// The printing module: Qt's printers and print dialog behind PrintDevice. It uses
// no code of the program's own, so that it loads on its own.
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "qt/print_device.h"

namespace lumetra {

namespace {

// Carries out PrintDevice on one QPrinter, printer_, which keeps the format, page layout, colour
// mode and resolution between calls. The setters change it, the getters read it back, and a
// painter draws on it through paint_device(). Only choose() works on another printer.
class QtPrintDevice final : public PrintDevice {
public:
    QtPrintDevice() : printer_(QPrinter::HighResolution) { printer_.setCreator(QStringLiteral("Lumetra")); }

    QStringList installed_printers() const override { return QPrinterInfo::availablePrinterNames(); }
    QString default_printer() const override { return QPrinterInfo::defaultPrinterName(); }

    bool prints_to_pdf() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
    void print_to_pdf(int dots_per_inch) override
    {
        // Qt wants the resolution set before a painter begins on the printer, so this has to come
        // ahead of the drawing.
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setResolution(dots_per_inch);
    }
    void print_to(const QString& printer) override
    {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        // Qt takes an empty name as a switch back to PDF, and a name it does not know leaves the
        // printer as it was.
        printer_.setPrinterName(printer);
    }
    // Qt also picks the format by the path: one ending in ".pdf" switches to PDF and an empty one
    // back to the native format, so prints_to_pdf() can change here.
    void set_output_file(const QString& path) override { printer_.setOutputFileName(path); }
    QString printer_name() const override { return printer_.printerName(); }
    QString make_and_model() const override { return QPrinterInfo(printer_).makeAndModel(); }
    QString location() const override { return QPrinterInfo(printer_).location(); }
    bool landscape() const override { return printer_.pageLayout().orientation() == QPageLayout::Landscape; }
    void set_landscape(bool landscape) override
    {
        printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    bool grayscale() const override { return printer_.colorMode() == QPrinter::GrayScale; }
    void set_grayscale(bool grayscale) override { printer_.setColorMode(grayscale ? QPrinter::GrayScale : QPrinter::Color); }
    int resolution() const override { return printer_.resolution(); }
    // The area inside the margins, in the current orientation and resolution: 8.5 by 11 inches
    // with half-inch margins at 600 dpi gives 4500 by 6000.
    QSizeF paint_size_px() const override { return printer_.pageLayout().paintRectPixels(printer_.resolution()).size(); }
    // Still owned by this object: the pointer is good only as long as the device lives.
    QPaintDevice* paint_device() override { return &printer_; }
    // Also false when no painter is active on the printer.
    bool new_page() override { return printer_.newPage(); }

    std::optional<Choice> choose(const PrintDialogRequest& request, const QString& printer, const QString& pdf_file,
                                 QWidget* parent) override;

private:
    QPrinter printer_;
};

std::optional<PrintDevice::Choice> QtPrintDevice::choose(const PrintDialogRequest& request, const QString& printer,
                                                         const QString& pdf_file, QWidget* parent)
{
    namespace flags = print_dialog_flags;
    // The dialog writes the user's choices into this local printer, so printer_ stays as it was
    // whether the dialog is accepted or cancelled.
    QPrinter choice(QPrinter::HighResolution);
    if (printer.isEmpty()) {
        choice.setOutputFormat(QPrinter::PdfFormat);
        choice.setOutputFileName(pdf_file);
    } else {
        choice.setPrinterName(printer);
    }
    if (request.orientation == orientations::landscape) choice.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&choice, parent);
    dialog.setObjectName(QStringLiteral("print_dialog"));
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
    if (!(request.flags & flags::no_page_nums)) options |= QAbstractPrintDialog::PrintPageRange;
    // A selection is offered only when the request has the selection flag and does not forbid it.
    if (!(request.flags & flags::no_selection) && (request.flags & flags::selection)) options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    if (request.max_page > 0) dialog.setMinMax(std::max(1, request.min_page), request.max_page);
    // A missing start counts as page 1: from 0 to 5 becomes 1 to 5. With both at 0 no range is
    // preset.
    if (request.from_page > 0 || request.to_page > 0) choice.setFromTo(std::max(1, request.from_page), std::max(1, request.to_page));
    dialog.setPrintRange(request.flags & flags::page_nums ? QAbstractPrintDialog::PageRange : QAbstractPrintDialog::AllPages);
    choice.setCopyCount(std::max(1, request.copies));
    // Runs a nested event loop. A quit meanwhile rejects the dialog, which comes back here as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    Choice chosen;
    PrintDialogResult& result = chosen.result;
    // Asked of the printer again, since the user can switch between a printer and a file in the
    // dialog. For a file, printer_name stays empty and print_dialog fills it in.
    if (choice.outputFormat() == QPrinter::PdfFormat) {
        chosen.to_file = true;
        chosen.pdf_file = choice.outputFileName();
        result.driver_name = "pdf";
        result.port = chosen.pdf_file.toStdString();
    } else {
        result.printer_name = choice.printerName().toStdString();
        result.driver_name = QPrinterInfo(choice).makeAndModel().toStdString();
        result.port = QPrinterInfo(choice).location().toStdString();
    }
    result.copies = choice.copyCount();
    result.collate = choice.collateCopies();
    result.from_page = choice.fromPage();
    result.to_page = choice.toPage();
    result.orientation = choice.pageLayout().orientation() == QPageLayout::Landscape ? orientations::landscape : orientations::portrait;
    // The request's other flags go back unchanged, while these two are set anew from the user's
    // answer: asked with selection but accepted for all pages, neither is set.
    result.flags = request.flags & ~(flags::selection | flags::page_nums);
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) result.flags |= flags::page_nums;
    if (dialog.printRange() == QAbstractPrintDialog::Selection) result.flags |= flags::selection;
    return chosen;
}

}  // namespace

}  // namespace lumetra

// The unmangled name has to match print_device_entry, which the loader looks up. The caller owns
// the new device and deletes it through PrintDevice's virtual destructor.
extern "C" Q_DECL_EXPORT lumetra::PrintDevice* lumetra_make_print_device()
{
    return new lumetra::QtPrintDevice;
}
