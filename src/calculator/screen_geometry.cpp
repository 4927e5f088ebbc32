/*
 * Turns one known screen size and an aspect into height, width and diagonal, and converts sizes
 * between inches and box text. wide_screen_from does the arithmetic in doubles, and held_screen
 * narrows the result to the types the shared state uses, or refuses it. The screen_from functions
 * chain the two. Keeping the steps apart lets a caller still inspect a screen that is too large to
 * store.
 */
#include "calculator/screen_geometry.h"

#include <cmath>
#include <limits>

#include "app/shared_state.h"
#include "platform/basic.h"

namespace lumetra {

namespace {

// Rounds to float precision when the size fits, so later arithmetic sees the same value the shared
// state would hold.
double as_held(double size) { return fits_float(size) ? static_cast<float>(size) : size; }

double whole(double size)
{
    if (auto rounded = to_int32(size)) return *rounded;
    return size;  // far beyond what any check accepts
}

// A NaN size (from a NaN aspect) is not too large: the diagonal alone decides then.
bool too_large_for_float(double size) { return std::fabs(size) > static_cast<double>(std::numeric_limits<float>::max()); }

}  // namespace

// The given size is kept and the others follow from it: height 60 at 4/3 gives width 80 and
// diagonal 100. The aspect must be positive, since it is used as a divisor.
WideScreenSize wide_screen_from(RecomputeFrom from, double size, float aspect)
{
    WideScreenSize s;
    switch (from) {
    case RecomputeFrom::height:
        s.height = as_held(size);
        s.width = as_held(static_cast<double>(aspect) * s.height);
        break;
    case RecomputeFrom::width:
        s.width = as_held(size);
        s.height = as_held(s.width / aspect);
        break;
    case RecomputeFrom::diagonal: {
        s.diagonal = whole(size);
        // Angle between the diagonal and the width. At 4/3 it is atan(0.75), with sine 0.6 and
        // cosine 0.8, so a diagonal of 100 gives 60 by 80.
        const float t = static_cast<float>(std::atan(1.0 / aspect));
        s.height = as_held(std::sin(static_cast<double>(t)) * s.diagonal);
        s.width = as_held(std::cos(static_cast<double>(t)) * s.diagonal);
        // Returns early so the diagonal stays as given instead of being worked out again from the
        // rounded sides.
        return s;
    }
    }
    s.diagonal = whole(std::sqrt(s.height * s.height + s.width * s.width));
    return s;
}

std::optional<ScreenSize> held_screen(const WideScreenSize& screen)
{
    if (too_large_for_float(screen.height) || too_large_for_float(screen.width)) return std::nullopt;
    const auto diagonal = to_int16(screen.diagonal);
    if (!diagonal) return std::nullopt;
    return ScreenSize{static_cast<float>(screen.height), static_cast<float>(screen.width), *diagonal};
}

std::optional<ScreenSize> screen_from_height(float height, float aspect)
{
    return held_screen(wide_screen_from(RecomputeFrom::height, height, aspect));
}

std::optional<ScreenSize> screen_from_width(float width, float aspect)
{
    return held_screen(wide_screen_from(RecomputeFrom::width, width, aspect));
}

ScreenSize screen_from_diagonal(std::int16_t diagonal, float aspect)
{
    // A 16-bit diagonal gives sizes well within a float.
    return *held_screen(wide_screen_from(RecomputeFrom::diagonal, diagonal, aspect));
}

void store_screen(SharedState& state, const ScreenSize& size)
{
    state.screen_height = size.height;
    state.screen_width = size.width;
    state.screen_diagonal = size.diagonal;
}

std::optional<std::string> size_box_text(float inches, std::int16_t unit)
{
    switch (unit) {
    case in_inches:
        // Falls back to plain formatting when the whole number does not fit 32 bits.
        if (auto whole = to_int32(inches)) return std::to_string(*whole);
        return format_number(inches, "0");
    case in_feet: return format_number(static_cast<float>(inches / 12.0), "0.0");
    case in_millimetres: return format_number(inches * 25.4, "0");
    default: return std::nullopt;
    }
}

std::optional<std::string> diagonal_box_text(std::int16_t inches, std::int16_t unit)
{
    switch (unit) {
    case in_inches: return std::to_string(inches);
    case in_feet: return format_number(inches / 12.0, "0.0");
    case in_millimetres: return format_number(inches * 25.4, "0");
    default: return std::nullopt;
    }
}

std::optional<double> unit_to_inches(double value, std::int16_t unit)
{
    switch (unit) {
    case in_inches: return value;
    case in_feet: return value * 12;
    case in_millimetres: return value / 25.4;
    default: return std::nullopt;
    }
}

PreviewShape custom_preview(float aspect)
{
    PreviewShape p{};
    // Up to 1.78 the height is fixed and the shape is centred on x 2915: 4/3 gives width 1780 and
    // left 2025. Wider aspects fix the width and centre on y 1488: 2.0 gives height 1185 and top
    // 895.5.
    if (aspect <= 1.78f) {
        p.top = 825;
        p.height = 1335;
        p.width = static_cast<float>(static_cast<double>(aspect) * 1335);
        p.left = static_cast<float>(2915 - p.width * 0.5);
    } else {
        p.left = 1725;
        p.width = 2370;
        p.height = static_cast<float>(2370.0 / aspect);
        p.top = static_cast<float>(1488 - p.height * 0.5);
    }
    return p;
}

}  // namespace lumetra
