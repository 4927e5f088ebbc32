/*
 * Prints from the real program in its PDF-only mode and checks in which folder and under which
 * name the PDF lands. The fixture points HOME and XDG_CONFIG_HOME at a temporary folder before the
 * program is built. A timer then answers whatever modal window is up, because a modal call does
 * not return to the test until somebody closes it. Tests steer the timer through project and
 * afterwards read texts and print_dialog_accepted, so these have to be reset before each print
 * that is checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "app/init.h"
#include "calculator/screens.h"
#include "qt/qt_convert.h"
#include "pdf_tools.h"
#include "real_program.h"

namespace lumetra {
namespace {

// An environment variable set for one test and put back afterwards.
class ScopedVariable {
public:
    // Whether the variable was set is kept apart from its value, so that one set to nothing is put
    // back as empty and not removed. Both are read before the body overwrites them.
    ScopedVariable(const char* name, const QString& value) : name_(name), was_set_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable()
    {
        if (was_set_) qputenv(name_, before_);
        else qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char* name_;
    bool was_set_;
    QByteArray before_;
};

// The real program printing to PDF only, for a user whose home is an empty folder:
// no documents folder and no folder settings of the desktop.
class FreshAccount : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(run.isValid());
        // Stops before anything is printed if the documents folder does not follow HOME.
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), at_home("Documents")) << "the environment is read";
        QtDesktop::Options options;
        options.instance_folder = to_std(run.path());
        options.print_to_pdf_only = true;
        real = std::make_unique<RealProgram>(options);
        // Message boxes with OK, the print dialog with its defaults (once: still up after
        // that, it refused its file), the file dialog with the project's file.
        QObject::connect(&answerer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts.push_back(box->text());
                box->accept();
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                // The exchange sets the flag and hands back its old value: false at the first
                // sight of the dialog, which is accepted, and true on a later tick that still
                // finds one, which is rejected so that its loop can end.
                if (std::exchange(print_dialog_accepted, true)) dialog->reject();
                else dialog->accept();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                const QFileInfo chosen(at_home(project));
                files->setDirectory(chosen.absolutePath());
                if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(chosen.fileName());
                // QFileDialog keeps accept protected, so the call goes through QDialog, where it
                // is public; being virtual, it still runs the file dialog's own version.
                static_cast<QDialog*>(files)->accept();
            }
        });
        // Running before the first presses, because a box raised by them would otherwise wait for
        // good.
        answerer.start(10);
        real->desktop.deliver([this] {
            real->program.init().start.press();
            real->program.screens().Calc.press();
        });
        // Boxes answered during the start are dropped, so texts holds only what a test brings
        // about.
        texts.clear();
    }

    QString at_home(const QString& name) const { return QDir(home.path()).filePath(name); }
    void click(MenuItem& item) { real->desktop.deliver([&item] { item.user_click(); }); }
    Throw& window() { return real->program.throw_form(); }

    // The order of these members matters: the variables need home's path, and destruction in
    // reverse stops the timer, then ends the program, and only then restores the environment and
    // removes the folders.
    QTemporaryDir home, run;
    ScopedVariable home_variable{"HOME", home.path()};
    ScopedVariable config_variable{"XDG_CONFIG_HOME", at_home(QStringLiteral(".config"))};
    std::unique_ptr<RealProgram> real;
    QTimer answerer;
    std::vector<QString> texts;
    bool print_dialog_accepted = false;
    QString project;  // the file dialog's answer, from home
};

// The installation window's Print with the dialog's defaults, after each step of the user's.
TEST_F(FreshAccount, PrintsBesideTheProjectsFileElseInDocumentsElseAtHome)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* pdf;
    };
    // The steps build on one another. The Documents folder of the second is still there in the
    // fifth, so a new project prints there and not at home, and the last step opens the plan.lmt
    // that the third saved.
    const Step steps[] = {
        {"nothing yet", [] {}, "Lumetra.pdf"},
        {"a documents folder made", [&] { ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents"))); }, "Documents/Lumetra.pdf"},
        {"saved as", [&] {
             ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("plans")));
             project = QStringLiteral("plans/plan.lmt");
             click(window().mnuSaveAs);
         }, "plans/plan.pdf"},
        {"saved as a name without an extension", [&] {
             project = QStringLiteral("plans/draft");
             click(window().mnuSaveAs);
         }, "plans/draft.pdf"},
        {"a new project", [&] { click(window().mnuNew); }, "Documents/Lumetra.pdf"},
        {"opened", [&] {
             project = QStringLiteral("plans/plan.lmt");
             click(window().mnuOpen);
         }, "plans/plan.pdf"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Cleared between the step and the print, so a box raised by saving or opening is not
        // blamed on printing.
        texts.clear();
        print_dialog_accepted = false;
        click(window().mnuPrint);
        EXPECT_TRUE(print_dialog_accepted);
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(texts.empty()) << to_std(texts.front());
        EXPECT_EQ(pdf_info(at_home(step.pdf)).pages, 1);
        // Two of the paths are expected twice; a PDF left behind would let the later step pass
        // without printing.
        QFile::remove(at_home(step.pdf));
    }
}

// The tip's Print shows no dialog: it prints on the current printer, to its default file.
TEST_F(FreshAccount, TheTipsPrintWritesAtHome)
{
    tip* shown_tip = find_tip(real->program);
    ASSERT_NE(shown_tip, nullptr);
    bool printed = false;
    QTimer stepper;
    // Waits until the tip is up with no message box over it. The first such tick prints and sets
    // printed; the ones after it press OK, which lets the recalculation below go on.
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        FormWindow* shown = real->desktop.window(*shown_tip);
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) || !shown_tip->Visible() || !shown || !shown->isVisible()) return;
        real->desktop.deliver([&] {
            if (std::exchange(printed, true)) shown_tip->ok.press();
            else shown_tip->mnuPrint.user_click();
        });
    });
    stepper.start(30);
    recalculate_showing_the_tip(*real);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(texts.empty()) << to_std(texts.front());
    EXPECT_EQ(pdf_info(at_home("Lumetra.pdf")).pages, 1);
}

}  // namespace
}  // namespace lumetra
