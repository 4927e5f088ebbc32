#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "installation/throw_form.h"
#include "qt/form_window.h"
#include "qt/qt_desktop.h"
#include "real_program.h"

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
        real = std::make_unique<RealProgram>(folder.path());
        accept_boxes(answerer);
    }
    void TearDown() override { QApplication::setCursorFlashTime(flash_time); }

    // What the screen shows of the window, and a fresh drawing of it.
    static std::pair<QImage, QImage> shown_and_fresh(QWidget& window)
    {
        return {QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32),
                window.grab().toImage().convertToFormat(QImage::Format_RGB32)};
    }
    static int differing_pixels(const QImage& shown, const QImage& fresh)
    {
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != fresh.pixel(x, y);
        return differ;
    }

    // Pixels where the screen and a fresh drawing of the form's window differ.
    int stale_pixels(Form& form)
    {
        QWidget* window = real->desktop.window(form);
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window)) << form.name();
        if (!window) return -1;
        // The pending repaints, which a loaded machine may be slow to run.
        const bool caught_up = QTest::qWaitFor(
            [&] {
                const auto [shown, fresh] = shown_and_fresh(*window);
                return shown.size() == fresh.size() && differing_pixels(shown, fresh) == 0;
            },
            1000);
        if (caught_up) return 0;
        const auto [shown, fresh] = shown_and_fresh(*window);
        EXPECT_EQ(shown.size(), fresh.size()) << form.name();
        if (shown.size() != fresh.size()) return -1;
        return differing_pixels(shown, fresh);
    }

    QTemporaryDir folder;
    int flash_time = 0;
    QTimer answerer;
    std::unique_ptr<RealProgram> real;
};

TEST_F(Repaints, TypingRecalculatingAndChangingModelLeaveNothingStale)
{
    EXPECT_EQ(stale_pixels(real->program.init()), 0) << "the start window";
    real->desktop.deliver([this] { real->program.init().start.press(); });
    Screens& calc = real->program.screens();
    auto* hite = static_cast<QLineEdit*>(real->desktop.widget(calc.hite));
    ASSERT_NE(hite, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(real->desktop.window(calc)));
    real->desktop.deliver([&] { calc.hite.select_all(); });
    QTest::keyClicks(hite, "7");
    EXPECT_EQ(stale_pixels(calc), 0) << "one key typed";
    QTest::keyClicks(hite, "2");
    QTest::keyClick(hite, Qt::Key_Return);
    EXPECT_EQ(stale_pixels(calc), 0) << "recalculated";
    real->desktop.deliver([&] { calc.units(2).click(); });
    EXPECT_EQ(stale_pixels(calc), 0) << "in millimetres";

    real->desktop.deliver([&] { calc.Calc.press(); });
    Throw& installation = real->program.throw_form();
    ASSERT_TRUE(installation.Visible());
    EXPECT_EQ(stale_pixels(installation), 0) << "the installation window";
    // Another model moves and swaps the side view's pictures, lines and labels.
    real->desktop.deliver([&] { installation.menu_item({"mxrm9444", 3}).user_click(); });
    EXPECT_EQ(stale_pixels(installation), 0) << "another model";
    real->desktop.deliver([&] { installation.menu_item({"mxrtm64"}).user_click(); });
    EXPECT_EQ(stale_pixels(installation), 0) << "and another";
    EXPECT_EQ(stale_pixels(calc), 0) << "the calculator beside it";
}

}  // namespace
}  // namespace lumetra
