/*
 * Decides from constant tables how the placement overlay is drawn for a "&Projector" menu item in
 * a mounting position. A case row gives the drawing style, the picture array and the offsets for a
 * group of items. Two further tables name the near picture that the witness line and the height
 * dimension refer to. Their slots are stored as rules, which rule_slot turns into a picture index
 * once the position is known. Nothing here changes at run time, so lookups hand out references and
 * pointers into the tables that stay valid while the program runs.
 */
#include "overlay/overlay_families.h"

namespace lumetra {

namespace {

using enum RangeStyle;
using enum SlotRule;

// A zoom case that shows one row of pictures. Leaving far_range_items empty draws the far distance
// for all the items of the case; case 1 passes lenses 0 and 2, so lens 1 of "mxrna74" still
// selects the case but gets no far distance.
constexpr OverlayFamily one_row(ItemList items, std::string_view pictures, double lens_to_hole, BackLine back_line,
                                ItemList far_range_items = {})
{
    return {.items = items, .pictures = pictures, .style = range_one_row, .lens_to_hole = lens_to_hole, .far_gap = 15,
            .label_shift = 100, .back_line = back_line, .far_range_items = far_range_items};
}

// A zoom case with all four pictures, where the witness line to the far distance shows in every
// position. The m9444 flag sets two fields together: the witness line at the near floor picture,
// and lblflr_ceiling ending on the floor.
constexpr OverlayFamily both_rows(ItemList items, std::string_view pictures, std::int16_t far_gap, std::int16_t label_shift,
                                  bool m9444 = false)
{
    return {.items = items, .pictures = pictures, .style = range_both_rows, .lens_to_hole = 11.3, .far_gap = far_gap,
            .label_shift = label_shift, .back_line = BackLine::always, .witness_floor = m9444,
            .ceiling_label_on_floor = m9444};
}

// A fixed lens with one picture. The picture shown and the picture carrying the witness lines are
// separate rules, because they can differ by position. With no far distance to draw, lens_to_hole,
// far_gap and back_line keep their defaults.
constexpr OverlayFamily single_picture(ItemList items, std::string_view pictures, SlotRule shown, SlotRule witness,
                                       std::int16_t witness_start)
{
    return {.items = items, .pictures = pictures, .style = range_single, .shown = shown, .witness = witness,
            .witness_start = witness_start};
}

// A fixed lens with lens shift shows both near pictures, so there is no slot to choose and the
// slot rules stay at their defaults.
constexpr OverlayFamily shift_only(ItemList items, std::string_view pictures, bool witness_floor = false)
{
    return {.items = items, .pictures = pictures, .style = range_shift_only, .witness_floor = witness_floor};
}

// Short names for the table rows; unlike the other two enums, BackLine is not opened by a using
// declaration above.
constexpr BackLine top = BackLine::top;
constexpr BackLine top_and_center = BackLine::top_and_center;

// The four menus that share the "img344" pictures, cut to one lens range. Case 10 takes lenses 0
// to 1 as zooms and case 11 takes 2 to 3 as fixed lenses, so a menu added here joins both cases.
constexpr ItemList img344_models(std::int16_t first, std::int16_t last)
{
    return item_list({lenses("mxrm344", first, last), lenses("mxra344", first, last), lenses("mxrm7444", first, last),
                   lenses("mxra044", first, last)});
}

// Searched from the top, and the first row that holds the item wins. No item stands in two rows
// now, so a new row must keep its lens sets apart from the others or be placed with that order in
// mind. One menu may be split over several rows: lenses 0, 2 and 3 of "mxrzm14" take case 16, and
// lens 1 takes case 32. An item list holds at most 10 sets; since the table is constexpr, an
// eleventh fails to compile.
constexpr OverlayFamily cases[] = {
    /* 1 */ one_row(item_list({lenses("mxrna74", 0, 2)}), "na74", 8.2, top, item_list({{"mxrna74", lens_set({0, 2})}})),
    /* 2 */ one_row(item_list({lenses("mxrna9", 0, 1), single("mxrna5")}), "na9_5", 8.2, top),
    /* 3 */ one_row(item_list({lenses("mxr144", 0, 1), lenses("mxr844", 0, 1), lenses("mxra844", 0, 1)}), "Image2", 11.3, top),
    /* 4 */ both_rows(item_list({lenses("mxrf644", 0, 1), lenses("mxra644", 0, 1)}), "lm_644", 30, 0),
    /* 5 */ single_picture(item_list({lens("mxrf644", 2), lens("mxra644", 2)}), "lm_644", near_floor, near_floor, 30),
    /* 6 */ shift_only(item_list({lenses("mxrf644", 3, 4), lens("mxra644", 3)}), "lm_644"),
    /* 7 */ both_rows(item_list({lenses("tgna7644", 0, 1)}), "lm_a7644", 0, 100),
    /* 8 */ both_rows(item_list({lenses("tgnuy744", 0, 3)}), "lm_uy744", 0, 100),
    /* 9 */ shift_only(item_list({lens("tgna7644", 2)}), "lm_a7644"),
    /* 10 */ one_row(img344_models(0, 1), "img344", 6.7, top_and_center),
    /* 11 */ single_picture(img344_models(2, 3), "img344", floor_unless_top, floor_in_center, 15),
    /* 12 */ both_rows(item_list({lenses("mxrm9444", 0, 2), lenses("mxrgy744", 0, 3)}), "lm_m9444", 0, 100, true),
    /* 13 */ shift_only(item_list({lenses("mxrm9444", 3, 4), lenses("mxrgy744", 4, 6)}), "lm_m9444", true),
    /* 14 */ single_picture(item_list({lens("mxrm9444", 5), lens("mxrgy744", 7)}), "lm_m9444", floor_unless_top, as_shown, 0),
    /* 15 */ one_row(item_list({lenses("mxrzm94", 0, 2)}), "zm54", 6.7, top_and_center),
    /* 16 */ one_row(item_list({{"mxrzm14", lens_set({0, 2, 3})}}), "zm14", 6.7, top_and_center),
    /* 17 */ one_row(item_list({single("mxrtm64")}), "tm64", 6.7, top_and_center),
    /* 18 */ one_row(item_list({single("mxrtm24")}), "tm24", 6.7, top_and_center),
    /* 19 */ one_row(item_list({single("mxrya9")}), "ya9", 6.7, top_and_center),
    /* 20 */ both_rows(item_list({single("mxrna84")}), "na84", 30, 0),
    /* 21 */ one_row(item_list({single("mxrya7")}), "ya7", 6.7, top_and_center),
    /* 22 */ both_rows(item_list({lenses("veskar", 0, 2)}), "v441", 30, 0),
    /* 23 */ {.items = item_list({single("mxrtm94")}), .pictures = "tm94", .style = range_floor_row, .far_gap = 15,
              .label_shift = 100},
    /* 24 */ both_rows(item_list({single("mxrfx744")}), "fx744", 30, 0),
    /* 25 */ both_rows(item_list({single("mxrya5")}), "YA5", 30, 0),
    /* 26 */ one_row(item_list({lenses("mxrza74", 0, 2)}), "za74", 6.7, top_and_center, item_list({{"mxrza74", lens_set({0, 2})}})),
    /* 27 */ both_rows(item_list({lenses("mxrgm84", 0, 2)}), "lm_gm84", 30, 0),
    /* 28 */ single_picture(item_list({lens("mxrgm84", 3)}), "lm_gm84", near_floor, near_floor, 30),
    /* 29 */ one_row(item_list({single("mxrta74"), single("mxrtm74")}), "ta74", 6.7, top_and_center),
    /* 30 */ one_row(item_list({single("mxrta8"), single("mxrtm8"), single("mxrta3tm3")}), "tam8", 6.7, top_and_center),
    /* 31 */ single_picture(item_list({lens("mxrzm94", 3)}), "zm54", floor_unless_top, floor_in_center, 15),
    /* 32 */ single_picture(item_list({lens("mxrzm14", 1)}), "zm14", floor_unless_top, floor_in_center, 15),
};

// Kept out of the case table, so find_overlay_case returns null for these lenses and callers reach
// the row through image2_fixed_lenses. The zoom lenses of the same menus are in case 3.
constexpr OverlayFamily image2_fixed =
    single_picture(item_list({lenses("mxr144", 2, 3), lenses("mxr844", 2, 3), lens("mxra844", 2)}), "Image2", floor_unless_top,
                   near_ceiling, 15);

// Also outside the case table, and reached through fx74_range. It has the same offsets and back
// line rule as cases 1 and 2.
constexpr OverlayFamily fx74 = one_row(item_list({lenses("mxrfx74ni", 0, 2)}), "fx74", 8.2, top);

// These lists serve both reference tables below, so a change here moves the witness line and the
// height dimension together. Lens 2 is left out because it belongs to lm_644_fixed, which refers
// to the near floor picture instead.
constexpr ItemList lm_644_zoom_and_shift = item_list({{"mxrf644", lens_set({0, 1, 3, 4})}, {"mxra644", lens_set({0, 1, 3})}});
constexpr ItemList lm_644_fixed = item_list({lens("mxrf644", 2), lens("mxra644", 2)});
constexpr ItemList img344_m = item_list({lenses("mxrm344", 0, 3), lenses("mxrm7444", 0, 3)});
constexpr ItemList img344_a = item_list({lenses("mxra344", 0, 3), lenses("mxra044", 0, 3)});
// Last row of both reference tables, where it also stands for any item the earlier rows do not
// hold.
constexpr ItemList image2_models = item_list({lenses("mxr144", 0, 3), lenses("mxr844", 0, 3), lenses("mxra844", 0, 2)});

// Where the witness line hangs. The last row must stay last: find_reference returns it untested
// when nothing above matches, so new rows go before it. Lens 2 of "mxrf644" passes the first row,
// which lacks it, and stops at lm_644_fixed, giving item 1 of "lm_644".
constexpr ReferencePicture witness_table[] = {
    {lm_644_zoom_and_shift, "lm_644", near_ceiling},
    {item_list({lenses("mxrgm84", 0, 2)}), "lm_gm84", near_ceiling},
    {item_list({lens("mxrgm84", 3)}), "lm_gm84", near_floor},
    {lm_644_fixed, "lm_644", near_floor},
    {item_list({lenses("tgna7644", 0, 2)}), "lm_a7644", near_ceiling},
    {item_list({lenses("tgnuy744", 0, 3)}), "lm_uy744", near_ceiling},
    // One row of lm_m9444: the Center-only fixed lenses hang the line under item 1.
    {item_list({lens("mxrm9444", 5), lens("mxrgy744", 7)}), "lm_m9444", near_floor},
    {item_list({lenses("mxrm9444", 0, 4), lenses("mxrgy744", 0, 6)}), "lm_m9444", near_ceiling},
    {img344_m, "img344", floor_in_center},
    {img344_a, "img344", floor_in_center},
    {item_list({lenses("mxrzm94", 0, 3)}), "zm54", floor_in_center},
    {item_list({lenses("mxrzm14", 0, 3)}), "zm14", floor_in_center},
    {item_list({single("mxrtm64")}), "tm64", near_ceiling},
    {item_list({single("mxrtm24")}), "tm24", near_ceiling},
    {item_list({single("mxrya9")}), "ya9", near_ceiling},
    {item_list({single("mxrna84")}), "na84", near_ceiling},
    {item_list({single("mxrya7")}), "ya7", near_ceiling},
    {item_list({lenses("veskar", 0, 2)}), "v441", near_ceiling},
    {item_list({single("mxrtm94")}), "tm94", near_ceiling},
    {item_list({single("mxrfx744")}), "fx744", near_ceiling},
    {item_list({single("mxrya5")}), "YA5", near_ceiling},
    {item_list({lenses("mxrfx74ni", 0, 2)}), "fx74", near_ceiling},
    {item_list({lenses("mxrna74", 0, 2)}), "na74", near_ceiling},
    {item_list({lenses("mxrna9", 0, 1), single("mxrna5")}), "na9_5", near_ceiling},
    {item_list({lenses("mxrza74", 0, 2)}), "za74", near_ceiling},
    {item_list({single("mxrta74"), single("mxrtm74")}), "ta74", floor_in_center},
    {item_list({single("mxrta8"), single("mxrtm8"), single("mxrta3tm3")}), "tam8", near_ceiling},
    {image2_models, "Image2", near_ceiling},
};

// Where the height dimension ends, with the same rule for the last row. It differs from the
// witness table only for "lm_m9444": in Center, lens 0 of "mxrm9444" has its witness line at item
// 0 but its height measured to item 1. A projector added to one table usually needs a row in the
// other, or it falls back to "Image2" there.
constexpr ReferencePicture height_table[] = {
    {lm_644_zoom_and_shift, "lm_644", near_ceiling},
    {lm_644_fixed, "lm_644", near_floor},
    {item_list({lenses("tgna7644", 0, 2)}), "lm_a7644", near_ceiling},
    {item_list({lenses("tgnuy744", 0, 3)}), "lm_uy744", near_ceiling},
    {item_list({lenses("mxrm9444", 0, 5), lenses("mxrgy744", 0, 7)}), "lm_m9444", floor_in_center},
    {img344_m, "img344", floor_in_center},
    {img344_a, "img344", floor_in_center},
    {item_list({lenses("mxrzm94", 0, 3)}), "zm54", floor_in_center},
    {item_list({lenses("mxrzm14", 0, 3)}), "zm14", floor_in_center},
    {item_list({single("mxrtm64")}), "tm64", near_ceiling},
    {item_list({single("mxrtm24")}), "tm24", near_ceiling},
    {item_list({single("mxrya9")}), "ya9", near_ceiling},
    {item_list({single("mxrna84")}), "na84", near_ceiling},
    {item_list({single("mxrya7")}), "ya7", near_ceiling},
    {item_list({lenses("veskar", 0, 2)}), "v441", near_ceiling},
    {item_list({single("mxrtm94")}), "tm94", near_ceiling},
    {item_list({single("mxrfx744")}), "fx744", near_ceiling},
    {item_list({single("mxrya5")}), "YA5", near_ceiling},
    {item_list({lenses("mxrza74", 0, 2)}), "za74", near_ceiling},
    {item_list({lenses("mxrgm84", 0, 2)}), "lm_gm84", near_ceiling},
    {item_list({lens("mxrgm84", 3)}), "lm_gm84", near_floor},
    {item_list({lenses("mxrfx74ni", 0, 2)}), "fx74", near_ceiling},
    {item_list({lenses("mxrna74", 0, 2)}), "na74", near_ceiling},
    {item_list({lenses("mxrna9", 0, 1), single("mxrna5")}), "na9_5", near_ceiling},
    {item_list({single("mxrta74"), single("mxrtm74")}), "ta74", floor_in_center},
    {item_list({single("mxrta8"), single("mxrtm8"), single("mxrta3tm3")}), "tam8", near_ceiling},
    {image2_models, "Image2", near_ceiling},
};

// The floor and ceiling dimensions of these items show in every position.
constexpr ItemList floor_controls_always = item_list({{"mxrf644", lens_set({0, 1, 3, 4})}, {"mxra644", lens_set({0, 1, 3})},
                                                 lenses("tgna7644", 0, 2), lenses("mxrm9444", 0, 2),
                                                 lenses("mxrgy744", 0, 6), lenses("mxrgm84", 0, 2), single("mxrna84"),
                                                 lenses("veskar", 0, 2)});
// ...and of these in every position but Top as well, once the first list has not held.
constexpr ItemList floor_controls_otherwise = item_list({lens("mxrf644", 2), lens("mxra644", 2), lenses("mxrm9444", 3, 4),
                                                    lenses("mxrgy744", 0, 6), lens("mxrgm84", 3)});

// With no item checked the answer is false for any list; the test for a value comes first so that
// an empty optional is not dereferenced.
bool holds(const ItemList& list, const std::optional<ItemRef>& item) { return item && list.contains(*item); }

}  // namespace

bool back_line_shown(BackLine rule, PositionMode position)
{
    // No default label, so compilers that warn about unhandled enumerators can point here when a
    // rule is added.
    switch (rule) {
    case BackLine::top: return position == position_top;
    case BackLine::top_and_center: return position == position_top || position == position_center;
    case BackLine::always: return true;
    case BackLine::never: return false;
    }
    // Reached only by a value outside the enumerators; without it such a value would run off the
    // end of the function.
    return false;
}

// The two position rules agree in Top (item 0) and in Center (item 1). They part in the remaining
// positions, where floor_in_center gives item 0 and floor_unless_top gives item 1.
PictureSlot rule_slot(SlotRule rule, PositionMode position, PictureSlot shown)
{
    switch (rule) {
    case near_ceiling: return slot_near_ceiling;
    case near_floor: return slot_near_floor;
    case floor_in_center: return position == position_center ? slot_near_floor : slot_near_ceiling;
    case floor_unless_top: return position == position_top ? slot_near_ceiling : slot_near_floor;
    // The caller must first resolve the family's shown rule and pass the result. For case 14 in
    // Center, shown gives item 1 and the witness line follows it to item 1; if the argument is
    // left out, the default is item 0.
    case as_shown: return shown;
    }
    return slot_near_ceiling;
}

std::span<const OverlayFamily> overlay_cases() { return cases; }

// The result points into the constant table, so the caller does not own it and must test it for
// null.
const OverlayFamily* find_overlay_case(const ItemRef& item)
{
    for (const OverlayFamily& family : cases)
        if (family.items.contains(item)) return &family;
    // Lens 2 of "mxr144" ends here, since case 3 holds only lenses 0 and 1 of that menu.
    return nullptr;
}

const OverlayFamily& image2_fixed_lenses() { return image2_fixed; }
const OverlayFamily& fx74_range() { return fx74; }

std::span<const ReferencePicture> witness_pictures() { return witness_table; }
std::span<const ReferencePicture> height_pictures() { return height_table; }

// The table must have at least one row, because its last one is set aside as the fallback.
const ReferencePicture& find_reference(std::span<const ReferencePicture> table, const std::optional<ItemRef>& item)
{
    // Leaves the last row out of the search, as it is returned whether or not it holds the item.
    for (const ReferencePicture& row : table.first(table.size() - 1))
        if (holds(row.items, item)) return row;
    // An empty item matches no row and so also lands here, which for both tables above means the
    // "Image2" array with its near ceiling picture.
    return table.back();
}

// Top and Center show the controls whatever is checked, even with no item, so the two lists decide
// the other positions. There lens 3 of "mxrgm84" is found in the second list and shows them, while
// lens 5 of "mxrm9444" is in neither list and hides them.
bool floor_controls_shown(PositionMode position, const std::optional<ItemRef>& item)
{
    if (position == position_top || holds(floor_controls_always, item)) return true;
    return position == position_center || holds(floor_controls_otherwise, item);
}

}  // namespace lumetra
