#include <gtest/gtest.h>

#include <cmath>

#include "engine/crt_units.h"
#include "engine/lens_rings.h"

namespace lumetra {
namespace {

TEST(CrtCorrection, PassesThroughTheTableValuesAndIsOdd)
{
    struct Case {
        float key;
        float b, c;  // the curve's values at 11.9 and 5.5 degrees
    };
    const Case cases[] = {
        {11.29f, -1.26f, -0.505f},
        {14.31f, -0.989f, -0.352f},
        {48.08f, -0.09f, -0.056f},  // from the last key on, the last entries unchanged
        {60, -0.09f, -0.056f},
        {static_cast<float>((11.29 + 14.31) / 2), (-1.26f - 0.989f) / 2, (-0.505f - 0.352f) / 2},
        // Below the first key the first segment is extended.
        {10, static_cast<float>(-1.26 + (1.26 - 0.989) / (14.31 - 11.29) * (10 - 11.29)),
         static_cast<float>(-0.505 + (0.505 - 0.352) / (14.31 - 11.29) * (10 - 11.29))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_NEAR(crt_correction(11.9f, c.key), c.b, 1e-5);
        EXPECT_NEAR(crt_correction(5.5f, c.key), c.c, 1e-5);
        EXPECT_EQ(crt_correction(0, c.key), 0);
        EXPECT_EQ(crt_correction(-7.25f, c.key), -crt_correction(7.25f, c.key));
    }
}

// The joint of two links of length L found from the bearings lands on the point.
void expect_reaches(const RingAngles& a, double x, double y, double L)
{
    const double joint_x = L * std::sin(a.second * deg_to_rad), joint_y = L * std::cos(a.second * deg_to_rad);
    EXPECT_NEAR(joint_x + L * std::sin(a.first * deg_to_rad), x, 1e-5);
    EXPECT_NEAR(joint_y + L * std::cos(a.first * deg_to_rad), y, 1e-5);
}

TEST(RingAngles, FindsTheJointWithTheLargerU)
{
    struct Case {
        float x, y1, y0;
    };
    for (const Case& c : {Case{-0.5f, 0.5f, -0.4f}, Case{0.3f, 0.1f, -0.4f}, Case{0, 0.6f, -0.4f}, Case{-1.2f, 0, -0.4f},
                          Case{0.6f, -0.4f, -0.4f}, Case{1.1f, 0.25f, 0.25f}, Case{-1.3f, 0, 0}, Case{1.5f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y1 - c.y0);
        const auto a = ring_angles(c.x, c.y1, c.y0, 0.75f);
        ASSERT_TRUE(a);  // on the x axis too, where the discriminant is zero but for rounding
        expect_reaches(*a, c.x, static_cast<double>(c.y1) - c.y0, 0.75);
    }
    const auto on_axis = ring_angles(0.6f, -0.4f, -0.4f, 0.75f);
    EXPECT_NEAR(on_axis->second, 90 - std::atan(std::sqrt(0.75 * 0.75 - 0.09) / 0.3) / deg_to_rad, 1e-4);
}

TEST(RingAngles, OriginAndPointsOutOfReach)
{
    const auto origin = ring_angles(0, 0, 0, 0.75f);
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->first, 180);
    EXPECT_EQ(origin->second, 0);
    EXPECT_FALSE(ring_angles(1.2f, 1.0f, 0, 0.75f));  // farther than 2L
    EXPECT_FALSE(ring_angles(0, 2.0f, -0.4f, 0.75f));
    EXPECT_FALSE(ring_angles(1.6f, 0, 0, 0.75f));     // on the x axis as well
}

}  // namespace
}  // namespace lumetra
