/*
 * Checks the fitted formulas that link screen width, throw angle and throw distance for a CRT
 * projector, and the lens ring angles that follow from them. crt_fit_angle turns the typed angle
 * and position into the angle the fit uses, and crt_fit_evaluate takes a width and that angle to a
 * throw. crt_fit_rings works on the result, while crt_fit_solve goes the other way, from a
 * distance to a width. Empty results mark input outside the fitted range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/crt_fits.h"
#include "engine/crt_units.h"
#include "engine/lens_rings.h"

namespace lumetra {
namespace {

// Gives the fit angle of 13.6 that a plain top mounting uses, whatever angle is passed in.
FitAngle plain_top() { return crt_fit_angle(0, false, 0); }

TEST(CrtFitAngle, PlainPositionsAndCustomAngleBranches)
{
    // written is the throw angle handed back for the caller to store. It is empty for a custom
    // angle, where the typed value stands.
    struct Case {
        double throw_angle;
        bool custom;
        std::int16_t position;
        float a;
        bool stretched, over_limit;
        std::optional<float> written;
    };
    // The 13.6 row guards the comparison: 13.6f is slightly more than the double 13.6, so testing
    // the stored float against the double bound would stretch this angle too. At 17.8 the angle is
    // over the limit and no longer counts as stretched.
    const Case cases[] = {
        {22, false, 0, 13.6f, false, false, 13.6f},  // top and bottom: 13.6 whatever was typed
        {-5, false, 2, 13.6f, false, false, 13.6f},
        {15, false, 1, 0, false, false, 0.0f},       // centre: 0
        {-1.5, true, 3, -1.5f, false, false, {}},   // a small angle above the centre keeps its sign
        {-2, true, 3, -2, false, false, {}},
        {-2.5, true, 3, 2.5f, false, false, {}},
        {13.6, true, 3, 13.6f, false, false, {}},   // stretching starts above 13.6
        {15, true, 3, 15, true, false, {}},
        {-17.7, true, 3, 17.7f, true, false, {}},
        {17.8, true, 3, 17.8f, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.throw_angle << (c.custom ? " custom" : " plain"));
        const FitAngle angle = crt_fit_angle(c.throw_angle, c.custom, c.position);
        EXPECT_EQ(angle.a, c.a);
        EXPECT_EQ(angle.stretched, c.stretched);
        EXPECT_EQ(angle.over_limit, c.over_limit);
        EXPECT_EQ(angle.throw_angle, c.written);
    }
}

TEST(CrtFitEvaluate, EachBandStartsAtItsLowerBound)
{
    // W' exactly at a bound takes the higher band's P = slope × W' × 5 / 4 + offset.
    const auto bands = crt_fit_bands();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const CrtFitBand& band = bands[i];
        SCOPED_TRACE(band.from);
        const auto e = crt_fit_evaluate(band.from, plain_top());
        ASSERT_TRUE(e);
        // The factor 5 / 4 turns the width of a 4:3 screen into its diagonal.
        EXPECT_FLOAT_EQ(e->p, static_cast<float>(band.p_slope * band.from * 1.25 + band.p_offset));
        // The largest float under the bound, so the two checks leave no width between them
        // untested.
        const float just_below = std::nextafter(band.from, 0.0f);
        const auto before = crt_fit_evaluate(just_below, plain_top());
        // Below the first band there is nothing to fall back on, so the result is empty there.
        EXPECT_EQ(before.has_value(), i > 0);
        if (i > 0) {
            EXPECT_FLOAT_EQ(before->p, static_cast<float>(bands[i - 1].p_slope * just_below * 1.25 + bands[i - 1].p_offset));
        }
    }
    // The last band is open at its upper end: 241 is already outside.
    EXPECT_FALSE(crt_fit_evaluate(241, plain_top()));
    EXPECT_TRUE(crt_fit_evaluate(240.99f, plain_top()));
}

TEST(CrtFitEvaluate, ThrowFollowsTheTiltAndFocusTerms)
{
    // 80 inches at the top: band 2, X = 100, A = 13.6 (k1, k0 = 0.00402, 0.945).
    const auto e = crt_fit_evaluate(80, plain_top());
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->p, 2830.7f);
    EXPECT_FLOAT_EQ(e->q, 84.2f);
    EXPECT_NEAR(e->r, std::atan(1 / (0.1769 * 100 - 1.8515)) / deg_to_rad, 1e-5);
    EXPECT_FLOAT_EQ(e->f, static_cast<float>(0.9314 * 13.6f - 0.91));
    // The tilt factor is 0.00402 x 13.6 + 0.945 = 0.99967, which makes 84.17 out of 84.2.
    EXPECT_FLOAT_EQ(e->q_tilted, static_cast<float>((0.00402 * 13.6f + 0.945) * 84.2f));
    const double s = e->q_tilted * std::sin(e->f * deg_to_rad) + e->p;
    // P and Q are in millimetres: 84.17 x sin 11.757 degrees + 2830.7 = 2847.85, times cos 13.6
    // degrees and divided by 25.4 gives about 109 inches.
    EXPECT_FLOAT_EQ(e->throw_inches, static_cast<float>(s * std::cos(13.6f * deg_to_rad) / 25.4));

    // Below 10 degrees the other tilt factor; the centre has no tilt at all.
    const auto centre = crt_fit_evaluate(80, crt_fit_angle(0, false, 1));
    EXPECT_FLOAT_EQ(centre->q_tilted, static_cast<float>(0.512 * 84.2f));
    // f is still -0.91 degrees at angle 0, so 43.11 x sin(-0.91 degrees) takes off 0.68 and leaves
    // 2830.02 / 25.4 = 111.42.
    EXPECT_NEAR(centre->throw_inches, 111.42, 0.01);
}

TEST(CrtFitEvaluate, ACustomAngleStretchesTheWidthBeforeTheBand)
{
    const FitAngle fifteen = crt_fit_angle(15, true, 3);
    EXPECT_NEAR(fit_width(96.5f, fifteen) / 96.5, 1.006258, 1e-6);
    const auto e = crt_fit_evaluate(96.5f, fifteen);  // W' = 97.1: band 3
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->p, static_cast<float>(30.197 * fit_width(96.5f, fifteen) * 1.25 - 272.2));
    // A stretched width past the last band has no fit.
    EXPECT_FALSE(crt_fit_evaluate(238, crt_fit_angle(17, true, 3)));
}

TEST(CrtFitRings, BothPairsComeFromTheCorrections)
{
    const FitAngle angle = plain_top();
    const auto e = crt_fit_evaluate(80, angle);
    const FitRings rings = crt_fit_rings(*e, angle);
    // For 80 inches this key is 0.00572 x 2830.7 - 0.45155, about 15.74, and both corrections
    // below are looked up with it.
    EXPECT_FLOAT_EQ(rings.crt_key, static_cast<float>(0.00572 * e->p - 0.45155));
    const float f2 =
        static_cast<float>(13.6f - std::atan(e->q_tilted * std::cos(e->f * deg_to_rad) / e->p) / deg_to_rad);
    const float c1 = crt_correction(e->r, rings.crt_key), c2 = crt_correction(f2, rings.crt_key);
    ASSERT_TRUE(rings.red && rings.green);
    // Red uses both corrections, green takes 0 in place of the first. The target for green
    // therefore lies on the y axis.
    const auto red = ring_angles(c1, c2, -0.4f, 0.75f), green = ring_angles(0, c2, -0.4f, 0.75f);
    EXPECT_DOUBLE_EQ(rings.red->first, red->first);
    EXPECT_DOUBLE_EQ(rings.red->second, red->second);
    EXPECT_DOUBLE_EQ(rings.green->first, green->first);
    EXPECT_DOUBLE_EQ(rings.green->second, green->second);
    // On the y axis the two links are mirror images.
    EXPECT_NEAR(rings.green->first, -rings.green->second, 1e-9);
}

TEST(CrtFitSolve, FindsTheWidthOfTheRoundedTypedDistance)
{
    struct Case {
        double typed;
        std::int16_t position;
        double aimed;
    };
    // The typed distance is rounded to whole inches before the search, with ties going to the even
    // number, so 100.5 aims at 100 and 326.9 at 327.
    for (const Case& c : {Case{100.4, 0, 100}, Case{100.5, 1, 100}, Case{79, 0, 79}, Case{80, 1, 80},
                          Case{200, 2, 200}, Case{326.9, 0, 327}}) {
        SCOPED_TRACE(c.typed);
        const FitAngle angle = crt_fit_angle(0, false, c.position);
        const auto solved = crt_fit_solve(c.typed, angle);
        ASSERT_TRUE(solved);
        // The search has a fixed limit of steps, and a solution has to be found within it.
        EXPECT_LE(solved->evaluations, max_solve_repetitions);
        EXPECT_NEAR(solved->throw_inches, c.aimed, 0.1);
        // The width and the throw returned must belong together, so evaluating that width again
        // has to give the same throw.
        EXPECT_FLOAT_EQ(crt_fit_evaluate(solved->width, angle)->throw_inches, solved->throw_inches);
    }
}

TEST(CrtFitSolve, GivesUpWhereNoBandReachesTheDistance)
{
    // A centre mounting throws at least about 79.5 inches (W' = 55); 79 cannot be met.
    EXPECT_FALSE(crt_fit_solve(79, crt_fit_angle(0, false, 1)));
    // Too short and too long a distance both end with an empty result and not with the nearest
    // width.
    EXPECT_FALSE(crt_fit_solve(40, plain_top()));
    EXPECT_FALSE(crt_fit_solve(400, plain_top()));
    EXPECT_FALSE(crt_fit_solve(1e6, plain_top()));  // no 16-bit whole-inch target
}

}  // namespace
}  // namespace lumetra
