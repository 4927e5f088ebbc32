/*
 * Checks the tables and arithmetic behind the overlay drawing without opening a window. The table
 * tests look a model up by its menu item and compare the row found, including which rule applies
 * in a given position. The geometry tests feed plain coordinates to the functions for dimension
 * lines, labels and arrows, and sit mostly on the limits where a side, a rounding or the presence
 * of an arrow changes. Vertical coordinates grow downwards, so a label above the floor has the
 * smaller value.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/projector_catalogue.h"
#include "overlay/overlay_families.h"
#include "overlay/overlay_geometry.h"

namespace lumetra::testing {
namespace {

std::string name_of(const ItemRef& item)
{
    // A negative index marks a menu item that is not part of an array, so it is left out: "mxrna5"
    // against "mxrna74(1)".
    return std::string(item.menu) + (item.index < 0 ? "" : "(" + std::to_string(item.index) + ")");
}

bool drawn_by_preparation(const ItemRef& item)
{
    // These items have no row in overlay_cases, so find_overlay_case returns null for them; the
    // family test checks one item from each kind.
    return image2_fixed_lenses().items.contains(item) || fx74_range().items.contains(item);
}

// Every fixed-panel item of the catalogue belongs to one case only, or to one of the two
// that prepare_overlay draws; the names in the tables are the menu's own.
TEST(OverlayCases, CoverEveryFixedPanelItemOnce)
{
    int items = 0;
    for (const ProjectorItem& item : projector_catalogue()) {
        // The series items are the CRT models, which the fixed-panel tables do not cover.
        if (item.ref.menu == "series") continue;
        ++items;
        int rows = 0;
        for (const OverlayFamily& family : overlay_cases()) rows += family.items.contains(item.ref) ? 1 : 0;
        const int prepared = drawn_by_preparation(item.ref) ? 1 : 0;
        // The sum catches both mistakes: 0 for an item nobody draws, 2 for one that is listed
        // twice.
        EXPECT_EQ(rows + prepared, 1) << name_of(item.ref);
        // The lookup returns a row even when nothing is checked, so getting one proves little. The
        // row must also contain the item.
        EXPECT_TRUE(find_reference(witness_pictures(), item.ref).items.contains(item.ref)) << name_of(item.ref);
        EXPECT_TRUE(find_reference(height_pictures(), item.ref).items.contains(item.ref)) << name_of(item.ref);
    }
    // Without this, an empty catalogue would pass, since the loop would check nothing.
    EXPECT_GT(items, 0);
    EXPECT_EQ(overlay_cases().size(), 32u);
}

TEST(OverlayCases, FamiliesOfTheirRows)
{
    struct Case { ItemRef item; std::string_view pictures; RangeStyle style; double lens_to_hole; std::int16_t far_gap, label_shift; BackLine back_line; };
    // Items of one menu can belong to different rows: mxra044 items 1 and 2 share the img344
    // pictures, but the first draws a range row with a hole offset of 6.7 and the second a single
    // range. The rows listed here as range_single or range_shift_only have zero offsets and no
    // back line.
    const Case cases[] = {
        {{"mxrna74", 1}, "na74", RangeStyle::range_one_row, 8.2, 15, 100, BackLine::top},
        {{"mxrna5"}, "na9_5", RangeStyle::range_one_row, 8.2, 15, 100, BackLine::top},
        {{"mxra844", 1}, "Image2", RangeStyle::range_one_row, 11.3, 15, 100, BackLine::top},
        {{"mxra644", 1}, "lm_644", RangeStyle::range_both_rows, 11.3, 30, 0, BackLine::always},
        {{"tgnuy744", 3}, "lm_uy744", RangeStyle::range_both_rows, 11.3, 0, 100, BackLine::always},
        {{"tgna7644", 2}, "lm_a7644", RangeStyle::range_shift_only, 0, 0, 0, BackLine::never},
        {{"mxra044", 1}, "img344", RangeStyle::range_one_row, 6.7, 15, 100, BackLine::top_and_center},
        {{"mxra044", 2}, "img344", RangeStyle::range_single, 0, 0, 0, BackLine::never},
        {{"mxrgy744", 6}, "lm_m9444", RangeStyle::range_shift_only, 0, 0, 0, BackLine::never},
        {{"mxrzm14", 3}, "zm14", RangeStyle::range_one_row, 6.7, 15, 100, BackLine::top_and_center},
        {{"mxrzm14", 1}, "zm14", RangeStyle::range_single, 0, 0, 0, BackLine::never},
        {{"mxrtm94"}, "tm94", RangeStyle::range_floor_row, 0, 15, 100, BackLine::never},
        {{"mxrta3tm3"}, "tam8", RangeStyle::range_one_row, 6.7, 15, 100, BackLine::top_and_center},
        {{"mxrgm84", 3}, "lm_gm84", RangeStyle::range_single, 0, 0, 0, BackLine::never},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name_of(c.item));
        const OverlayFamily* family = find_overlay_case(c.item);
        // Stops the test before the pointer is used; the cases after a failing one are then not
        // run.
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->pictures, c.pictures);
        EXPECT_EQ(family->style, c.style);
        EXPECT_EQ(family->lens_to_hole, c.lens_to_hole);
        EXPECT_EQ(family->far_gap, c.far_gap);
        EXPECT_EQ(family->label_shift, c.label_shift);
        EXPECT_EQ(family->back_line, c.back_line);
    }
    // Two items of the same menu again: both have the witness floor, but only item 2 puts the
    // ceiling label on the floor.
    EXPECT_TRUE(find_overlay_case({"mxrm9444", 2})->witness_floor);
    EXPECT_TRUE(find_overlay_case({"mxrm9444", 2})->ceiling_label_on_floor);
    EXPECT_TRUE(find_overlay_case({"mxrm9444", 4})->witness_floor);
    EXPECT_FALSE(find_overlay_case({"mxrm9444", 4})->ceiling_label_on_floor);
    EXPECT_EQ(find_overlay_case({"mxr844", 2}), nullptr);
    EXPECT_EQ(find_overlay_case({"mxrfx74ni", 0}), nullptr);
}

struct ReferenceCase {
    ItemRef item;
    PositionMode position;
    std::string_view pictures;
    PictureSlot witness, height;
};

TEST(ReferencePictures, FollowLensAndPosition)
{
    // The first two rows differ only in the item: at center, item 5 moves the witness to the floor
    // and item 0 to the ceiling, while the height stays near the floor. For mxrtm74 the position
    // moves both, for mxra644 at center the item does, and mxrgm84 item 3 stays near the floor
    // even at position_top.
    const ReferenceCase cases[] = {
        // The witness follows the lens, the height the position.
        {{"mxrm9444", 5}, position_center, "lm_m9444", slot_near_floor, slot_near_floor},
        {{"mxrm9444", 0}, position_center, "lm_m9444", slot_near_ceiling, slot_near_floor},
        {{"mxrgy744", 7}, position_special, "lm_m9444", slot_near_floor, slot_near_ceiling},
        {{"mxrm344", 3}, position_center, "img344", slot_near_floor, slot_near_floor},
        {{"mxra044", 0}, position_bottom, "img344", slot_near_ceiling, slot_near_ceiling},
        {{"mxrzm14", 3}, position_center, "zm14", slot_near_floor, slot_near_floor},
        {{"mxrtm74"}, position_center, "ta74", slot_near_floor, slot_near_floor},
        {{"mxrtm74"}, position_top, "ta74", slot_near_ceiling, slot_near_ceiling},
        {{"mxrgm84", 3}, position_top, "lm_gm84", slot_near_floor, slot_near_floor},
        {{"mxra644", 2}, position_center, "lm_644", slot_near_floor, slot_near_floor},
        {{"mxra644", 3}, position_center, "lm_644", slot_near_ceiling, slot_near_ceiling},
        {{"mxrna84"}, position_center, "na84", slot_near_ceiling, slot_near_ceiling},
        {{"mxr844", 2}, position_center, "Image2", slot_near_ceiling, slot_near_ceiling},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(name_of(c.item));
        const ReferencePicture& witness = find_reference(witness_pictures(), c.item);
        const ReferencePicture& height = find_reference(height_pictures(), c.item);
        EXPECT_EQ(witness.pictures, c.pictures);
        EXPECT_EQ(height.pictures, c.pictures);
        // The lookup takes two stages: the item selects the row, and the row's rule combined with
        // the position gives the slot. The same row can thus give different slots.
        EXPECT_EQ(rule_slot(witness.slot, c.position), c.witness);
        EXPECT_EQ(rule_slot(height.slot, c.position), c.height);
    }
    // With nothing checked both tables fall through to Image2 item 0.
    EXPECT_EQ(find_reference(witness_pictures(), std::nullopt).pictures, "Image2");
    EXPECT_EQ(find_reference(height_pictures(), std::nullopt).pictures, "Image2");
}

struct FloorControlsCase {
    ItemRef item;
    std::array<bool, 4> shown;  // by position_mode 0..3
};

TEST(FloorControls, ShownByPositionModeAndModel)
{
    // Only positions 2 and 3 tell the models apart here; 0 and 1 show the controls in every case.
    // The mxrgy744 rows show that the item matters as well as the menu: item 7 hides them at 2 and
    // 3, item 6 does not.
    const FloorControlsCase cases[] = {
        {{"mxrtm64"}, {true, true, false, false}},
        {{"mxrtm94"}, {true, true, false, false}},
        {{"mxrfx74ni", 1}, {true, true, false, false}},
        {{"mxr144", 3}, {true, true, false, false}},
        {{"mxrm344", 3}, {true, true, false, false}},
        {{"tgnuy744", 0}, {true, true, false, false}},
        {{"mxrfx744"}, {true, true, false, false}},
        {{"mxrgy744", 7}, {true, true, false, false}},
        {{"mxrgy744", 6}, {true, true, true, true}},
        {{"mxrm9444", 4}, {true, true, true, true}},
        {{"mxrf644", 2}, {true, true, true, true}},
        {{"mxrgm84", 3}, {true, true, true, true}},
        {{"mxrna84"}, {true, true, true, true}},
        {{"tgna7644", 2}, {true, true, true, true}},
    };
    for (const FloorControlsCase& c : cases)
        for (PositionMode p = 0; p <= 3; ++p)
            EXPECT_EQ(floor_controls_shown(p, c.item), c.shown[static_cast<std::size_t>(p)]) << name_of(c.item) << " position " << p;
}

struct SideCase {
    std::int32_t projector_x;
    float floor_to_projector, floor_to_ceiling, witness_end;
};

TEST(HeightDimension, StandsRightOfTheProjectorUnlessItComesNearTheScreenLine)
{
    // Right of the projector the three values lie 700, 350 and 600 beyond its x: 7345 gives 8045,
    // 7695 and 7945. One twip further, 8046 would pass the limit of 8295 - 250 = 8045, so the
    // lines change sides and lie 1400, 1050 and 600 before it: 7346 gives 5946, 6296 and 6746.
    const SideCase cases[] = {
        {7345, 8045, 7695, 7945},  // 8045 < 8045 is false: 250 twips before the screen line
        {7346, 5946, 6296, 6746},
        {0, 700, 350, 600},
    };
    for (const SideCase& c : cases) {
        const HeightDimensionX side = height_dimension_x(8295, c.projector_x);
        EXPECT_EQ(side.floor_to_projector, c.floor_to_projector) << c.projector_x;
        EXPECT_EQ(side.floor_to_ceiling, c.floor_to_ceiling) << c.projector_x;
        EXPECT_EQ(side.witness_end, c.witness_end) << c.projector_x;
    }
}

TEST(HeightLabels, CentreWithHalvesToEvenAndStayAboveTheFloor)
{
    // The sum of the two ends is rounded to even, halved with the fraction cut, and lowered by
    // 115: 7680 / 2 = 3840 gives 3725, and 7682 / 2 = 3841 gives 3726.
    EXPECT_EQ(height_label_top(3000.5f, 4680), 3725);  // 7680.5 rounds to 7680
    EXPECT_EQ(height_label_top(3001.5f, 4680), 3726);  // 7681.5 rounds to 7682
    EXPECT_EQ(height_label_top(3001, 4680), 3725);     // 7681 \ 2 cuts to 3840
    EXPECT_EQ(kept_above_floor(4440, 240, 4680), 4440);  // ending on the floor line
    // 4441 + 240 = 4681 would cross the floor at 4680 by one, so the label moves up to 4680 - 240.
    EXPECT_EQ(kept_above_floor(4441, 240, 4680), 4440);
    EXPECT_EQ(ceiling_label_top(3360, 4680, 240, 4680), 4440);
    EXPECT_EQ(ceiling_label_top(1000, 1240, 240, 4680), 1000);  // as tall as the label: centred
}

TEST(ZoomRange, LengthAndFarBox)
{
    struct Case { float far, near; std::int32_t range; };
    // Differences round halves to even: 30.5 gives 30, 31.5 gives 32, 12.5 gives 12 and 13.5 gives
    // 14. The last case moves the near end to 106.7 first, so 23.3 gives 23.
    const Case cases[] = {{130, 100, 30}, {130.5f, 100, 30}, {131.5f, 100, 32}, {112.5f, 100, 12}, {113.5f, 100, 14},
                          {130, with_hole_offset(100, 6.7), 23}};
    for (const Case& c : cases) EXPECT_EQ(range_length(c.far, c.near), c.range) << c.far << " - " << c.near;
    EXPECT_EQ(with_hole_offset(100, 6.7), 106.7f);
    // Compared with the next line, a second argument smaller by 5 puts the box 75 further right.
    EXPECT_EQ(far_box_left(6280, 20, 30), 5730);
    EXPECT_EQ(far_box_left(6280, 15, 30), 5805);
}

TEST(Arrows, GapArrowOnlyOverAPositiveGap)
{
    // The arrow starts at the picture's right edge, 5440 + 225 = 5665, and runs to the given end:
    // 6040 - 5665 = 375. Half a twip is still drawn; a width of zero or less gives no arrow.
    EXPECT_EQ(gap_arrow({5440, 3000, 225, 90}, 6040), (Box{5665, 3000, 375, 90}));
    EXPECT_EQ(gap_arrow({5440, 3000, 225, 90}, 5665.5f), (Box{5665, 3000, 0.5f, 90}));
    EXPECT_FALSE(gap_arrow({5440, 3000, 225, 90}, 5665));
    EXPECT_FALSE(gap_arrow({5440, 3000, 225, 90}, 5440));
}

TEST(Arrows, TwoRowArrowsSpanTheRowsAndReCentreTheVerticalOne)
{
    // The upper and lower far pictures, both ending at x 5500. Together they span 3000 to 4160,
    // which gives the vertical arrow its height of 1160 and centres the horizontal one, 120 high,
    // at 3580 - 60 = 3520.
    const Box p2{5000, 3000, 500, 160}, p3{5000, 4000, 500, 160};
    struct Case { float near_left; std::optional<Box> horizontal, vertical; };
    // For 7000 the right edges are 5500 and 7500, so the 435 wide arrow is centred on 6500 and
    // starts at 6282.5. For 6000 it would run from 5782.5 to 6217.5, past the near pictures, so it
    // is centred between 5500 and 6000 instead and starts at 5532.5. For 6435 it ends exactly at
    // 6435 and is left alone.
    const Case cases[] = {
        // Far from the near pictures the vertical arrow stands half-way between the right edges.
        {7000, Box{5500, 3520, 2000, 120}, Box{6282.5f, 3000, 435, 1160}},
        // Reaching into the near pictures, it moves into the gap.
        {6000, Box{5500, 3520, 1000, 120}, Box{5532.5f, 3000, 435, 1160}},
        // Touching them exactly, it stays.
        {6435, Box{5500, 3520, 1435, 120}, Box{6000, 3000, 435, 1160}},
        // Near pictures left of the far ones: no horizontal arrow.
        {4900, std::nullopt, Box{4982.5f, 3000, 435, 1160}},
        {5000, std::nullopt, Box{5032.5f, 3000, 435, 1160}},
    };
    for (const Case& c : cases) {
        const TwoRowArrows arrows = two_row_arrows({c.near_left, 3000, 500, 160}, p2, p3, 120, 435);
        EXPECT_EQ(arrows.horizontal, c.horizontal) << c.near_left;
        EXPECT_EQ(arrows.vertical, c.vertical) << c.near_left;
    }
    // Rows upside down leave no height for the vertical arrow.
    EXPECT_FALSE(two_row_arrows({6000, 3000, 500, 160}, {5000, 4200, 500, 160}, {5000, 4000, 500, 160}, 120, 435).vertical);
}

TEST(Arrows, ShiftArrowBetweenTheUpperBottomAndTheLowerTop)
{
    // The arrow fills the gap from the upper picture's bottom, 2000 + 160 = 2160, to the lower
    // one's top at 3000, hence 840. It is centred on the pictures: 1000 + 250 - 217.5 = 1032.5.
    // The two calls below leave gaps of 0 and -60, so there is no arrow.
    EXPECT_EQ(shift_arrow({1000, 2000, 500, 160}, {1000, 3000, 500, 160}, 435), (Box{1032.5f, 2160, 435, 840}));
    EXPECT_FALSE(shift_arrow({1000, 2000, 500, 160}, {1000, 2160, 500, 160}, 435));
    EXPECT_FALSE(shift_arrow({1000, 2000, 500, 160}, {1000, 2100, 500, 160}, 435));
}

}  // namespace
}  // namespace lumetra::testing
