/*
 * Puts values such as NaN, infinity and huge numbers into the geometry of a shown form, one field
 * at a time, and checks which controls still paint. The fixture shows a demo form and waits until
 * its window is exposed. The test then writes a bad value through a pointer to the field, grabs
 * the window, puts the sound value back and grabs again, so each value starts from a whole window.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <string>

#include "demo_form.h"
#include "qt/form_window.h"
#include "qt/qt_desktop.h"
#include "real_program.h"

namespace lumetra {
namespace {

class UnpaintableGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        desktop.deliver([this] { form.show(); });
        window = desktop.window(form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // The order of these members matters: the desktop is built from the folder and the form from
    // the desktop, and they are destroyed in reverse.
    QTemporaryDir folder;
    QtDesktop desktop{options_in(folder.path())};
    DemoForm form{desktop};
    FormWindow* window = nullptr;
};

// A line, shape, picture or label at a place no pixel can hold is left out, and
// comes back once its place is sound again; the rest of the window paints.
TEST_F(UnpaintableGeometry, IsLeftOutWhileTheRestOfTheWindowPaints)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Finite, but still too large: at 15 twips per pixel it is about 6.7e10 pixels, while a 32-bit
    // int ends near 2.1e9.
    const float beyond_int_pixels = 1e12f;
    struct Spot {
        float x, y;
        QColor color;
    };
    // Where the line, the shape and the picture paint.
    const Spot spots[] = {
        {2000, 2300, QColor(255, 0, 0)}, {2000, 1200, QColor(0, 0, 255)}, {3200, 1200, QColor(0, 192, 0)}};
    struct Damaged {
        const char* control;
        float* field;
        int spot;  // the spot it paints; none for the label
    };
    // Pointers into the live form, so a write through them changes the control itself. The label
    // has index -1 because it is a widget and is checked by isHidden instead of by a pixel.
    const Damaged damaged[] = {{"line", &form.floor_line.X2, 0}, {"shape", &form.preview.Width, 1},
                               {"picture", &form.logo.Left, 2}, {"label", &form.unitz.Top, -1}};
    auto* label = window->findChild<QLabel*>(QStringLiteral("unitz"));
    ASSERT_NE(label, nullptr);

    auto expect_painted = [&](int left_out) {
        const QImage image = window->client()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        for (int i = 0; i < 3; ++i) {
            // Rounded to a logical pixel first and then scaled, since the grabbed image is
            // measured in device pixels.
            const QPoint at = QPoint(qRound(spots[i].x / desktop.twips_per_pixel_x()),
                                     qRound(spots[i].y / desktop.twips_per_pixel_y())) * ratio;
            // Two truths are compared: the spot shows its colour exactly when it is not the one
            // left out. With -1 all three must show theirs.
            EXPECT_EQ(image.pixelColor(at) == spots[i].color, i != left_out) << "spot " << i;
        }
    };
    for (const Damaged& d : damaged) {
        const float sound = *d.field;
        for (float value : {nan, inf, -inf, beyond_int_pixels, -beyond_int_pixels}) {
            SCOPED_TRACE(std::string(d.control) + " at " + std::to_string(value));
            desktop.deliver([&] { *d.field = value; });
            expect_painted(d.spot);
            EXPECT_EQ(label->isHidden(), d.field == &form.unitz.Top);
            desktop.deliver([&] { *d.field = sound; });
            expect_painted(-1);
            EXPECT_FALSE(label->isHidden());
        }
    }
}

}  // namespace
}  // namespace lumetra
