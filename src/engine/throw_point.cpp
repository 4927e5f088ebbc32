/*
 * Picks a hole offset row by testing the table from top to bottom against a caller's test for
 * checked items. The caller supplies the checked state, so nothing here reads a menu itself. Table
 * order decides the result when several rows have a checked item, and the itemless last row ends
 * the search.
 */
#include "engine/throw_point.h"

namespace lumetra {

namespace {

constexpr std::array<HoleOffsetRow, 18> rows{{
    {{ItemSpan{"series", 0, 0}}, 10.7, 215, ""},
    {{ItemSpan{"series", 4, 4}}, 12.15, 244, ""},
    {{ItemSpan{"series", 1, 1}}, 8.67, 174, ""},
    {{ItemSpan{"series", 2, 2}}, 5.18, 104, ""},
    {{ItemSpan{"series", 3, 3}}, 10, 246, ""},
    {{ItemSpan{"mxra844", 0, 2}}, 12.3, 0, "Image2"},
    {{ItemSpan{"mxrf644", 0, 4}, ItemSpan{"mxra644", 0, 3}}, 11.9, 0, "lm_644"},
    {{ItemSpan{"tgna7644", 0, 2}}, 14.9, 0, "lm_a7644"},
    {{ItemSpan{"tgnuy744", 0, 3}}, 14.9, 0, "lm_uy744"},
    {{ItemSpan{"mxrm344", 0, 3}, ItemSpan{"mxrm7444", 0, 3}}, 6.7, 0, "img344"},
    {{ItemSpan{"mxra344", 0, 3}, ItemSpan{"mxra044", 0, 3}}, 6.7, 0, "img344"},
    {{ItemSpan{"mxrm9444", 0, 5}}, 9.73, 0, "lm_m9444"},
    {{ItemSpan{"mxrzm94", 0, 3}}, 6.6, 0, "zm54"},
    {{ItemSpan{"mxrfx74ni", 0, 2}}, 8.2, 0, "fx74"},
    {{ItemSpan{"mxrna74", 0, 2}}, 8.2, 0, "na74"},
    {{ItemSpan{"mxrta74"}, ItemSpan{"mxrtm74"}}, 8.2, 0, "ta74"},
    {{ItemSpan{"mxrta8"}, ItemSpan{"mxrtm8"}, ItemSpan{"mxrta3tm3"}}, 8.2, 0, "tam8"},
    {{}, 11.3, 0, "Image2"},
}};

// Both ends of the span are included: {"series", 4, 4} tests one entry, {"mxrf644", 0, 4} tests
// five.
bool any_checked(const ItemSpan& span, const std::function<bool(const ItemRef&)>& checked)
{
    if (span.menu.empty()) return false;
    for (int i = span.first; i <= span.last; ++i)
        if (checked(ItemRef{span.menu, static_cast<std::int16_t>(i)})) return true;
    return false;
}

}  // namespace

const HoleOffsetRow& hole_offset_row(const std::function<bool(const ItemRef&)>& checked)
{
    for (const HoleOffsetRow& row : rows) {
        // An empty first span marks the catch-all row; any row placed after it would be
        // unreachable.
        const bool any_item = row.items[0].menu.empty();
        if (any_item) return row;
        for (const ItemSpan& span : row.items)
            if (any_checked(span, checked)) return row;
    }
    return rows.back();
}

}  // namespace lumetra
