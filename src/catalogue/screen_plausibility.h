#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "catalogue/item_ref.h"
#include "platform/basic.h"

namespace lumetra {

// The calculator paints its size boxes by these ranges of the checked model; they
// refuse nothing (the model limits do).
enum class PlausibilitySet : std::uint8_t { a, b, c, d };

// low <= value <= high, or low <= value < high when high_open.
struct PlausibleRange {
    float low = 0;
    float high = 0;
    bool high_open = false;
    constexpr bool contains(double value) const
    {
        return value >= low && (high_open ? value < high : value <= high);
    }
};

struct PlausibilityRow {
    PlausibilitySet set;
    PlausibleRange height;
    PlausibleRange width;
    PlausibleRange diagonal;  // whole inches
};

inline constexpr std::array<PlausibilityRow, 4> plausibility_sets{{
    {PlausibilitySet::a, {60, 360}, {80, 480}, {100, 600}},
    {PlausibilitySet::b, {24, 300}, {32, 400}, {40, 500}},
    {PlausibilitySet::c, {48, 300}, {64, 400}, {80, 500}},
    {PlausibilitySet::d, {20, 181, true}, {27, 241, true}, {34, 300}},
}};

// Beyond these (1 and 32000 themselves are inside) the screen is reset, unpainted.
inline constexpr PlausibleRange holdable_size{1, 32000};

PlausibilitySet plausibility_set(std::optional<ItemRef> checked);

// What check_screen_limits does: each colour, when set, becomes that control's
// ForeColor (colors::black or colors::red); nullopt leaves the control's colour as it
// was. reset_screen: screen_height 60, screen_width 80, screen_diagonal 100, no message
// (the check stopped at the first size that cannot be held).
struct ScreenPaint {
    std::optional<Color> hite;
    std::optional<Color> Wid;
    std::optional<Color> diag;
    std::optional<Color> Aspct;
    bool reset_screen = false;
    friend bool operator==(const ScreenPaint&, const ScreenPaint&) = default;
};

// Doubles, so that a screen too large to be held is checked as it would be: the
// check stops at its first size beyond 1..32000.
ScreenPaint screen_plausibility(std::optional<ItemRef> checked, double screen_height, double screen_width,
                                double screen_diagonal);

}  // namespace lumetra
