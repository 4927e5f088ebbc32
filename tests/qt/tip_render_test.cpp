/*
 * Walks the real program's tip window with a timer and keeps a picture of its second step, then
 * looks for exact colours inside the labels of that picture. The timer has to be running before
 * the recalculation that shows the tip, because it is what presses the window's button. The colour
 * checks come last and rely on the one saved picture together with the labels' present positions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "engine/tip.h"
#include "installation/throw_form.h"
#include "qt/form_window.h"
#include "qt/qt_desktop.h"
#include "real_program.h"

namespace lumetra {
namespace {

// The installer's tip of the real program, offscreen, stepped by its "&Ok" to the ring grid.
TEST(TipRender, TheRingGridColoursItsHeadsAndShowsItsValuesInTheTextColour)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RealProgram real(folder.path());
    QtDesktop& desktop = real.desktop;
    Program& program = real.program;
    desktop.deliver([&] { program.init().start.press(); });
    QTimer answerer;
    accept_boxes(answerer);
    desktop.deliver([&] { program.screens().Calc.press(); });

    tip* window = find_tip(program);
    ASSERT_NE(window, nullptr);

    QImage grid;
    QTimer stepper;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        FormWindow* shown = desktop.window(*window);
        if (!window->Visible() || !shown || !shown->isVisible()) return;
        // The isNull test keeps the first picture of step 2. It is taken before the press below,
        // which would otherwise move the window on before the grab.
        if (window->wizard_step == 2 && grid.isNull()) {
            grid = shown->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            grid.setDevicePixelRatio(1);
            if (const char* out = std::getenv("LUMETRA_SAVE_GRABS")) grid.save(QString::fromUtf8(out) + "/tip_step2.png");
        }
        desktop.deliver([&] { window->ok.press(); });
    });
    stepper.start(30);
    recalculate_showing_the_tip(real);
    // Still null if the tip never showed step 2, in which case there is nothing to check.
    ASSERT_FALSE(grid.isNull());

    // The heads in their column's colour, the values in the window's text colour.
    const auto has = [&](const Control& c, QRgb colour) {
        // The comparison is exact, so one pixel of the pure colour is enough, while the blended
        // edges of smoothed letters do not match.
        const float tx = desktop.twips_per_pixel_x(), ty = desktop.twips_per_pixel_y();
        for (int x = int(c.form_left() / tx); x < int((c.form_left() + c.Width) / tx); ++x)
            for (int y = int(c.form_top() / ty); y < int((c.form_top() + c.Height) / ty); ++y)
                if (x < grid.width() && y < grid.height() && grid.pixel(x, y) == colour) return true;
        return false;
    };
    EXPECT_TRUE(has(window->Label2(6), qRgb(255, 0, 0)));
    EXPECT_TRUE(has(window->Label2(11), qRgb(0, 0, 255)));
    const QRgb text = QApplication::palette().color(QPalette::Text).rgb();
    for (int i : {0, 2, 5}) {
        EXPECT_TRUE(has(window->Ringlbl(i), text)) << i;
        // The values must not take over a head's colour, so none of the three pure colours may
        // appear in them.
        for (QRgb pure : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) EXPECT_FALSE(has(window->Ringlbl(i), pure)) << i;
    }
}

}  // namespace
}  // namespace lumetra
