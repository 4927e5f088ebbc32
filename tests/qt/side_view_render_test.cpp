/*
 * Runs the real program offscreen, opens its installation window through the calculator and
 * compares grabbed pixels with the places its controls state in twips. The fixture starts the
 * program and presses the buttons that lead to the window. A rendering test then changes the
 * program inside deliver, calls grab, and counts dark or coloured pixels in rectangles that
 * pixel() converts from twips. A grab is a still picture, so it has to follow the change it is
 * meant to show. One test looks up the drawings behind the picture controls without grabbing
 * anything.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <map>

#include "app/init.h"
#include "app/program.h"
#include "calculator/screens.h"
#include "diagram/side_view.h"
#include "installation/throw_form.h"
#include "qt/form_window.h"
#include "qt/pictures.h"
#include "qt/qt_desktop.h"
#include "real_program.h"

namespace lumetra {
namespace {

// The installation window of the real program, offscreen, as the calculator opens it.
class SideViewRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT here ends SetUp early, before the program is built on a folder that does not
        // exist.
        ASSERT_TRUE(folder.isValid());
        real = std::make_unique<RealProgram>(folder.path());
        real->desktop.deliver([this] { real->program.init().start.press(); });
        // The timer is local, so it stops when SetUp returns. It has to be running before the Calc
        // press, because deliver handles that press and any box it raises.
        QTimer answerer;
        accept_boxes(answerer);
        real->desktop.deliver([this] { real->program.screens().Calc.press(); });
    }

    Throw& window() { return real->program.throw_form(); }

    // Turns the client area into plain RGB32, where the alpha byte is fixed and pixels compare as
    // colours. The device pixel ratio is set to 1 so that the image is treated as bare pixels.
    QImage grab(const char* name)
    {
        auto* shown = real->desktop.window(window());
        EXPECT_NE(shown, nullptr);
        QImage image = shown->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        // Set LUMETRA_SAVE_GRABS to a folder to look at the pictures.
        if (const char* out = std::getenv("LUMETRA_SAVE_GRABS")) image.save(QString::fromUtf8(out) + '/' + name + ".png");
        return image;
    }

    // Casting to int drops the fraction. At 15 twips per pixel, for example, y 4680 becomes row
    // 312 and y 4690 is still row 312.
    QPoint pixel(float x_twips, float y_twips) const
    {
        return {int(x_twips / real->desktop.twips_per_pixel_x()), int(y_twips / real->desktop.twips_per_pixel_y())};
    }

    // Pixels darker than `below` in a rectangle given in twips.
    int dark_pixels(const QImage& image, float left, float top, float width, float height, int below = 140) const
    {
        // Both corners are converted on their own and the far one is left out. At 15 twips per
        // pixel, top 4680 with height 15 gives rows 312 up to but not including 313, so exactly
        // one row.
        const QPoint a = pixel(left, top), b = pixel(left + width, top + height);
        int dark = 0;
        // Points outside the image are skipped, so a rectangle that hangs over the edge counts
        // just its inner part, and one wholly outside counts 0.
        for (int y = a.y(); y < b.y(); ++y)
            for (int x = a.x(); x < b.x(); ++x)
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < below) ++dark;
        return dark;
    }

    // The colours in a box, inside its frame, counted.
    std::map<QRgb, int> colours_in(const QImage& image, const Control& box) const
    {
        // Two pixels come off each side to keep the frame's colours out of the count.
        const QPoint a = pixel(box.Left, box.Top) + QPoint(2, 2), b = pixel(box.Left + box.Width, box.Top + box.Height) - QPoint(2, 2);
        std::map<QRgb, int> seen;
        // The mask drops the alpha byte, so a caller must look colours up by a key masked the same
        // way.
        for (int y = a.y(); y < b.y(); ++y)
            for (int x = a.x(); x < b.x(); ++x) ++seen[image.pixel(x, y) & 0xFFFFFFu];
        return seen;
    }

    // Declared before the program, so it is destroyed after it: the program is gone before its
    // folder is removed.
    QTemporaryDir folder;
    std::unique_ptr<RealProgram> real;
};

// Relative luminance as WCAG defines it: each channel is made linear first, then weighted by how
// bright the eye sees it. Black gives 0 and white gives 1.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white, in either order of
// arguments. Grey 118 on white gives about 4.54 and grey 119 about 4.48, so a limit of 4.5 falls
// between them.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(SideViewRender, FloorRulersAndScreenArePaintedWhereTheTwipsSay)
{
    const QImage image = grab("side_view_start");
    // The dashed floor: dark along most of its row, with gaps.
    const int floor_dark = dark_pixels(image, 0, 4680, 8985, real->desktop.twips_per_pixel_y());
    // At 15 twips per pixel the row is 599 pixels long, so more than 299 must be dark here and
    // fewer than 589 in the next check. A solid line fails the second, a missing one the first.
    EXPECT_GT(floor_dark, pixel(8985, 0).x() / 2);
    EXPECT_LT(floor_dark, pixel(8985, 0).x() - 10) << "the floor is dashed";
    // The distance ruler's axis is solid; the height ruler's axis stands at x 9000.
    EXPECT_GT(dark_pixels(image, 0, 5145, 8370, 30), pixel(8370, 0).x() * 9 / 10);
    // Two columns at 15 twips per pixel, 599 and 600, over 246 rows. More than 221 dark pixels are
    // needed, which a row of separate ticks would not reach.
    EXPECT_GT(dark_pixels(image, 8985, 1000, 30, 3700), pixel(0, 3700).y() * 9 / 10);
    // The screen line, three pixels wide, from y 3375 to 4575.
    EXPECT_GT(dark_pixels(image, 8265, 3400, 60, 1150), 2 * pixel(0, 1150).y());
    // The same columns higher up must be empty, which shows that the dark pixels counted before
    // belong to a line that starts lower down.
    EXPECT_EQ(dark_pixels(image, 8265, 1500, 60, 1000), 0) << "nothing above the screen";
    // The labels under and beside the ticks.
    EXPECT_GT(dark_pixels(image, 6795, 5280, 615, 255), 5) << "distance label 1";
    EXPECT_GT(dark_pixels(image, 9060, 1710, 300, 255), 5) << "height label 13";
    // The pixel counts prove only that something is drawn at the labels; this pins the text of one
    // of them.
    EXPECT_EQ(window().Label1(1).Caption(), "60");
}

TEST_F(SideViewRender, PicturesAreDrawnInsideTheirRectangles)
{
    real->desktop.deliver([this] {
        // Everything is hidden first, so dark pixels found later can come only from the two
        // pictures placed below or from the fixed drawing around them.
        for (std::string_view name : window().projector_picture_names())
            window().ProjectorPictures(name).for_each([](int, Image& p) { p.Visible = false; });
        Image& panel = window().ProjectorPictures("fx744")(1);
        // The top is the floor's y less the picture's height, 4680 - 255 = 4425, so the picture
        // stands on the floor line.
        place(panel, 2400, 4680 - 255, 855, 255);
        panel.Visible = true;
        Image& crt = window().ProjectorPictures("Lm_09")(0);
        place(crt, 4800, 1500, 780, 300);
        crt.Visible = true;
    });
    const QImage image = grab("side_view_pictures");
    EXPECT_GT(dark_pixels(image, 2400, 4425, 855, 255), 40);
    // This strip ends at 3900 + 480 = 4380, which is 45 twips short of the picture's top. The gap
    // leaves room for rounding to pixels.
    EXPECT_EQ(dark_pixels(image, 2400, 3900, 855, 480), 0) << "nothing above the floor picture";
    EXPECT_GT(dark_pixels(image, 4800, 1500, 780, 300), 40);
    // The strip ends at 1470, 30 twips above the picture at 1500. The next check starts at 5610,
    // 30 twips past the right edge at 4800 + 780 = 5580.
    EXPECT_EQ(dark_pixels(image, 4800, 1050, 780, 420), 0) << "nothing above the ceiling picture";
    EXPECT_EQ(dark_pixels(image, 5610, 1500, 400, 300), 0) << "nothing right of it";
}

TEST_F(SideViewRender, EveryPictureOfTheWindowHasItsDrawing)
{
    // A cache of the test's own: the lookup depends on the picture names the controls carry, not
    // on what the window has painted so far.
    PictureCache pictures;
    int items = 0;
    for (std::string_view name : window().projector_picture_names())
        window().ProjectorPictures(name).for_each([&](int i, Image& picture) {
            ++items;
            EXPECT_NE(pictures.renderer(picture.Picture), nullptr) << name << "(" << i << ") " << picture.Picture;
        });
    // 29 names are 24 arrays of four pictures and 5 of three, 111 pictures in all. Without these
    // totals an empty array would pass the loop unnoticed.
    EXPECT_EQ(window().projector_picture_names().size(), 29u);
    EXPECT_EQ(items, 24 * 4 + 5 * 3);
    for (const Image* image : {&window().imgArrow, &window().imgArrow_V, &window().Image3})
        EXPECT_NE(pictures.renderer(image->Picture), nullptr) << image->name();
}

// A user's choice of a zoom model and of a lens-shift model: the placement overlay
// shows the near and far pictures or both mounting heights, the arrows and the far distance.
TEST_F(SideViewRender, PlacementOverlayOfAZoomAndALensShiftModel)
{
    Throw& w = window();
    auto painted = [&](const QImage& image, const Control& c) { return dark_pixels(image, c.Left, c.Top, c.Width, c.Height); };
    // Red pixels along the far-distance line's row, between two x.
    auto far_line_red = [&](const QImage& image, float x1, float x2) {
        // A single pixel row is read, so the line must be painted at y 4860 exactly as pixel()
        // rounds it.
        const int row = pixel(0, 4860).y();
        int red = 0;
        for (int x = pixel(x1, 0).x(); x < pixel(x2, 0).x(); ++x) {
            const QRgb c = image.pixel(x, row);
            red += qRed(c) > 200 && qGreen(c) < 80 ? 1 : 0;
        }
        return red;
    };

    real->desktop.deliver([&] { w.menu_item({"mxrtm64"}).user_click(); });
    real->desktop.deliver([&] { w.position(position_top).user_click(); });
    const QImage zoom = grab("overlay_zoom_top");
    const ControlArray<Image>& tm64 = w.ProjectorPictures("tm64");
    // The rectangles of hidden pictures would prove nothing, so the test stops here unless both
    // are shown.
    ASSERT_TRUE(tm64(slot_near_ceiling).Visible && tm64(slot_far_ceiling).Visible);
    EXPECT_GT(painted(zoom, tm64(slot_near_ceiling)), 20) << "near picture";
    EXPECT_GT(painted(zoom, tm64(slot_far_ceiling)), 20) << "far picture";
    ASSERT_TRUE(w.imgArrow.Visible);
    EXPECT_GT(painted(zoom, w.imgArrow), 3) << "arrow between them";
    ASSERT_TRUE(w.lineFar.Visible);
    // The far line runs on to the screen; the boxes stand over it.
    const float open_left = w.lineNear.X1 + 30, open_right = w.hdimbox.Left - 30;
    // The line is measured only on the open stretch between the near line and the throw box, 30
    // twips clear of each. If the two met there would be nothing to measure.
    ASSERT_LT(open_left, open_right);
    // Four fifths of the stretch must be red, counted at 15 twips per pixel: 1500 open twips are
    // 100 pixels, of which more than 80 must be red.
    EXPECT_GT(far_line_red(zoom, open_left, open_right), int((open_right - open_left) / 15 * 0.8)) << "far distance line";
    EXPECT_EQ(w.txtHTDFar.Text(), "135");
    // The disabled box's text is grey.
    const Control& box = w.txtHTDFar;
    // 45 twips are taken off each side to leave out the frame, and the limit rises from 140 to 220
    // so that grey text counts as dark.
    EXPECT_GT(dark_pixels(zoom, box.Left + 45, box.Top + 45, box.Width - 90, box.Height - 90, 220), 10) << "far distance box";

    // Chosen in the same window straight after the zoom model, so the checks below also show that
    // the far line of the earlier overlay goes away.
    real->desktop.deliver([&] { w.menu_item({"mxrm9444", 3}).user_click(); });
    const QImage shift = grab("overlay_lens_shift");
    const ControlArray<Image>& m9444 = w.ProjectorPictures("lm_m9444");
    ASSERT_TRUE(m9444(slot_near_ceiling).Visible && m9444(slot_near_floor).Visible);
    EXPECT_GT(painted(shift, m9444(slot_near_ceiling)), 20) << "ceiling picture";
    EXPECT_GT(painted(shift, m9444(slot_near_floor)), 20) << "floor picture";
    ASSERT_TRUE(w.imgArrow_V.Visible);
    EXPECT_GT(painted(shift, w.imgArrow_V), 10) << "vertical arrow";
    EXPECT_FALSE(w.lineFar.Visible);
    EXPECT_EQ(far_line_red(shift, 0, w.lineNear.X1 - 30), 0) << "no far distance";
    EXPECT_EQ(w.Text1(19).Text(), "Projector can be positioned anywhere along the line indicated.");
}

TEST_F(SideViewRender, ACrtModelAndAPanelModelAreDrawnWhereTheLayoutPutsThem)
{
    Throw& w = window();
    // Expert mode keeps the installer's tips out of the way.
    real->desktop.deliver([&] {
        // Set before the click within the same deliver, so the click's handlers already find
        // expert mode on.
        real->program.state.expert_mode = -1;
        w.menu_item({"series", 1}).user_click();
    });
    ASSERT_TRUE(w.series(1).Checked);
    // A reference to the control itself, not a copy. Its Visible is read again after the panel
    // model is chosen, and must have turned false by then.
    const Image& crt = w.ProjectorPictures("lm_L24")(w.position_mode);
    ASSERT_TRUE(crt.Visible);
    ASSERT_TRUE(w.line_TD.Visible);
    const QImage image = grab("side_view_crt");
    EXPECT_GT(dark_pixels(image, crt.Left, crt.Top, crt.Width, crt.Height), 40);
    // The throw line runs from the lens to the screen centre.
    const float mid_x = (w.line_TD.X1 + w.line_TD.X2) / 2, mid_y = (w.line_TD.Y1 + w.line_TD.Y2) / 2;
    // A square of 120 twips around the line's midpoint, 8 by 8 pixels at 15 twips per pixel. One
    // dark pixel is enough, as a slanted line may cross only part of it.
    EXPECT_GT(dark_pixels(image, mid_x - 60, mid_y - 60, 120, 120), 0);
    // Compared with the window's own formatting of the distance, so the check does not depend on
    // the unit in use.
    EXPECT_EQ(w.hdimbox.Text(), w.format_length(w.projector_throw));
    EXPECT_GT(dark_pixels(image, w.hdimbox.Left, w.hdimbox.Top, w.hdimbox.Width, w.hdimbox.Height), 5);

    real->desktop.deliver([&] { w.menu_item({"mxrtm64", -1}).user_click(); });
    const QImage panel_image = grab("side_view_panel");
    // Hidden pictures are passed over in the loop, so this count makes sure that at least one was
    // really checked.
    int shown = 0;
    w.ProjectorPictures("tm64").for_each([&](int, const Image& panel) {
        if (!panel.Visible) return;
        ++shown;
        EXPECT_GT(dark_pixels(panel_image, panel.Left, panel.Top, panel.Width, panel.Height), 10) << panel.object_name();
    });
    EXPECT_GT(shown, 0);
    EXPECT_FALSE(crt.Visible);
    EXPECT_EQ(w.fraThrow(1).Caption, "MXR-TM64/TM68/TM63/TM37/TM35");
}

// The throw distance is the window's result: red bold on white whether or not it
// takes typing; a disabled box of the default colours keeps its white field and a
// grey that reads well on it.
TEST_F(SideViewRender, TheThrowDistanceReadsRedOnWhiteInEveryStateAndDisabledBoxesStayReadable)
{
    Throw& w = window();
    // Masked like the keys of colours_in; with its alpha byte left on, white would never be found
    // in the map.
    const QRgb white = qRgb(255, 255, 255) & 0xFFFFFFu;
    // Needs the wanted model to be chosen already. The picture is taken before setFocus, so no
    // caret or focus mark gets into the colours. An ASSERT in here leaves the lambda only, and the
    // test goes on.
    const auto check = [&](const char* name, bool typing) {
        SCOPED_TRACE(name);
        ASSERT_EQ(w.hdimbox.Enabled, typing);
        const QImage image = grab(name);
        const std::map<QRgb, int> seen = colours_in(image, w.hdimbox);
        int total = 0, red = 0;
        for (const auto& [colour, count] : seen) {
            total += count;
            if (qRed(colour) > 180 && qGreen(colour) < 90 && qBlue(colour) < 90) red += count;
        }
        // The count is asked first because at() throws for a colour that is not in the map.
        EXPECT_GT(seen.count(white) ? seen.at(white) : 0, total / 2) << "a white field";
        EXPECT_GT(red, 10) << "red text";
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(real->desktop.widget(w.hdimbox));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->state().editable, typing);
        EXPECT_EQ(box->state().readOnly, !typing);
        QWidget* widget = real->desktop.widget(w.hdimbox);
        widget->setFocus();
        // The window is asked which child has its focus, which works even if the offscreen window
        // is not the active one. A box that takes no typing must not have received it.
        EXPECT_EQ(widget->window()->focusWidget() == widget, typing);
    };
    check("throw_distance_panel", false);

    ASSERT_TRUE(w.txtHTDFar.Visible);
    ASSERT_FALSE(w.txtHTDFar.Enabled);
    const std::map<QRgb, int> far = colours_in(grab("throw_distance_far"), w.txtHTDFar);
    // Smoothed letter edges are blends with the white field and so lighter than the text colour.
    // The darkest pixel therefore stands for the text when the contrast is measured.
    QRgb darkest = white;
    int total = 0;
    for (const auto& [colour, count] : far) {
        total += count;
        if (qGray(colour) < qGray(darkest)) darkest = colour;
    }
    EXPECT_GT(far.count(white) ? far.at(white) : 0, total / 2) << "the far box keeps its white field";
    EXPECT_GE(contrast(darkest, white), 4.5) << std::hex << darkest;

    // Switches to a model whose throw distance can be typed, so the same check runs with the box
    // enabled.
    real->desktop.deliver([&] {
        real->program.state.expert_mode = -1;
        w.menu_item({"series", 1}).user_click();
    });
    check("throw_distance_crt", true);
}

}  // namespace
}  // namespace lumetra
