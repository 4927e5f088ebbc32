/*
 * Checks that the picture names in the two tables yield SVG renderers that leave visible ink at
 * the size they are shown. Each table test asks its own PictureCache for a renderer by name and
 * hands it to draws_something, which paints it into a small image and looks for dark pixels.
 * Projector drawings must also match the proportions of their box, and an unknown name must give a
 * null renderer.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <string>

#include "qt/pictures.h"

namespace lumetra {
namespace {

// The id is the name given to PictureCache::renderer. Sizes are in twips, so 330 by 135 is painted
// as 22 by 9 pixels. The height must not be zero, since the proportion test divides by it.
struct PictureCase {
    const char* id;
    int width_twips;
    int height_twips;
};

// Every side-view projector drawing with the size it is drawn at (item 0 for the ceiling
// drawings, item 1 for the floor ones; each CRT item its own).
constexpr PictureCase projector_pictures[] = {
    {"image2_ceiling", 330, 135},   {"image2_floor", 330, 135},
    {"lm_644_ceiling", 500, 160},   {"lm_644_floor", 500, 160},
    {"lm_a7644_ceiling", 540, 210}, {"lm_a7644_floor", 540, 210},
    {"lm_uy744_ceiling", 540, 210}, {"lm_uy744_floor", 540, 210},
    {"img344_ceiling", 240, 105},   {"img344_floor", 240, 105},
    {"lm_m9444_ceiling", 506, 184}, {"lm_m9444_floor", 506, 184},
    {"zm54_ceiling", 360, 105},     {"zm54_floor", 360, 105},
    {"fx74_ceiling", 335, 130},     {"fx74_floor", 330, 135},
    {"ta74_ceiling", 268, 67},      {"ta74_floor", 270, 60},
    {"tam8_ceiling", 176, 68},      {"tam8_floor", 180, 75},
    {"lm_gm84_ceiling", 499, 123},  {"lm_gm84_floor", 499, 123},
    {"za74_ceiling", 306, 95},      {"za74_floor", 306, 95},
    {"zm14_ceiling", 245, 90},      {"zm14_floor", 240, 90},
    {"na74_ceiling", 270, 120},     {"na74_floor", 270, 120},
    {"na9_5_ceiling", 248, 131},    {"na9_5_floor", 248, 131},
    {"tm64_ceiling", 284, 99},      {"tm64_floor", 284, 99},
    {"ya9_ceiling", 240, 90},       {"ya9_floor", 239, 88},
    {"tm24_ceiling", 244, 78},      {"tm24_floor", 244, 78},
    {"na84_ceiling", 360, 110},     {"na84_floor", 360, 110},
    {"ya7_ceiling", 239, 87},       {"ya7_floor", 239, 87},
    {"v441_ceiling", 753, 206},     {"v441_floor", 753, 206},
    {"tm94_ceiling", 210, 61},      {"tm94_floor", 210, 61},
    {"fx744_ceiling", 855, 255},    {"fx744_floor", 855, 255},
    {"ya5_ceiling", 360, 135},      {"ya5_floor", 375, 135},
    {"lm_09_top", 780, 300},        {"lm_09_center", 780, 375},  {"lm_09_bottom", 780, 300},
    {"lm_l24_top", 735, 285},       {"lm_l24_center", 735, 390}, {"lm_l24_bottom", 735, 285},
    {"lm_r84_top", 525, 270},       {"lm_r84_center", 525, 315}, {"lm_r84_bottom", 525, 270},
    {"lm_74_top", 480, 255},        {"lm_74_center", 480, 270},  {"lm_74_bottom", 480, 255},
    {"lm_04_top", 825, 300},        {"lm_04_center", 780, 380},  {"lm_04_bottom", 825, 300},
};

// The other drawings, at a size they are shown at.
constexpr PictureCase other_pictures[] = {
    {"arrow_horizontal", 375, 120},
    {"arrow_horizontal", 1245, 120},
    {"arrow_vertical", 435, 795},
    {"side_view_mark", 1000, 300},
    {"tip_lockdown_screws", 4050, 2790},
    {"tip_ring_spacers", 4050, 2790},
};

// Drawn at 15 twips a pixel, the picture leaves dark ink inside its box.
bool draws_something(QSvgRenderer& svg, const PictureCase& picture)
{
    // Rounding keeps small boxes close to size: 176 by 68 twips is 11.7 by 4.5 pixels and becomes
    // 12 by 5, where truncation would give 11 by 4.
    const int width = static_cast<int>(std::lround(picture.width_twips / 15.0));
    const int height = static_cast<int>(std::lround(picture.height_twips / 15.0));
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so without this fill the scan could find dark
    // pixels that the drawing never made. White reads as 255, well above the limit of 100.
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
}

TEST(Pictures, EveryProjectorDrawingLoadsAndIsProportionedForItsPicture)
{
    PictureCache pictures;
    for (const PictureCase& picture : projector_pictures) {
        SCOPED_TRACE(picture.id);
        QSvgRenderer* svg = pictures.renderer(picture.id);
        ASSERT_NE(svg, nullptr);
        const QRectF box = svg->viewBoxF();
        ASSERT_GT(box.height(), 0);
        // Rendering stretches the view box to fill its target, so the two ratios must agree within
        // 5 percent. For 330 by 135 twips the shown ratio is 2.44, which admits a view box ratio
        // from about 2.32 to 2.57.
        const double drawn = box.width() / box.height();
        const double shown = static_cast<double>(picture.width_twips) / picture.height_twips;
        EXPECT_NEAR(drawn / shown, 1.0, 0.05) << "the drawing would be stretched out of shape";
        EXPECT_TRUE(draws_something(*svg, picture));
    }
}

// Proportions are not compared here, because one drawing serves two shapes: arrow_horizontal is
// painted at 25 by 8 pixels and again at 83 by 8.
TEST(Pictures, ArrowsSideViewMarkAndTipPicturesLoad)
{
    PictureCache pictures;
    for (const PictureCase& picture : other_pictures) {
        SCOPED_TRACE(picture.id);
        QSvgRenderer* svg = pictures.renderer(picture.id);
        ASSERT_NE(svg, nullptr);
        EXPECT_TRUE(draws_something(*svg, picture));
    }
}

TEST(Pictures, AnUnknownNameHasNoPicture)
{
    PictureCache pictures;
    EXPECT_EQ(pictures.renderer("no_such_projector_floor"), nullptr);
}

}  // namespace
}  // namespace lumetra
