/*
 * Checks the lens tables from their raw form to the interpolated value: number lists are split,
 * stored in a record, searched by key and read at the place found. table_locate searches a key
 * table and yields a segment and a fraction, which table_interpolate then applies to any table
 * parallel to those keys. The built tables are shared by the tests and stay constant; the storing
 * test fills a set of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/crt_table_throw.h"
#include "engine/lens_tables.h"

namespace lumetra {
namespace {

const LensTables tables = built_lens_tables();

TEST(LensRecords, HoldTheirConstantsAndCountedTables)
{
    const LensRecord& r1 = tables[1];
    const LensRecord& r2 = tables[2];
    EXPECT_EQ(r1.default_angle, 15.2f);
    EXPECT_EQ(r2.default_angle, 13.5f);
    EXPECT_EQ(r1.max_diagonal, 300);
    EXPECT_EQ(r2.max_diagonal, 250);
    EXPECT_EQ(r1.min_focus_angle, -2.5f);
    EXPECT_EQ(r2.max_focus_angle, 0.7f);
    // For the key tables, last is the index of the final entry and not a count: 9 in size_keys
    // means ten sizes, the final one being 300.
    const std::vector<std::int16_t> lasts1{r1.angle_keys.last, r1.offset_angles.last, r1.angle_factor_a.last,
                                           r1.angle_factor_g.last, r1.size_keys.last, r1.size_factor_m.last,
                                           r1.size_length_u.last, r1.size_length_w.last};
    EXPECT_EQ(lasts1, (std::vector<std::int16_t>{20, 20, 20, 20, 9, 10, 11, 10}));
    EXPECT_EQ(r2.size_keys.last, 8);
    EXPECT_EQ(r1.angle_keys(3), 15.206f);
    EXPECT_EQ(r1.angle_keys(20), -2);
    EXPECT_EQ(r1.size_keys(9), 300);
    EXPECT_EQ(r1.size_length_u(10), 9344.7f);  // one entry past the keys, never reached
    EXPECT_EQ(r1.size_length_u(11), 0);        // slots past a table are zero
    EXPECT_EQ(r2.angle_keys(3), 13.54f);
    EXPECT_EQ(r2.angle_factor_g(16), 1.00689f);
    EXPECT_EQ(r2.size_length_w(8), 142.42f);
    EXPECT_EQ(tables[0].default_angle, 0);  // never filled
    EXPECT_EQ(tables[3].size_keys.last, 0);

    // The widths are 0.8 of the diagonals at either end: 60 gives 48, 300 gives 240 and 250 gives
    // 200.
    const TableWidthLimits w1 = table_width_limits(r1), w2 = table_width_limits(r2);
    EXPECT_EQ(w1.lowest, 48);
    EXPECT_EQ(w1.highest, 240);
    EXPECT_EQ(w2.highest, 200);
}

TEST(LensRecords, StoringRefusesWhatDoesNotFit)
{
    LensTables target{};
    const std::vector<float> long_table(22, 1.0f);
    // 21 values fill slots 0 to 20 exactly; the table above has one value more than fits.
    const std::vector<float> fitting(21, 1.0f);
    TableSource sources[8];
    for (TableSource& s : sources) s = {fitting, 20};
    store_lens_record(target, 3, {}, std::span<const TableSource, 8>(sources));
    EXPECT_EQ(target[3].size_length_w(20), 1);
    sources[7] = {long_table, 21};
    EXPECT_THROW(store_lens_record(target, 3, {}, std::span<const TableSource, 8>(sources)), std::out_of_range);
    // The fitting table is put back first, so that only the record number 4 can cause this
    // exception.
    sources[7] = {fitting, 20};
    EXPECT_THROW(store_lens_record(target, 4, {}, std::span<const TableSource, 8>(sources)), std::out_of_range);
}

TEST(SplitNumbers, ReadsCommaSeparatedFloats)
{
    // Both outputs start with values that the text does not contain, so a write to either would
    // show.
    std::vector<float> values{7};
    std::int16_t last = 42;
    split_numbers("5", values, last);  // no comma: nothing changes
    EXPECT_EQ(values, std::vector<float>{7});
    EXPECT_EQ(last, 42);
    split_numbers("60,70.5,-2", values, last);
    EXPECT_EQ(values, (std::vector<float>{60, 70.5f, -2}));
    EXPECT_EQ(last, 2);
}

TEST(TableLocate, FindsTheSegmentInAscendingAndDescendingTables)
{
    struct Case {
        const char* what;
        const LensTable& table;
        float value;
        std::int16_t segment;
        float fraction;
        bool out_of_range;
        float value_after;
    };
    const LensRecord& r1 = tables[1];
    // In the descending angles both differences are negative, which keeps the fraction positive:
    // -0.006 / -1.206 is about 0.005. The last key is reported as segment 19 with fraction 1, not
    // as segment 20, so the entry after the segment still exists.
    const Case cases[] = {
        {"15.2 between 15.206 and 14", r1.angle_keys, 15.2f, 3,
         static_cast<float>((15.2f - 15.206f) / (14.0 - 15.206f)), false, 15.2f},
        {"the first key", r1.angle_keys, 30, 0, 0, false, 30},
        {"the last key", r1.angle_keys, -2, 19, 1, false, -2},
        {"an interior key starts its segment", r1.angle_keys, 10, 8, 0, false, 10},
        {"above the first angle", r1.angle_keys, 30.5f, 0, 0, true, 30},
        {"below the last angle", r1.angle_keys, -2.5f, 0, 0, true, 30},
        {"100 in the sizes", r1.size_keys, 100, 3, 0, false, 100},
        {"below the smallest size", r1.size_keys, 59.9f, 0, 0, true, 60},
        {"above the largest size", tables[2].size_keys, 250.1f, 0, 0, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // table_locate can change its argument, so it gets a copy and the case stays as written.
        float value = c.value;
        const TablePlace place = table_locate(value, c.table);
        EXPECT_EQ(place.segment, c.segment);
        EXPECT_FLOAT_EQ(place.fraction, c.fraction);
        // Falling off either end leads to the first key, not to the nearest one: -2.5 is read as
        // 30 although the table ends at -2.
        EXPECT_EQ(place.out_of_range, c.out_of_range);
        EXPECT_EQ(value, c.value_after);  // an out-of-range value is replaced by the first key
    }
    EXPECT_NEAR(static_cast<float>((15.2f - 15.206f) / (14.0 - 15.206f)), 0.004975, 1e-6);
}

TEST(TableInterpolate, ReadsAParallelTableAtThePlace)
{
    const LensRecord& r1 = tables[1];
    EXPECT_FLOAT_EQ(table_interpolate(r1.size_length_u, 0, 3), 2755.8f);
    // Halfway through segment 3 the result is the mean of entries 3 and 4, here 3017.25. Fraction
    // 1 at segment 19 reads entry 20 alone.
    EXPECT_FLOAT_EQ(table_interpolate(r1.size_length_u, 0.5f, 3), (2755.8f + 3278.7f) / 2);
    EXPECT_FLOAT_EQ(table_interpolate(r1.offset_angles, 1, 19), -3.017f);
}

}  // namespace
}  // namespace lumetra
