#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "catalogue/item_ref.h"

namespace lumetra {

// The throw ranges of the fixed-panel models: 27 groups tested in a fixed order,
// and the formula of every lens item (and selector branch) inside them.

enum class LensKind : std::uint8_t { zoom, fixed };

// X of a group's formulas: D, `screen_diagonal` as a number, or W,
// `screen_width` × 5 / 4 in 32-bit float arithmetic.
enum class DistanceInput : std::uint8_t { diagonal, width_5_4 };

// How a group places a fixed lens: loop (slots 0 and 1 only, never zooming in)
// or zoom-in (tested once like a zoom lens, all four slots placed).
enum class FixedKind : std::uint8_t { none, loop, zoom_in };

// Which slots get their size at the start of every attempt, before the lens tests.
enum class StartSizing : std::uint8_t { none, near_slots, all_slots };

// Selectors of a formula row. `aspect_ratio` < 1.4 is compared as 32-bit floats,
// so the float of 1.4 itself takes from_1_4.
enum class AspectBranch : std::uint8_t { any, below_1_4, from_1_4 };
// sxga_choice 0 (a 4:3 image), or any other value (5:4, or -1 after a cancel).
enum class SxgaBranch : std::uint8_t { any, image_4_3, not_4_3 };
// input_signal 2, 3, or any other value (the first entry, or -1 before a choice).
enum class SignalBranch : std::uint8_t { any, second, third, not_2_or_3 };

struct ZoomInRule {
    bool applies = false;
    double threshold = 0;  // x above it zooms in
    bool capped = false;   // only while drawing_scale < max_zoom_scale
};

inline constexpr ZoomInRule no_zoom_in{};
inline constexpr ZoomInRule zoom_in_capped{true, 4619, true};
inline constexpr ZoomInRule zoom_in_uncapped{true, 4619, false};

// Twips at drawing_scale 20.
struct PictureSize20 {
    double width = 0;
    double height = 0;
};

// A picture defined in millimetres: as long as mm / 25.4 inches at scale 20.
constexpr double mm_at_scale_20(double mm) { return mm / 25.4 * 20; }

struct GroupItem {
    ItemRef item{};
    LensKind kind = LensKind::zoom;
};

inline constexpr std::size_t max_group_items = 14;

struct ThrowRangeGroup {
    std::int16_t number = 0;
    // Zoom items first, as the Parts list them; unused entries have an empty menu.
    std::array<GroupItem, max_group_items> items{};
    std::string_view pictures{};   // the ProjectorPictures array
    PictureSize20 size{};          // every slot, at the group's start and when placing
    PictureSize20 far_size{};      // what slots 2 and 3 get when placed
    StartSizing sized_at_start = StartSizing::none;
    bool sizes_all_when_placing = false;  // else slots 2 and 3 only
    DistanceInput input = DistanceInput::diagonal;
    double left_limit = 0;         // twips; x below it lowers the scale
    ZoomInRule zoom_path{};        // zoom-in test of the zoom lenses
    ZoomInRule fixed_path{};       // zoom-in test of a fixed lens of the zoom-in kind
    bool near_retest = false;      // near x tested against the left limit again (zoom path)
    double gap = 15;               // twips between the lens front and the picture's right edge
    FixedKind fixed_kind = FixedKind::none;
    bool shows_projector_info = false;  // show_projector_info on every attempt

    std::span<const GroupItem> group_items() const;
    const GroupItem* find(ItemRef item) const;
};

// One formula of a Part's line: evaluated left to right in double from X.
using ThrowFormula = double (*)(double x);

struct ThrowFormulaRow {
    std::int16_t group = 0;
    ItemRef item{};
    AspectBranch aspect = AspectBranch::any;
    SxgaBranch sxga = SxgaBranch::any;
    SignalBranch signal = SignalBranch::any;
    ThrowFormula near_throw = nullptr;  // zoom lens
    ThrowFormula far_throw = nullptr;   // zoom lens
    ThrowFormula projector_throw = nullptr;  // fixed lens
    // input_signal 2 multiplies each stored result by 1.04 and stores it again.
    bool signal_2_factor = false;

    LensKind kind() const { return projector_throw ? LensKind::fixed : LensKind::zoom; }
};

// In test order.
std::span<const ThrowRangeGroup> throw_range_groups();
// In test order, grouped by group; inside a group the items in the order they are tested.
std::span<const ThrowFormulaRow> throw_formula_rows();

// The first group (in test order) that holds the item; nullptr for none.
const ThrowRangeGroup* find_throw_group(ItemRef checked);

struct ThrowSelectors {
    float aspect_ratio = 0;
    std::int16_t input_signal = -1;
    std::int16_t sxga_choice = 0;
};

bool row_matches(const ThrowFormulaRow& row, ItemRef item, const ThrowSelectors& selectors);

// The first row of the item whose selectors hold; nullptr for an item without rows.
const ThrowFormulaRow* find_throw_row(ItemRef item, const ThrowSelectors& selectors);

// X of the group: D as a number, or W (held as a 32-bit float).
double distance_input(DistanceInput input, float screen_width, std::int16_t screen_diagonal);

struct LensThrow {
    LensKind kind = LensKind::zoom;
    float near_throw = 0;       // zoom lens
    float far_throw = 0;        // zoom lens
    float projector_throw = 0;  // = near_throw for a zoom lens
};

// One row's throws: each formula stored as a 32-bit float, then any factor applied
// to the stored value; a zoom lens's projector_throw is its near_throw after the factor.
LensThrow evaluate_throw_row(const ThrowFormulaRow& row, double x, std::int16_t input_signal);

}  // namespace lumetra
