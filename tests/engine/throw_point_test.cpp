/*
 * Checks the lookup that turns the checked menu items into one offset row. The lookup is given a
 * predicate that says whether an item is checked, and the row it returns carries the offset with
 * either a shift in twips or the name of a picture set. The first test reads rows one item at a
 * time, and the second checks two items at once to settle which row is taken.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/throw_point.h"

namespace lumetra {
namespace {

// The list is gone once this returns, so the reference must be to a row that outlives the call.
const HoleOffsetRow& row_for(std::vector<ItemRef> checked)
{
    return hole_offset_row([&](const ItemRef& item) {
        for (const ItemRef& c : checked)
            if (c == item) return true;
        return false;
    });
}

TEST(HoleOffsets, EveryRowByItsItems)
{
    struct Case {
        ItemRef item;
        double offset;
        int crt_twips;
        std::string_view pictures;
    };
    const Case cases[] = {
        {{"series", 0}, 10.7, 215, ""},        {{"series", 4}, 12.15, 244, ""},
        {{"series", 1}, 8.67, 174, ""},        {{"series", 2}, 5.18, 104, ""},
        {{"series", 3}, 10, 246, ""},          {{"mxra844", 2}, 12.3, 0, "Image2"},
        {{"mxrf644", 4}, 11.9, 0, "lm_644"},   {{"mxra644", 0}, 11.9, 0, "lm_644"},
        {{"tgna7644", 1}, 14.9, 0, "lm_a7644"}, {{"tgnuy744", 3}, 14.9, 0, "lm_uy744"},
        {{"mxrm344", 0}, 6.7, 0, "img344"},    {{"mxrm7444", 3}, 6.7, 0, "img344"},
        {{"mxra344", 1}, 6.7, 0, "img344"},    {{"mxra044", 2}, 6.7, 0, "img344"},
        {{"mxrm9444", 5}, 9.73, 0, "lm_m9444"}, {{"mxrzm94", 3}, 6.6, 0, "zm54"},
        {{"mxrfx74ni", 0}, 8.2, 0, "fx74"},    {{"mxrna74", 2}, 8.2, 0, "na74"},
        {{"mxrta74", -1}, 8.2, 0, "ta74"},     {{"mxrtm74", -1}, 8.2, 0, "ta74"},
        {{"mxrta8", -1}, 8.2, 0, "tam8"},      {{"mxrtm8", -1}, 8.2, 0, "tam8"},
        {{"mxrta3tm3", -1}, 8.2, 0, "tam8"},   {{"mxrgy744", 0}, 11.3, 0, "Image2"},
        {{"fx744", -1}, 11.3, 0, "Image2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item.menu) + " " + std::to_string(c.item.index));
        const HoleOffsetRow& row = row_for({c.item});
        EXPECT_EQ(row.offset, c.offset);
        EXPECT_EQ(row.crt_shift_twips, c.crt_twips);
        EXPECT_EQ(row.pictures, c.pictures);
        EXPECT_EQ(row.crt(), c.pictures.empty());
    }
    EXPECT_EQ(row_for({}).offset, 11.3);  // nothing checked: the last row
}

TEST(HoleOffsets, TheFirstMatchingRowWins)
{
    EXPECT_EQ(row_for({{"mxrzm94", 0}, {"series", 2}}).offset, 5.18);
    // The order of the rows decides, not the order of this list: series 4 is named second but
    // gives its 12.15, not the 10 of series 3.
    EXPECT_EQ(row_for({{"series", 3}, {"series", 4}}).offset, 12.15);
    EXPECT_EQ(row_for({{"mxra044", 0}, {"mxrm344", 1}}).pictures, "img344");
}

}  // namespace
}  // namespace lumetra
