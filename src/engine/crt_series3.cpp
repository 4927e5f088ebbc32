/*
 * Converts between screen width and throw with one formula linear in the width, scaled by a focal
 * constant that steps down as the picture or distance grows; the two conversions undo each other,
 * up to float rounding, just when both get the same lens.
 */
#include "engine/crt_series3.h"

#include <cmath>

#include "engine/crt_units.h"

namespace lumetra {

namespace {

constexpr double lens_constant = 0.23;

}  // namespace

Series3Lens series3_lens_for_width(float width)
{
    // The bounds are inclusive: a width of 64 still takes 141.2, while 64.5 takes 140.0.
    if (width <= 64.0f) return {141.2f, 11};
    if (width <= 96.0f) return {140.0f, 12};
    return {138.8f, 12};
}

Series3Lens series3_lens_for_distance(double typed_distance)
{
    if (typed_distance <= 106) return {141.2f, 12};
    if (typed_distance <= 154) return {140.0f, 12};
    return {138.8f, 12};
}

std::string_view series3_note(float width, bool centre)
{
    const bool large = width > 120.0f;
    if (centre)
        return large ? " Lens Ring Position = 200,  CRT Spacers = 200 and 0.8mm"
                     : " Lens Ring Position = 100,  CRT Spacers = 100 and 0.8mm";
    return large ? " Lens Ring Position = 200,  CRT Spacers = 200 and 0.2mm"
                 : " Lens Ring Position = 100,  CRT Spacers = 100";
}

float series3_throw(float width, Series3Lens lens)
{
    // Width 64 with lens {141.2, 11} gives 80 × 0.23 + 1 = 19.4, then about 2689 mm after the
    // cosine, or 105.9 inches.
    return static_cast<float>((width * 5.0 / 4 * lens_constant + 1) * lens.focal * std::cos(lens.angle * deg_to_rad) /
                              mm_per_inch);
}

float series3_width(float throw_inches, Series3Lens lens)
{
    return static_cast<float>((throw_inches * mm_per_inch / std::cos(lens.angle * deg_to_rad) / lens.focal - 1) /
                              lens_constant * 4 / 5);
}

}  // namespace lumetra
