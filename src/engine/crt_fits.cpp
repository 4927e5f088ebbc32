/*
 * Calculates throw distance, screen width and ring angles for CRT projectors from straight-line
 * fits. An angle is first turned into a FitAngle, which the evaluation, the rings and the solver
 * then share, so one calculation must use the same one throughout. The evaluation goes from width
 * to throw distance using the band the width falls in, and the solver runs it repeatedly to go the
 * other way. Widths outside the bands and distances that cannot be solved come back as an empty
 * optional.
 */
#include "engine/crt_fits.h"

#include <array>
#include <cmath>

#include "engine/crt_units.h"
#include "platform/basic.h"

namespace lumetra {

namespace {

// Bands include their lower limit and exclude the upper one, and they join without gaps: a width
// of 72 uses the second row. Below 55 and from 241 on there is no fit. The last number is ignored
// where the flag before it is true.
constexpr std::array<CrtFitBand, 6> bands{{
    {55, 72, 25.765, 249.5, 0.7483, 9.0757, false, 3.8967},
    {72, 97, 26.033, 227.4, 0.79, 5.2, true, 0},
    {97, 120, 30.197, -272.2, 0.9083, -9, true, 0},
    {120, 176, 28.129, 38.014, 0.861, -1.9, true, 0},
    {176, 200, 26.4, 418.3, 0.8057, 10.25, false, 1.5287},
    {200, 241, 29.17, -274.2, 0.8904, -10.93, false, 1.5287},
}};

constexpr float plain_angle = 13.6f;
constexpr float stretch_from = 13.6f;
constexpr float custom_angle_limit = 17.7f;
constexpr double stretch_origin = 13.6;  // in double: stretch_from is 13.6f, another number
constexpr double stretch_slope = 0.00447;
constexpr double first_guess_divisor = 1.3614;
constexpr float solve_tolerance = 0.1f;

const CrtFitBand* band_of(float w)
{
    for (const CrtFitBand& band : bands)
        if (w >= band.from && w < band.below) return &band;
    return nullptr;
}

float degrees(double radians) { return static_cast<float>(radians / deg_to_rad); }

}  // namespace

std::span<const CrtFitBand> crt_fit_bands() { return bands; }

FitAngle crt_fit_angle(double throw_angle, bool custom_angle, std::int16_t position_mode)
{
    FitAngle out;
    const float angle = static_cast<float>(throw_angle);
    out.a = std::fabs(angle);
    // Without a custom angle the incoming angle is ignored: mode 1 gives 0, every other mode 13.6.
    if (!custom_angle) {
        out.a = position_mode == 1 ? 0.0f : plain_angle;
        out.throw_angle = out.a;
        return out;
    }
    // Small downward angles keep their sign, so -2 stays -2 while -5 becomes 5.
    if (angle >= -2 && angle < 0) {
        out.a = angle;
    } else if (out.a > stretch_from) {
        // Above 17.7 only over_limit is set and the width is not stretched; the caller has to
        // check the flag, since evaluation still works.
        if (out.a > custom_angle_limit) out.over_limit = true;
        else out.stretched = true;
    }
    return out;
}

float fit_width(float width, const FitAngle& angle)
{
    if (!angle.stretched) return width;
    // At 15.6 degrees the factor is 1 + 2 * 0.00447, so a width of 100 counts as 100.894.
    return static_cast<float>(width * ((static_cast<double>(angle.a) - stretch_origin) * stretch_slope + 1));
}

std::optional<FitEvaluation> crt_fit_evaluate(float width, const FitAngle& angle)
{
    const float a = angle.a;
    const double k1 = a < 10 ? 0.04943 : 0.00402;
    const double k0 = a < 10 ? 0.512 : 0.945;
    FitEvaluation e;
    e.f = static_cast<float>(0.9314 * a - 0.91);

    const float w = fit_width(width, angle);
    // The band is chosen by the stretched width: 96.5 at 15.6 degrees becomes 97.36 and moves to
    // the third band.
    const CrtFitBand* band = band_of(w);
    if (!band) return std::nullopt;
    // Five quarters of the width is the diagonal of a 4:3 picture, so 100 gives 125.
    const float x = static_cast<float>(w * 5.0 / 4);
    e.p = static_cast<float>(band->p_slope * x + band->p_offset);
    e.q = static_cast<float>(band->q_slope * x + band->q_offset);
    e.r = band->r_from_x ? degrees(std::atan(1 / (0.1769 * x - 1.8515))) : static_cast<float>(band->r);

    e.q_tilted = static_cast<float>((k1 * a + k0) * e.q);
    const float s = static_cast<float>(static_cast<double>(e.q_tilted) * std::sin(e.f * deg_to_rad) + e.p);
    e.throw_inches = static_cast<float>(s * std::cos(a * deg_to_rad) / mm_per_inch);
    return e;
}

FitRings crt_fit_rings(const FitEvaluation& e, const FitAngle& angle)
{
    const float f2 =
        static_cast<float>(angle.a - std::atan(e.q_tilted * std::cos(e.f * deg_to_rad) / e.p) / deg_to_rad);
    FitRings out;
    out.crt_key = static_cast<float>(0.00572 * e.p - 0.45155);
    const float c1 = crt_correction(e.r, out.crt_key);
    const float c2 = crt_correction(f2, out.crt_key);
    out.red = ring_angles(c1, c2, -0.4f, 0.75f);
    out.green = ring_angles(0, c2, -0.4f, 0.75f);
    return out;
}

std::optional<FitSolve> crt_fit_solve(double typed_distance, const FitAngle& angle)
{
    FitSolve out;
    const float typed = static_cast<float>(typed_distance);
    const std::optional<std::int16_t> rounded = to_int16(typed);
    if (!rounded) return std::nullopt;
    // The solver aims at the distance rounded to a whole number, while the first guess uses the
    // typed value: 150 starts near 110.2.
    const double target = *rounded;
    const std::optional<float> width =
        solve_width(target, static_cast<float>(typed / first_guess_divisor), solve_tolerance, [&](float guess) {
            ++out.evaluations;
            const std::optional<FitEvaluation> e = crt_fit_evaluate(guess, angle);
            return e ? std::optional<float>(e->throw_inches) : std::nullopt;
        });
    if (!width) return std::nullopt;
    // Evaluates once more at the accepted width, so the reported distance belongs to that width
    // and not to the typed value. This run is not counted in evaluations.
    const std::optional<FitEvaluation> last = crt_fit_evaluate(*width, angle);
    if (!last) return std::nullopt;
    out.width = *width;
    out.throw_inches = last->throw_inches;
    return out;
}

}  // namespace lumetra
