/*
 * Checks the throw formulas by their results and the tables behind them by their structure. The
 * first test sends items through whole passes and compares the stored throws without any
 * tolerance. The other two walk the groups and the formula rows directly, looking for items that
 * are listed twice, lack a row or sit in the wrong group. An item is identified by menu and index;
 * aspect ratio, input signal and sxga choice then select among the rows for that item.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/panel_throw.h"
#include "engine/throw_groups.h"

namespace lumetra {
namespace {

// No expected throw in the table equals 11 or 22, so finding them in a result proves that the pass
// did not write near and far.
constexpr float kept_near = 11;
constexpr float kept_far = 22;

struct ThrowCase {
    ItemRef item;
    float screen_width;
    std::int16_t screen_diagonal;
    // This selects between formulas in some groups only: mxrna84 has a shorter throw at 16:9,
    // while veskar gives the same throws for both ratios.
    float aspect_ratio;
    // The value -1 gives the same throw as signal 1 wherever both are listed for an item. For
    // mxra344 the signals 1, 2 and 3 each lead to a different throw.
    std::int16_t input_signal;
    // Here -1 behaves like 1, not like 0: for tgnuy744 both give a near throw of 111.23, and 0
    // gives 118.92.
    std::int16_t sxga_choice;
    // For a zoom lens the projector throw repeats the near throw. For a fixed lens it is the only
    // throw calculated.
    float near_throw, far_throw, projector_throw;
};

// Throws as the pass stores them, one or more rows of every group and every branch
// of the selectors; a fixed lens leaves near and far as they were.
TEST(ThrowFormulas, StoreEachGroupsThrowsAsThirtyTwoBitFloats)
{
    // The 1.4 rows of mxrna5 fix the edge between its two formulas. 1.4f and the next float above
    // give 98.43, and the next float below gives 120.87, so the edge itself belongs to the wide
    // side. As 1.4f is slightly less than the double 1.4, comparing against the double would move
    // it to the other side. The 16:9 rows keep the width and diagonal pairs of the 4:3 rows, so
    // that a difference between them comes from the aspect ratio alone.
    const ThrowCase cases[] = {
        {{"mxrf644", 0}, 80, 100, 4.0f / 3, 1, 0, 152.711273f, 232.878799f, 152.711273f},  // group 1
        {{"mxra644", 0}, 80, 100, 4.0f / 3, 2, 0, 156.441284f, 228.62326f, 156.441284f},  // group 1
        {{"mxra644", 0}, 80, 100, 4.0f / 3, 1, 0, 150.424316f, 219.830063f, 150.424316f},  // group 1
        {{"mxra644", 0}, 80, 100, 4.0f / 3, -1, 0, 150.424316f, 219.830063f, 150.424316f},  // group 1
        {{"mxrf644", 4}, 80, 100, 4.0f / 3, 1, 0, kept_near, kept_far, 388.210938f},  // group 1
        {{"mxra644", 3}, 80, 100, 4.0f / 3, 2, 0, kept_near, kept_far, 114.167465f},  // group 1
        {{"tgna7644", 0}, 80, 100, 4.0f / 3, -1, 0, 204.850861f, 309.42984f, 204.850861f},  // group 2
        {{"tgna7644", 2}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 102.232513f},  // group 2
        {{"tgnuy744", 0}, 80, 100, 4.0f / 3, -1, 0, 118.922836f, 158.685822f, 118.922836f},  // group 3
        {{"tgnuy744", 0}, 80, 100, 4.0f / 3, -1, 1, 111.234253f, 148.431885f, 111.234253f},  // group 3
        {{"tgnuy744", 0}, 80, 100, 4.0f / 3, -1, -1, 111.234253f, 148.431885f, 111.234253f},  // group 3
        {{"mxrm7444", 0}, 80, 100, 4.0f / 3, -1, 0, 158.882141f, 200.328842f, 158.882141f},  // group 4
        {{"mxrm344", 3}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 109.776405f},  // group 4
        {{"mxra344", 0}, 80, 100, 4.0f / 3, 1, 0, 157.543945f, 198.32312f, 157.543945f},  // group 5
        {{"mxra344", 0}, 80, 100, 4.0f / 3, 2, 0, 153.8013f, 193.633286f, 153.8013f},  // group 5
        {{"mxra344", 0}, 80, 100, 4.0f / 3, 3, 0, 151.401443f, 190.626068f, 151.401443f},  // group 5
        {{"mxra344", 0}, 80, 100, 4.0f / 3, -1, 0, 157.543945f, 198.32312f, 157.543945f},  // group 5
        {{"mxra044", 2}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 71.0416336f},  // group 5
        {{"mxrm9444", 3}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 590.457458f},  // group 6
        {{"mxrgy744", 1}, 80, 100, 4.0f / 3, -1, 0, 203.540833f, 313.869415f, 203.540833f},  // group 6
        {{"mxrgy744", 1}, 80, 100, 4.0f / 3, -1, 1, 190.303345f, 293.724335f, 190.303345f},  // group 6
        {{"mxrgy744", 1}, 80, 100, 4.0f / 3, -1, -1, 190.303345f, 293.724335f, 190.303345f},  // group 6
        {{"mxrgy744", 5}, 80, 100, 4.0f / 3, -1, 1, kept_near, kept_far, 378.039978f},  // group 6
        {{"mxrzm94", 0}, 80, 100, 4.0f / 3, -1, 0, 151.524399f, 184.88324f, 151.524399f},  // group 7
        {{"mxrzm94", 3}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 71.0279083f},  // group 7
        {{"mxrzm14", 2}, 80, 100, 4.0f / 3, -1, 0, 267.204468f, 395.887817f, 267.204468f},  // group 8
        {{"mxrzm14", 1}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 73.5375443f},  // group 8
        {{"mxrza74", 2}, 80, 100, 4.0f / 3, -1, 0, 115.499702f, 139.473633f, 115.499702f},  // group 9
        {{"mxrza74", 1}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 226.677063f},  // group 9
        {{"mxrtm74", -1}, 80, 100, 4.0f / 3, -1, 0, 148.062073f, 177.669037f, 148.062073f},  // group 10
        {{"mxrtm64", -1}, 80, 100, 4.0f / 3, -1, 0, 116.748505f, 135.428497f, 116.748505f},  // group 11
        {{"mxrtm24", -1}, 80, 100, 4.0f / 3, -1, 0, 116.748505f, 135.428497f, 116.748505f},  // group 12
        {{"mxrya9", -1}, 80, 100, 4.0f / 3, -1, 0, 118.04187f, 133.482208f, 118.04187f},  // group 13
        {{"mxrna84", -1}, 80, 100, 4.0f / 3, -1, 0, 143.914093f, 219.151459f, 143.914093f},  // group 14
        {{"mxrna84", -1}, 80, 100, 16.0f / 9, -1, 0, 117.349144f, 178.829102f, 117.349144f},  // group 14
        {{"mxrya7", -1}, 32, 40, 4.0f / 3, -1, 0, 46.1826935f, 52.453434f, 46.1826935f},  // group 15
        {{"veskar", 0}, 80, 100, 4.0f / 3, -1, 0, 124.492958f, 162.312073f, 124.492958f},  // group 16
        {{"veskar", 0}, 80, 100, 16.0f / 9, -1, 0, 124.492958f, 162.312073f, 124.492958f},  // group 16
        {{"veskar", 2}, 80, 100, 4.0f / 3, -1, 0, 224.106705f, 305.205414f, 224.106705f},  // group 16
        {{"mxrtm94", -1}, 32, 40, 4.0f / 3, -1, 0, 46.8139458f, 53.9247513f, 46.8139458f},  // group 17
        {{"mxrfx744", -1}, 80, 100, 4.0f / 3, -1, 0, 149.87796f, 257.374023f, 149.87796f},  // group 18
        {{"mxrfx744", -1}, 80, 100, 16.0f / 9, -1, 0, 122.118111f, 209.964569f, 122.118111f},  // group 18
        {{"mxrya5", -1}, 32, 40, 4.0f / 3, -1, 0, 46.820385f, 53.914566f, 46.820385f},  // group 19
        {{"mxrtm8", -1}, 80, 100, 4.0f / 3, -1, 0, 156.803375f, 182.899796f, 156.803375f},  // group 20
        {{"mxrta3tm3", -1}, 80, 100, 4.0f / 3, -1, 0, 127.306877f, 146.190826f, 127.306877f},  // group 20
        {{"mxrgm84", 1}, 80, 100, 4.0f / 3, -1, 0, 123.897339f, 129.911163f, 123.897339f},  // group 21
        {{"mxrgm84", 3}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 72.8051834f},  // group 21
        {{"mxrfx74ni", 2}, 80, 100, 16.0f / 9, -1, 0, 119.436684f, 125.233017f, 119.436684f},  // group 22
        {{"mxrfx74ni", 0}, 240, 300, 16.0f / 9, -1, 0, 391.560242f, 452.058167f, 391.560242f},  // group 22
        {{"mxrna74", 0}, 80, 100, 16.0f / 9, -1, 0, 151.745331f, 182.829193f, 151.745331f},  // group 23
        {{"mxrna74", 1}, 80, 100, 16.0f / 9, -1, 0, kept_near, kept_far, 234.245483f},  // group 23
        {{"mxrna74", 1}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 286.11441f},  // group 23
        {{"mxrna5", -1}, 80, 100, 1.4f, -1, 0, 98.4251938f, 118.503937f, 98.4251938f},  // group 24
        {{"mxrna5", -1}, 80, 100, std::nextafter(1.4f, 0.0f), -1, 0, 120.866142f, 145.275589f, 120.866142f},  // group 24
        {{"mxrna5", -1}, 80, 100, std::nextafter(1.4f, 2.0f), -1, 0, 98.4251938f, 118.503937f, 98.4251938f},  // group 24
        {{"mxrna5", -1}, 80, 100, 4.0f / 3, -1, 0, 120.866142f, 145.275589f, 120.866142f},  // group 24
        {{"mxrna5", -1}, 32, 40, 16.0f / 9, -1, 0, 38.1889763f, 46.4566917f, 38.1889763f},  // group 24
        {{"mxr844", 0}, 80, 100, 4.0f / 3, -1, 0, 152.711273f, 232.878799f, 152.711273f},  // group 25
        {{"mxr844", 3}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 388.210938f},  // group 25
        {{"mxr844", 2}, 32, 40, 4.0f / 3, -1, 0, kept_near, kept_far, 42.4932365f},  // group 25
        {{"mxra844", 0}, 80, 100, 4.0f / 3, 1, 0, 150.424316f, 219.830063f, 150.424316f},  // group 26
        {{"mxra844", 0}, 80, 100, 4.0f / 3, 2, 0, 156.441284f, 228.62326f, 156.441284f},  // group 26
        {{"mxra844", 2}, 80, 100, 4.0f / 3, 1, 0, kept_near, kept_far, 109.776405f},  // group 26
        {{"mxra844", 2}, 80, 100, 4.0f / 3, 2, 0, kept_near, kept_far, 114.167465f},  // group 26
        {{"mxr144", 0}, 80, 100, 4.0f / 3, -1, 0, 182.313873f, 277.694611f, 182.313873f},  // group 27
        {{"mxr144", 3}, 80, 100, 4.0f / 3, -1, 0, kept_near, kept_far, 462.323944f},  // group 27
        {{"mxr144", 3}, 80, 100, 16.0f / 9, -1, 0, kept_near, kept_far, 376.708405f},  // group 27
    };
    for (const auto& c : cases) {
        // A new input for each case keeps one row's selectors from reaching the next. Scale and
        // fit stay at their defaults, since they affect how often the pass tries and not the
        // throws it stores.
        PanelThrowInput in;
        in.checked = c.item;
        in.screen_width = c.screen_width;
        in.screen_diagonal = c.screen_diagonal;
        in.aspect_ratio = c.aspect_ratio;
        in.input_signal = c.input_signal;
        in.sxga_choice = c.sxga_choice;
        in.near_throw = kept_near;
        in.far_throw = kept_far;
        const auto r = panel_throw_range(in);
        // Several rows share an item and differ only in a selector, so the item alone would not
        // tell which row failed.
        const std::string where = std::string(c.item.menu) + "(" + std::to_string(c.item.index) + ") signal " +
                                  std::to_string(c.input_signal) + " sxga " + std::to_string(c.sxga_choice) +
                                  " aspect " + std::to_string(c.aspect_ratio);
        // The comparison is exact on purpose of the 32-bit results: a tolerance would hide a
        // change in the order of the arithmetic or in the place where it is rounded to float.
        EXPECT_EQ(r.near_throw, c.near_throw) << where;
        EXPECT_EQ(r.far_throw, c.far_throw) << where;
        EXPECT_EQ(r.projector_throw, c.projector_throw) << where;
    }
}

TEST(ThrowGroups, HoldEveryFixedPanelItemOnceInTestOrder)
{
    // The menu is copied into a string so that items are compared by their text. Inserting a pair
    // that is already present returns false, which exposes an item listed twice, even across two
    // groups.
    std::set<std::pair<std::string, int>> seen;
    // The group numbers have to run from 1 without gaps, in the order in which the groups are
    // stored.
    std::int16_t number = 0;
    for (const auto& group : throw_range_groups()) {
        EXPECT_EQ(group.number, ++number);
        for (const auto& g : group.group_items()) {
            EXPECT_TRUE(seen.insert({std::string(g.item.menu), g.item.index}).second) << g.item.menu << g.item.index;
            // This compares addresses, so the lookup has to return a pointer into the same table
            // that throw_range_groups hands out. A copy with equal contents would fail.
            EXPECT_EQ(find_throw_group(g.item), &group);
            // The check goes one way: a group with a fixed lens must say how such a lens is
            // placed, but a group without one may hold any fixed_kind.
            if (g.kind == LensKind::fixed) {
                EXPECT_NE(group.fixed_kind, FixedKind::none) << group.number;
            }
        }
    }
    EXPECT_EQ(number, 27);
    EXPECT_EQ(seen.size(), 97u);  // the catalogue's 102 items less the five CRT models
    // A null group is the expected answer for a CRT model, and the panel pass then takes the path
    // without throws.
    EXPECT_EQ(find_throw_group({"series", 0}), nullptr);
}

// Every item, whatever the selectors hold, finds a row of its own group and kind.
TEST(ThrowGroups, GiveEveryItemARowUnderEverySelector)
{
    // Each item is tried with 3 * 3 * 4 = 36 combinations, including selectors that its group
    // ignores. The ratios lie below, on and above the 1.4 edge.
    for (const auto& group : throw_range_groups())
        for (const auto& g : group.group_items())
            for (const float aspect : {4.0f / 3, 1.4f, 16.0f / 9})
                for (const std::int16_t sxga : {0, 1, -1})
                    for (const std::int16_t signal : {-1, 1, 2, 3}) {
                        const ThrowFormulaRow* row = find_throw_row(g.item, {aspect, signal, sxga});
                        // A missing row has to end the test here, because the next checks read
                        // through the pointer.
                        ASSERT_NE(row, nullptr) << g.item.menu << g.item.index;
                        EXPECT_EQ(row->group, group.number) << g.item.menu << g.item.index;
                        // A row of the wrong kind would make the pass store a near and far range
                        // for a fixed lens, or a single throw for a zoom lens.
                        EXPECT_EQ(row->kind(), g.kind) << g.item.menu << g.item.index;
                    }
    // The opposite direction: a row whose item is in no group, or which carries another group's
    // number, would not show up in the loops above, since they start from the items of the groups.
    for (const auto& row : throw_formula_rows()) {
        const ThrowRangeGroup* group = find_throw_group(row.item);
        ASSERT_NE(group, nullptr) << row.item.menu << row.item.index;
        EXPECT_EQ(group->number, row.group) << row.item.menu << row.item.index;
    }
}

}  // namespace
}  // namespace lumetra
