/*
 * Decides how the size boxes and the aspect caption are coloured, and whether the screen must be
 * reset. The checked item selects a set, the set selects a row of ranges, and the sizes are then
 * tested in the order height, width, diagonal.
 */
#include "catalogue/screen_plausibility.h"

namespace lumetra {

namespace {

const PlausibilityRow& row_of(PlausibilitySet set)
{
    for (const PlausibilityRow& row : plausibility_sets)
        if (row.set == set) return row;
    return plausibility_sets.back();
}

// Paints one box; false when the value cannot be held and the screen must be reset.
bool paint(std::optional<Color>& colour, const PlausibleRange& plausible, double value)
{
    // In set d a height of 181 misses the half-open range and turns red, while 0.5 or a NaN fails
    // both tests and forces a reset.
    if (plausible.contains(value)) {
        colour = colors::black;
        return true;
    }
    if (!holdable_size.contains(value)) return false;
    colour = colors::red;
    return true;
}

}  // namespace

PlausibilitySet plausibility_set(std::optional<ItemRef> checked)
{
    if (!checked) return PlausibilitySet::d;
    const ItemRef item = *checked;
    if (item.menu == "tgna7644" && item.index >= 0 && item.index <= 2) return PlausibilitySet::a;
    if (item.menu == "mxrm9444") {
        if (item.index == 0 || item.index == 4 || item.index == 5) return PlausibilitySet::b;
        if (item.index >= 1 && item.index <= 3) return PlausibilitySet::c;
    }
    return PlausibilitySet::d;
}

ScreenPaint screen_plausibility(std::optional<ItemRef> checked, double screen_height, double screen_width,
                                double screen_diagonal)
{
    const PlausibilityRow& row = row_of(plausibility_set(checked));
    ScreenPaint result;
    // The && chain stops at the first failure: height 100 with width 40000 gives a black hite,
    // unset Wid and diag, and a reset.
    const bool held = paint(result.hite, row.height, screen_height) && paint(result.Wid, row.width, screen_width) &&
                      paint(result.diag, row.diagonal, screen_diagonal);
    if (!held) {
        result.reset_screen = true;
        return result;
    }
    // The height is at least 1 here, so the division is defined. 251 by 100 rounds to a float just
    // under 2.51 and stays black.
    const auto ratio = static_cast<float>(screen_width / screen_height);
    result.Aspct = (ratio < 1 || static_cast<double>(ratio) > 2.51) ? colors::red : colors::black;
    return result;
}

}  // namespace lumetra
