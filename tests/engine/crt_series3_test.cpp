/*
 * Pins the lens constants, mounting notes and throw formula of the Series3 calculation at the
 * points where a result changes. Screen width and typed distance each select a focal value and an
 * angle through their own function. A lens then goes into series3_throw, and series3_width has to
 * lead back from that throw to the starting width.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/crt_series3.h"
#include "engine/crt_units.h"

namespace lumetra {
namespace {

TEST(Series3Lens, FocalConstantAndAngleBySizeAndByTypedDistance)
{
    struct WidthCase {
        float width;
        float focal;
        std::int16_t angle;
    };
    // A limit belongs to the band below it: 64 still gives 141.2 and 64.01 gives 140.
    for (const WidthCase& c : {WidthCase{64, 141.2f, 11}, WidthCase{64.01f, 140, 12}, WidthCase{96, 140, 12},
                               WidthCase{96.01f, 138.8f, 12}, WidthCase{40, 141.2f, 11}}) {
        const Series3Lens lens = series3_lens_for_width(c.width);
        EXPECT_EQ(lens.focal, c.focal) << c.width;
        EXPECT_EQ(lens.angle, c.angle) << c.width;
    }
    struct DistanceCase {
        double typed;
        float focal;
    };
    for (const DistanceCase& c : {DistanceCase{106, 141.2f}, DistanceCase{106.01, 140}, DistanceCase{154, 140},
                                  DistanceCase{154.01, 138.8f}}) {
        EXPECT_EQ(series3_lens_for_distance(c.typed).focal, c.focal) << c.typed;
        // By distance the angle stays 12 even in the 141.2 band, where the lookup by width gives
        // 11.
        EXPECT_EQ(series3_lens_for_distance(c.typed).angle, 12) << c.typed;
    }
}

TEST(Series3Note, ByWidthAndCentreMounting)
{
    EXPECT_EQ(series3_note(120, false), " Lens Ring Position = 100,  CRT Spacers = 100");
    EXPECT_EQ(series3_note(120.01f, false), " Lens Ring Position = 200,  CRT Spacers = 200 and 0.2mm");
    EXPECT_EQ(series3_note(120, true), " Lens Ring Position = 100,  CRT Spacers = 100 and 0.8mm");
    EXPECT_EQ(series3_note(120.01f, true), " Lens Ring Position = 200,  CRT Spacers = 200 and 0.8mm");
}

TEST(Series3Throw, LensFormulaAndItsInverse)
{
    const Series3Lens top{140, 12};
    // The bracket is 80 * 1.25 * 0.23 + 1 = 24, and 24 * 140 * cos 12° / 25.4 is about 129.4.
    EXPECT_NEAR(series3_throw(80, top), (80 * 1.25 * 0.23 + 1) * 140 * std::cos(12 * deg_to_rad) / 25.4, 1e-4);
    EXPECT_NEAR(series3_throw(80, top), 129.4, 0.05);
    EXPECT_NEAR(series3_throw(80, {140, 0}), 24 * 140 / 25.4, 1e-4);
    for (const Series3Lens lens : {Series3Lens{141.2f, 12}, Series3Lens{138.8f, 0}})
        for (float width : {50.0f, 80.0f, 150.0f}) EXPECT_NEAR(series3_width(series3_throw(width, lens), lens), width, 1e-3);
}

}  // namespace
}  // namespace lumetra
