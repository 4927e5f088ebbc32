#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/lens_rings.h"

namespace lumetra {

// The throw of the first and fifth CRT series from linear fits of the screen width.

// One width band: W' in [from, below). P and Q in millimetres of X = W' × 5 / 4; R in
// degrees, either constant or atan(1 / (0.1769 X − 1.8515)).
struct CrtFitBand {
    float from, below;
    double p_slope, p_offset;
    double q_slope, q_offset;
    bool r_from_x;
    double r;
};
std::span<const CrtFitBand> crt_fit_bands();

// The angle a fit works with, taken once from what the position dialog left.
struct FitAngle {
    float a = 0;            // A, degrees; a small negative custom angle keeps its sign
    bool stretched = false;   // the width is stretched by (A − 13.6) × 0.00447 + 1
    bool over_limit = false;  // a custom angle beyond 17.7 degrees: no fit
    std::optional<float> throw_angle;  // what throw_angle becomes when no custom angle is in force
};
FitAngle crt_fit_angle(double throw_angle, bool custom_angle, std::int16_t position_mode);

// W' for a screen width.
float fit_width(float width, const FitAngle& angle);

struct FitEvaluation {
    float p = 0, q = 0, r = 0;  // the band's terms
    float q_tilted = 0;         // Q'
    float f = 0;                // the focus angle
    float throw_inches = 0;
};
// One evaluation; nullopt when W' lies in no band.
std::optional<FitEvaluation> crt_fit_evaluate(float width, const FitAngle& angle);

// The ring settings of an evaluation: the red pair from the tilt and focus
// corrections, the green pair from the focus correction alone.
struct FitRings {
    float crt_key = 0;
    std::optional<RingAngles> red;    // ring_settings 0 and 1; nullopt: "Invalid parameter"
    std::optional<RingAngles> green;  // ring_settings 2 and 3
};
FitRings crt_fit_rings(const FitEvaluation& evaluation, const FitAngle& angle);

// The width whose throw rounds to the typed distance; nullopt when the fits cannot
// reach it within the repetitions allowed (the width left every band, or the throw
// never came within 0.1 inch).
struct FitSolve {
    float width = 0;
    float throw_inches = 0;
    int evaluations = 0;
};
inline constexpr int max_solve_repetitions = 50;
std::optional<FitSolve> crt_fit_solve(double typed_distance, const FitAngle& angle);

// Scales the width guess by target / throw until the throw comes within tolerance;
// nullopt when throw_at (width -> optional throw) gives none or the repetitions run out.
// The caller evaluates the returned width once more.
template <class ThrowAt>
std::optional<float> solve_width(double target, float guess, float tolerance, ThrowAt throw_at)
{
    for (int repetition = 0; repetition < max_solve_repetitions; ++repetition) {
        const auto at = throw_at(guess);
        if (!at) return std::nullopt;
        const double th = *at;
        if (th > target) guess = static_cast<float>(target / th * guess);
        if (th < target) guess = static_cast<float>(guess / (th / target));
        if (static_cast<float>(std::fabs(target - th)) < tolerance) return guess;
    }
    return std::nullopt;
}

}  // namespace lumetra
