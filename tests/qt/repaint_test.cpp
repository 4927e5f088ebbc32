#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "qt/form_window.h"
#include "qt/qt_convert.h"
#include "qt/qt_desktop.h"

namespace lumetra {
namespace {

// What the screen shows after the partial repaints of a run of user actions is
// what each window draws from scratch: no change is left unpainted.
class Repaints : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // A steady caret: the screen and a fresh drawing show it alike.
        flash_time = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        QtDesktop::Options options;
        options.instance_folder = to_std(folder.path());
        desktop = std::make_unique<QtDesktop>(options);
        program = std::make_unique<Program>(*desktop);
        desktop->adopt(program->forms());
        desktop->deliver([this] { program->start(); });
        QObject::connect(&answerer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
        });
        answerer.start(10);
    }
    void TearDown() override { QApplication::setCursorFlashTime(flash_time); }

    // Pixels where the screen and a fresh drawing of the form's window differ.
    int stale_pixels(Form& form)
    {
        QWidget* window = desktop->window(form);
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window)) << form.name();
        if (!window) return -1;
        QTest::qWait(30);  // the pending repaints
        const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), fresh.size()) << form.name();
        if (shown.size() != fresh.size()) return -1;
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != fresh.pixel(x, y);
        return differ;
    }

    QTemporaryDir folder;
    int flash_time = 0;
    QTimer answerer;
    std::unique_ptr<QtDesktop> desktop;
    std::unique_ptr<Program> program;
};

TEST_F(Repaints, TypingRecalculatingAndChangingModelLeaveNothingStale)
{
    EXPECT_EQ(stale_pixels(program->init()), 0) << "the start window";
    desktop->deliver([this] { program->init().start.press(); });
    Screens& calc = program->screens();
    auto* hite = static_cast<QLineEdit*>(desktop->widget(calc.hite));
    ASSERT_NE(hite, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->window(calc)));
    desktop->deliver([&] { calc.hite.select_all(); });
    QTest::keyClicks(hite, "7");
    EXPECT_EQ(stale_pixels(calc), 0) << "one key typed";
    QTest::keyClicks(hite, "2");
    QTest::keyClick(hite, Qt::Key_Return);
    EXPECT_EQ(stale_pixels(calc), 0) << "recalculated";
    desktop->deliver([&] { calc.units(2).click(); });
    EXPECT_EQ(stale_pixels(calc), 0) << "in millimetres";

    desktop->deliver([&] { calc.Calc.press(); });
    Throw& installation = program->throw_form();
    ASSERT_TRUE(installation.Visible());
    EXPECT_EQ(stale_pixels(installation), 0) << "the installation window";
    // Another model moves and swaps the side view's pictures, lines and labels.
    desktop->deliver([&] { installation.menu_item({"mxrm9444", 3}).user_click(); });
    EXPECT_EQ(stale_pixels(installation), 0) << "another model";
    desktop->deliver([&] { installation.menu_item({"mxrtm64"}).user_click(); });
    EXPECT_EQ(stale_pixels(installation), 0) << "and another";
    EXPECT_EQ(stale_pixels(calc), 0) << "the calculator beside it";
}

}  // namespace
}  // namespace lumetra
