/*
 * Prints a project through the whole program and reads the resulting PDF files back with poppler's
 * tools. The fixture starts the program, opens the calculator and keeps a timer running that
 * answers modal windows while the printing call waits on them. A test first sets the file, the
 * copies or the cancel flag, then calls print(), and finally looks at the files and at the message
 * boxes the timer recorded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"
#include "pdf_tools.h"
#include "real_program.h"

namespace lumetra {
namespace {

// The members' order matters: print_file is initialised from folder, and real is destroyed before
// the temporary folder it works in is removed.
class PrintedProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        real = std::make_unique<RealProgram>(folder.path());
        // Answers the tips with OK, the print dialog with the file and copies of the test,
        // and closes any other window, such as the dialog's own complaint about a folder.
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            // The timer also fires inside a modal window's own event loop, so it can answer a
            // window whose caller is still blocked. Only message boxes are recorded in titles and
            // texts; another window is closed without a trace.
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                titles.push_back(box->windowTitle());
                texts.push_back(box->text());
                box->accept();
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                if (cancel_dialog) {
                    dialog->reject();
                    return;
                }
                dialog->printer()->setOutputFileName(print_file);
                fill_print_dialog(*dialog, print_file, copies_wanted);
            } else if (modal) {
                modal->close();
            }
        });
        answerer.start(10);
        real->desktop.deliver([this] {
            real->program.init().start.press();
            real->program.screens().Calc.press();
        });
        // Message boxes answered during start-up are forgotten here, so a test sees only those
        // that its own actions bring up.
        titles.clear();
        texts.clear();
    }
    QString pdf(const char* name = "project.pdf") const { return folder.filePath(QLatin1String(name)); }
    void print() { real->desktop.deliver([this] { real->program.throw_form().mnuPrint.user_click(); }); }

    QTemporaryDir folder;
    std::unique_ptr<RealProgram> real;
    QTimer answerer;
    std::vector<QString> titles, texts;
    QString print_file = pdf();
    int copies_wanted = 2;
    bool cancel_dialog = false;
};

TEST_F(PrintedProject, TwoCopiesOfThreePagesGoToTwoFilesOfThreeLandscapePages)
{
    Throw& window = real->program.throw_form();
    real->desktop.deliver([&] {
        window.Text1(10).set_text("First sheet");
        window.cmdPage(1).user_click();
        window.Text1(10).set_text("Second sheet");
        window.cmdPage(1).user_click();
        window.Text1(10).set_text("Third sheet");
    });
    print();
    EXPECT_TRUE(titles.empty()) << "no error";
    for (const QString& file : {pdf(), pdf("project-2.pdf")}) {
        // When pdfinfo fails, pages stays at -1, so an unreadable or absent file cannot pass for a
        // printed one.
        const PdfInfo info = pdf_info(file);
        EXPECT_EQ(info.pages, 3) << to_std(file);
        EXPECT_TRUE(info.landscape) << to_std(file);
    }
    EXPECT_FALSE(QFile::exists(pdf("project-3.pdf")));
    // Equal first and last page numbers limit the text to page one, and the final dash sends it to
    // standard output. Finding the first sheet's text also proves that the tool ran, without which
    // the absence of the third sheet's text would mean nothing.
    const QString first_page =
        pdf_tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                               QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
    EXPECT_TRUE(first_page.contains(QLatin1String("First sheet"))) << to_std(first_page);
    EXPECT_FALSE(first_page.contains(QLatin1String("Third sheet")));
    EXPECT_TRUE(first_page.contains(to_qstring(window.hdimbox.Text()).trimmed())) << to_std(first_page);
    EXPECT_EQ(real->desktop.printer().Orientation(), orientations::portrait) << "given back";
}

TEST_F(PrintedProject, ACancelWritesNoFileAndShowsNothing)
{
    cancel_dialog = true;
    print();
    EXPECT_TRUE(titles.empty());
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(PrintedProject, AFileThatCannotBeWrittenShowsPrintError)
{
    copies_wanted = 1;
    // The dialog's file is in a folder that does not exist.
    print_file = folder.filePath(QStringLiteral("missing/folder/out.pdf"));
    print();
    // The size is asserted before indexing. Titles and texts are filled together, so one text also
    // means one title.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("Print Error"));
    EXPECT_EQ(titles[0], to_qstring(real->desktop.app.title));
}

}  // namespace
}  // namespace lumetra
