/*
 * Exercises the desktop's printer, a QtPrinter without a printing module, and the print dialog,
 * without running the program's own windows. Documents are drawn with the Printer calls and
 * finished by EndDoc, after which the tests check which files exist and what poppler's tools read
 * from them. Dialog answers are queued before the dialog opens, because print_dialog returns only
 * once it is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "qt/qt_convert.h"
#include "platform/error.h"
#include "qt/pictures.h"
#include "qt/qt_desktop.h"
#include "qt/qt_printer.h"
#include "pdf_tools.h"
#include "real_program.h"

namespace lumetra {
namespace {

// Each test gets a fresh folder, so a check that a file is absent cannot be upset by an earlier
// test. The default name, out.pdf, is the one the desktop is expected to print to.
class QtPrinting : public ::testing::Test {
protected:
    QString pdf(const char* name = "out.pdf") const { return folder.filePath(QLatin1String(name)); }
    QTemporaryDir folder;
};

TEST_F(QtPrinting, EachDocumentToOneFileNameGoesToAFileOfItsOwnWithTextInPoints)
{
    QtDesktop desktop(options_in(folder.path()));
    Printer& printer = desktop.printer();
    for (int copy = 1; copy <= 2; ++copy) {
        // Orientation, scale and font are set again for each document, so the test does not depend
        // on their surviving EndDoc.
        printer.set_Orientation(orientations::landscape);
        printer.set_ScaleLeft(-400);
        printer.set_ScaleTop(-200);
        printer.set_ScaleWidth(1000);  // a coarse scale across, a fine one down
        printer.set_ScaleHeight(100000);
        printer.FontName = "Arial";
        printer.FontSize = 12;
        printer.CurrentX = 0;
        printer.CurrentY = 0;
        printer.Print("Sheet " + std::to_string(copy));
        // The text goes on page one and the line on page two, which is why two pages are expected
        // in each file.
        printer.NewPage();
        printer.Line(0, 0, 500, 50000);
        printer.EndDoc();
    }
    ASSERT_TRUE(QFile::exists(pdf()));
    ASSERT_TRUE(QFile::exists(pdf("out-2.pdf")));
    EXPECT_FALSE(QFile::exists(pdf("out-3.pdf")));
    for (const QString& file : {pdf(), pdf("out-2.pdf")}) {
        const PdfInfo info = pdf_info(file);
        EXPECT_EQ(info.pages, 2) << to_std(file);
        EXPECT_TRUE(info.landscape) << to_std(file);
    }
    EXPECT_TRUE(pdf_tool(QStringLiteral("pdftotext"), {pdf("out-2.pdf"), QStringLiteral("-")}).contains(QLatin1String("Sheet 2")));

    // The words' boxes, in points: a 12-point text is about 12 points high, whatever the scale.
    const QString boxes = pdf_tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf(), QStringLiteral("-")});
    const qsizetype at = boxes.indexOf(QLatin1String("<word"));
    ASSERT_GE(at, 0) << to_std(boxes);
    // Cuts out the first word's opening tag without its closing bracket. The lambda below then
    // reads the number between the quotes after a name, so yMin="72.5" gives 72.5.
    const QString word = boxes.mid(at, boxes.indexOf(QLatin1Char('>'), at) - at);
    auto attribute = [&](const char* name) {
        const QString key = QLatin1String(name) + QLatin1String("=\"");
        const qsizetype from = word.indexOf(key) + key.size();
        return word.mid(from, word.indexOf(QLatin1Char('"'), from) - from).toDouble();
    };
    // The vertical scale is 100 times finer than the horizontal one, so a font size wrongly
    // measured in scale units would fall far outside these limits. The margin around 12 allows for
    // the font's own line height: a box from 20 to 33.4 points passes with 13.4.
    const double height = attribute("yMax") - attribute("yMin");
    EXPECT_GT(height, 10);
    EXPECT_LT(height, 16);
}

TEST_F(QtPrinting, WithoutThePrintingModuleADocumentFailsAsAPrinterDoes)
{
    PictureCache pictures;
    QtPrinter printer(pictures, pdf(), false, nullptr);
    EXPECT_EQ(printer.names(), QStringList{QStringLiteral("PDF")});
    EXPECT_EQ(printer.DeviceName(), "PDF");
    printer.set_Orientation(orientations::landscape);
    printer.select_printer("PDF");
    try {
        // Listing names, setting the orientation and selecting a printer must all work without a
        // device; the first drawing call is the one that has to raise the error. EndDoc afterwards
        // must neither throw nor leave a file.
        printer.Line(0, 0, 100, 100);
        ADD_FAILURE() << "a document started without a device";
    } catch (const RaisedError& error) {
        EXPECT_EQ(error.number(), error_numbers::printer_error);
    }
    printer.EndDoc();
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(QtPrinting, ThePrintDialogChoosesWithoutChangingTheCurrentPrinter)
{
    QtDesktop desktop(options_in(folder.path()));
    EXPECT_EQ(desktop.printer_names(), std::vector<std::string>{"PDF"});
    const QString chosen = pdf("chosen.pdf");
    bool seen = false;
    // The timer has to be queued first: it fires in the dialog's event loop, while print_dialog is
    // still waiting. The seen flag tells a dialog that was really answered from one that never
    // appeared.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        fill_print_dialog(*dialog, chosen, 2);
    });
    PrintDialogRequest request;
    request.flags = 0x140003;
    request.min_page = 1;
    request.from_page = 1;
    request.to_page = 3;
    request.max_page = 3;
    const std::optional<PrintDialogResult> result = desktop.print_dialog(request);
    ASSERT_TRUE(seen);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->printer_name, "PDF");
    // The chosen file comes back as the port, beside the unchanged printer name.
    EXPECT_EQ(result->port, to_std(chosen));
    EXPECT_EQ(result->copies, 2);

    // Printing to "PDF" now goes to the file the dialog named.
    Printer& printer = desktop.printer();
    printer.select_printer("PDF");
    printer.PSet(0, 0);
    printer.EndDoc();
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(QFile::exists(pdf()));

    // The earlier single shot is spent, so the second dialog needs an answer of its own. Rejecting
    // it must give an empty result.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    EXPECT_EQ(desktop.print_dialog(request), std::nullopt);
}

}  // namespace
}  // namespace lumetra
