/*
 * Runs the table-based throw calculation on the two filled lens records and checks the throw, the
 * focus angle and the range flags. Both tests read one set of tables built at start-up; a width
 * and an angle are looked up in it separately, and each lookup can fail on its own.
 */
#include <gtest/gtest.h>

#include "engine/crt_table_throw.h"

namespace lumetra {
namespace {

const LensTables tables = built_lens_tables();

TEST(CrtTableThrow, ThrowsAndFocusAnglesOfBothRecords)
{
    struct Case {
        const char* what;
        int record;
        float width, angle;
        double throw_inches;
        double focus;
        bool focus_in_range;
    };
    const Case cases[] = {
        {"record 1 at its default angle", 1, 80, 15.2f, 105.876, -0.660, true},
        {"record 1 at the centre", 1, 80, 0, 110.920, 0.051, true},
        {"record 2, 20 degrees on the narrowest screen", 2, 48, 20, 74.589, -1.457, false},
        {"record 2, 20 degrees on a wider screen", 2, 80, 20, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TableThrow t = crt_table_throw(tables[static_cast<std::size_t>(c.record)], c.width, c.angle);
        // A zero throw marks a row that checks the flags only.
        if (c.throw_inches != 0) {
            EXPECT_NEAR(t.throw_inches, c.throw_inches, 0.001);
            EXPECT_NEAR(t.focus_angle, c.focus, 0.001);
        }
        EXPECT_EQ(t.focus_in_range, c.focus_in_range);
        EXPECT_EQ(t.out_of_range_lookups(), 0);
    }
}

TEST(CrtTableThrow, AnAngleOutsideTheTableIsReadAtItsFirstRow)
{
    const TableThrow beyond = crt_table_throw(tables[1], 80, 31);
    const TableThrow first_row = crt_table_throw(tables[1], 80, 30);
    EXPECT_TRUE(beyond.angle_out_of_range);
    EXPECT_FALSE(beyond.size_out_of_range);
    EXPECT_EQ(beyond.throw_inches, first_row.throw_inches);  // drawn for 30 degrees, not 31
    EXPECT_EQ(beyond.focus_angle, first_row.focus_angle);

    // Width 201 exceeds record 2's highest width of 200, and 25 lies above its first angle. Both
    // fall back to the first keys, so the result is that of width 48 at 24 degrees.
    const TableThrow both = crt_table_throw(tables[2], 201, 25);
    EXPECT_EQ(both.out_of_range_lookups(), 2);
    EXPECT_EQ(both.throw_inches, crt_table_throw(tables[2], 48, 24).throw_inches);
}

}  // namespace
}  // namespace lumetra
