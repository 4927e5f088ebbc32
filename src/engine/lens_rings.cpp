/*
 * Computes an angle correction from short tables and solves the joint of two equal links for its
 * two bearings. The correction interpolates two table values by ring key and runs a curve through
 * them; the joint comes from a quadratic in its x coordinate. Both are pure functions, and
 * intermediate results are rounded to float on purpose-typed variables, so regrouping the
 * arithmetic can change the last digits.
 */
#include "engine/lens_rings.h"

#include <array>
#include <cmath>

#include "engine/crt_units.h"

namespace lumetra {

namespace {

constexpr std::array<float, 6> correction_keys{11.29f, 14.31f, 18.75f, 28.74f, 39.72f, 48.08f};
constexpr std::array<float, 6> correction_b{-1.26f, -0.989f, -0.654f, -0.4001f, -0.173f, -0.09f};  // at 11.9 degrees
constexpr std::array<float, 6> correction_c{-0.505f, -0.352f, -0.26f, -0.132f, -0.065f, -0.056f};  // at 5.5 degrees

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Reads entry s + 1, so s may be at most 4; a key below the first one extends the first segment's
// line.
float along_segment(const std::array<float, 6>& values, std::size_t s, float key)
{
    const double slope = (static_cast<double>(values[s + 1]) - values[s]) /
                         (static_cast<double>(correction_keys[s + 1]) - correction_keys[s]);
    return static_cast<float>(values[s] + slope * (static_cast<double>(key) - correction_keys[s]));
}

}  // namespace

float crt_correction(float angle, float crt_key)
{
    const float t = static_cast<float>(std::tan(std::fabs(angle) * deg_to_rad));
    const float t2 = static_cast<float>(std::tan(11.9 * deg_to_rad));
    const float t1 = static_cast<float>(std::tan(5.5 * deg_to_rad));

    // Finds the first key above crt_key: 20 stops at i = 3, which is segment 2 (18.75 to 28.74).
    // From 48.08 upwards the last entries are held instead of extended.
    std::size_t i = 0;
    while (i < correction_keys.size() && !(crt_key < correction_keys[i])) ++i;
    const std::size_t segment = i == correction_keys.size() ? 5 : i == 0 ? 0 : i - 1;

    float b = correction_b[5], c = correction_c[5];
    if (segment != 5) {
        b = along_segment(correction_b, segment, crt_key);
        c = along_segment(correction_c, segment, crt_key);
    }
    // h and g make h × t² + g × t pass through zero, through c at t1 and through b at t2.
    const float h = static_cast<float>((static_cast<double>(b) / t2 - static_cast<double>(c) / t1) /
                                       (static_cast<double>(t2) - t1));
    const float g = static_cast<float>(static_cast<double>(b) / t2 - static_cast<double>(h) * t2);
    return static_cast<float>(sign(angle) * t * (static_cast<double>(h) * t + g));
}

std::optional<RingAngles> ring_angles(float x, float y1, float y0, float L)
{
    const float y = static_cast<float>(static_cast<double>(y1) - y0);
    // With the point on the origin, h and l would be zero and the root below would divide by zero.
    if (x == 0 && y == 0) return RingAngles{180, 0};
    const double X = x, Y = y, LL = L;
    const float h = static_cast<float>(X * X + Y * Y);
    const float l = static_cast<float>(4.0 * h);
    const float m = static_cast<float>(-static_cast<double>(l) * X);
    const float n = static_cast<float>(static_cast<double>(h) * h - 4 * Y * Y * LL * LL);
    float d = static_cast<float>(static_cast<double>(m) * m - 4.0 * l * n);
    // On the x axis the discriminant is zero in exact arithmetic; float rounding
    // would otherwise turn a point within reach into "Invalid parameter".
    if (y == 0 && std::fabs(d) <= 1e-5 * static_cast<double>(m) * m) d = 0;
    if (d < 0) return std::nullopt;

    // The larger root is taken as the joint's x. For L = 5 and the point (6, 0), d is 0 and u is
    // 3; v is then 4, second about 36.87 and first about 143.13 degrees.
    const float u = static_cast<float>((std::sqrt(static_cast<double>(d)) - m) / 2 / l);
    float v = 0;
    if (y == 0) {
        const double reach = LL * LL - static_cast<double>(u) * u;
        // A point farther than both links on the x axis has no joint either.
        if (reach < 0) return std::nullopt;
        v = static_cast<float>(std::sqrt(reach));
    } else {
        // Follows from equal links, 2Xu + 2Yv = h, and needs Y nonzero; on the axis the link
        // length gives v instead.
        v = static_cast<float>((static_cast<double>(h) - 2 * X * u) / 2 / Y);
    }

    RingAngles out;
    // Bearings count from the positive y axis, positive towards positive x, so a link with u = 0
    // would divide by zero and is given 0 directly.
    out.second = u == 0 ? 0 : (90 - sign(u) * std::atan(static_cast<double>(v) / u) / deg_to_rad) * sign(u);
    const float du = static_cast<float>(static_cast<double>(u) - X);
    const float dv = static_cast<float>(static_cast<double>(v) - Y);
    out.first = du == 0 ? 180 : -sign(du) * (sign(du) * std::atan(static_cast<double>(dv) / du) / deg_to_rad + 90);
    return out;
}

}  // namespace lumetra
