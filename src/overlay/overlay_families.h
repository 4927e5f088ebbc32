#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "catalogue/item_ref.h"
#include "diagram/side_view.h"
#include "installation/installation_types.h"

namespace lumetra {

constexpr ItemSet lenses(std::string_view menu, int first, int last) { return {menu, lens_range(first, last)}; }
constexpr ItemSet lens(std::string_view menu, int index) { return {menu, lens_range(index, index)}; }
constexpr ItemSet single(std::string_view menu) { return {menu}; }

// "&Projector" menu items of several model menus.
struct ItemList {
    static constexpr std::size_t capacity = 10;
    std::array<ItemSet, capacity> sets{};
    std::size_t count = 0;

    constexpr bool contains(const ItemRef& item) const { return in_sets(std::span(sets).first(count), item); }
    constexpr bool empty() const { return count == 0; }
};

constexpr ItemList item_list(std::initializer_list<ItemSet> sets)
{
    ItemList list;
    for (const ItemSet& set : sets) list.sets[list.count++] = set;
    return list;
}

// How one case of the overlay draws.
enum class RangeStyle : std::uint8_t {
    range_one_row,     // near and far picture of one row, the far distance
    range_both_rows,   // all four pictures, both arrows, the far distance
    range_floor_row,   // the floor row in every position, the far distance
    range_single,      // one picture of a fixed lens
    range_shift_only,  // both near pictures of a fixed lens with lens shift
};

// The positions in which the witness line down to the far distance is shown.
enum class BackLine : std::uint8_t { top, top_and_center, always, never };

bool back_line_shown(BackLine rule, PositionMode position);

// Which item of a picture array a rule takes in a position.
enum class SlotRule : std::uint8_t {
    near_ceiling,      // item 0 in every position
    near_floor,        // item 1 in every position
    floor_in_center,   // item 1 in Center, else 0
    floor_unless_top,  // item 0 in Top, else 1
    as_shown,          // the item a single picture shows
};

PictureSlot rule_slot(SlotRule rule, PositionMode position, PictureSlot shown = slot_near_ceiling);

// The parameters of one case of the overlay.
struct OverlayFamily {
    ItemList items;  // any one of them selects the case
    std::string_view pictures;
    RangeStyle style = RangeStyle::range_single;
    double lens_to_hole = 0;  // inches added to near_throw with the installation hole; zoom styles
    std::int16_t far_gap = 0;      // twips from the far pictures' right edge to lineFar
    std::int16_t label_shift = 0;  // twips added to the floor-to-projector dimension
    BackLine back_line = BackLine::never;
    bool witness_floor = false;           // the witness line at the near floor picture
    bool ceiling_label_on_floor = false;  // lblflr_ceiling ends on the floor
    // Items whose far distance is drawn; empty: every item of the case.
    ItemList far_range_items{};
    // A single picture: the item shown, the item carrying the witness lines and the
    // witness line's start right of that item.
    SlotRule shown = SlotRule::near_ceiling;
    SlotRule witness = SlotRule::near_ceiling;
    std::int16_t witness_start = 0;
};

// The dispatcher's cases in test order.
std::span<const OverlayFamily> overlay_cases();
// The first case that holds the item; none for the items prepare_overlay draws.
const OverlayFamily* find_overlay_case(const ItemRef& item);

// The two cases that prepare_overlay draws itself.
const OverlayFamily& image2_fixed_lenses();
const OverlayFamily& fx74_range();

// The near picture that stands for the projector: the witness line hangs under one,
// the height dimension rises to the top of the other.
struct ReferencePicture {
    ItemList items;
    std::string_view pictures;
    SlotRule slot = SlotRule::near_ceiling;
};

std::span<const ReferencePicture> witness_pictures();
std::span<const ReferencePicture> height_pictures();
// The first row that holds the item; the last row catches every other item.
const ReferencePicture& find_reference(std::span<const ReferencePicture> table, const std::optional<ItemRef>& item);

// Whether the seven floor and ceiling dimension controls are shown at the end.
bool floor_controls_shown(PositionMode position, const std::optional<ItemRef>& item);

inline constexpr std::string_view one_line_note = "Projector can be positioned anywhere along the line indicated.";
inline constexpr std::string_view two_lines_note = "Projector can be positioned anywhere along the lines indicated.";

}  // namespace lumetra
