/*
 * Holds the fixed tables that turn a checked projector item into throw distances in inches, and
 * the lookups that read them. A caller first finds the group of the checked item, then asks
 * `distance_input` for the screen measure that group works with, picks the formula row that fits
 * the item and the selectors, and hands row and measure to `evaluate_throw_row`. The group and row
 * tables are separate and are tied together only by the item, the lens kind and the meaning of the
 * measure, so an edit in one usually needs a matching edit in the other. All data is constant, the
 * functions keep no state, and a lookup without a match returns nullptr.
 */
#include "engine/throw_groups.h"

#include <algorithm>
#include <limits>

#include "platform/basic.h"

namespace lumetra {

namespace {

using enum LensKind;

// The index -1 stands for an item written without an index, as with "mxrtm64". The rows below
// leave the index out of such items and take the default of `ItemRef`, so both defaults have to
// agree or the group is found but its row is not.
constexpr GroupItem zoom_item(std::string_view menu, std::int16_t index = -1) { return {{menu, index}, zoom}; }
// The tag `fixed` promises a row whose `projector_throw` is set, because `evaluate_throw_row`
// calls that formula alone for a fixed lens. The tag and the row are written separately: when an
// item moves from zoom to fixed, change both. For example, "mxrf644" index 2 is fixed here and its
// row has a single formula.
constexpr GroupItem fixed_item(std::string_view menu, std::int16_t index = -1) { return {{menu, index}, fixed}; }

// Used by group 17 alone; the other groups name `zoom_in_capped` or `zoom_in_uncapped`. The values
// are given by position, so they depend on the field order of `ZoomInRule`: swapping its two bool
// fields would still compile and silently change the rule.
constexpr ZoomInRule zoom_in_4000_uncapped{true, 4000, false};

// Rules the entries keep: `left_limit` equals the width of `far_size`, which matters in group 8,
// where `size` is 244.5 wide but `far_size` and the limit are 245. `fixed_kind` is set exactly
// where a group has fixed items, and `fixed_path` only where that kind is `zoom_in`. `near_retest`
// goes together with `zoom_in_uncapped`. `input` must suit the formulas of the same group number:
// D rows need `diagonal`, W rows need `width_5_4`. The items of an entry start at the first slot
// and leave no hole, since reading stops at the first empty menu.
constexpr ThrowRangeGroup groups[] = {
    {.number = 1,
     .items = {zoom_item("mxrf644", 0), zoom_item("mxrf644", 1), zoom_item("mxra644", 0), zoom_item("mxra644", 1),
               fixed_item("mxrf644", 2), fixed_item("mxrf644", 3), fixed_item("mxrf644", 4), fixed_item("mxra644", 2),
               fixed_item("mxra644", 3)},
     .pictures = "lm_644", .size = {510, 180}, .far_size = {510, 180}, .sized_at_start = StartSizing::near_slots,
     .input = DistanceInput::diagonal, .left_limit = 510, .zoom_path = zoom_in_capped, .gap = 30,
     .fixed_kind = FixedKind::loop},
    {.number = 2,
     .items = {zoom_item("tgna7644", 0), zoom_item("tgna7644", 1), fixed_item("tgna7644", 2)},
     .pictures = "lm_a7644", .size = {540, 210}, .far_size = {540, 210}, .sized_at_start = StartSizing::near_slots,
     .input = DistanceInput::width_5_4, .left_limit = 540, .zoom_path = zoom_in_capped, .gap = 0,
     .fixed_kind = FixedKind::loop},
    {.number = 3,
     .items = {zoom_item("tgnuy744", 0), zoom_item("tgnuy744", 1), zoom_item("tgnuy744", 2), zoom_item("tgnuy744", 3)},
     .pictures = "lm_uy744", .size = {540, 210}, .far_size = {540, 210}, .sized_at_start = StartSizing::near_slots,
     .input = DistanceInput::width_5_4, .left_limit = 540, .zoom_path = zoom_in_capped, .gap = 0,
     .shows_projector_info = true},
    {.number = 4,
     .items = {zoom_item("mxrm344", 0), zoom_item("mxrm344", 1), zoom_item("mxrm7444", 0), zoom_item("mxrm7444", 1),
               fixed_item("mxrm344", 2), fixed_item("mxrm344", 3), fixed_item("mxrm7444", 2), fixed_item("mxrm7444", 3)},
     .pictures = "img344", .size = {239, 106}, .far_size = {239, 106}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 239, .zoom_path = zoom_in_capped, .fixed_path = zoom_in_capped,
     .gap = 15, .fixed_kind = FixedKind::zoom_in},
    {.number = 5,
     .items = {zoom_item("mxra344", 0), zoom_item("mxra344", 1), zoom_item("mxra044", 0), zoom_item("mxra044", 1),
               fixed_item("mxra344", 2), fixed_item("mxra344", 3), fixed_item("mxra044", 2), fixed_item("mxra044", 3)},
     .pictures = "img344", .size = {239, 106}, .far_size = {239, 106}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 239, .zoom_path = zoom_in_capped, .fixed_path = zoom_in_capped,
     .gap = 15, .fixed_kind = FixedKind::zoom_in},
    {.number = 6,
     .items = {zoom_item("mxrm9444", 0), zoom_item("mxrm9444", 1), zoom_item("mxrm9444", 2), zoom_item("mxrgy744", 0),
               zoom_item("mxrgy744", 1), zoom_item("mxrgy744", 2), zoom_item("mxrgy744", 3), fixed_item("mxrm9444", 3),
               fixed_item("mxrm9444", 4), fixed_item("mxrm9444", 5), fixed_item("mxrgy744", 4),
               fixed_item("mxrgy744", 5), fixed_item("mxrgy744", 6), fixed_item("mxrgy744", 7)},
     .pictures = "lm_m9444", .size = {506, 184}, .far_size = {506, 184}, .sized_at_start = StartSizing::near_slots,
     .input = DistanceInput::width_5_4, .left_limit = 506, .zoom_path = zoom_in_capped, .gap = 0,
     .fixed_kind = FixedKind::loop, .shows_projector_info = true},
    {.number = 7,
     .items = {zoom_item("mxrzm94", 0), zoom_item("mxrzm94", 1), zoom_item("mxrzm94", 2), fixed_item("mxrzm94", 3)},
     .pictures = "zm54", .size = {360, 105}, .far_size = {360, 105}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 360, .zoom_path = zoom_in_capped, .fixed_path = zoom_in_capped,
     .gap = 15, .fixed_kind = FixedKind::zoom_in},
    {.number = 8,
     .items = {zoom_item("mxrzm14", 0), zoom_item("mxrzm14", 2), zoom_item("mxrzm14", 3), fixed_item("mxrzm14", 1)},
     .pictures = "zm14", .size = {244.5, 89.5}, .far_size = {245, 90}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 245, .zoom_path = zoom_in_capped, .fixed_path = zoom_in_capped,
     .gap = 15, .fixed_kind = FixedKind::zoom_in},
    {.number = 9,
     .items = {zoom_item("mxrza74", 0), zoom_item("mxrza74", 2), fixed_item("mxrza74", 1)},
     .pictures = "za74", .size = {306, 95}, .far_size = {306, 95}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 306, .zoom_path = zoom_in_capped, .fixed_path = zoom_in_capped,
     .gap = 15, .fixed_kind = FixedKind::zoom_in},
    {.number = 10,
     .items = {zoom_item("mxrta74"), zoom_item("mxrtm74")},
     .pictures = "ta74", .size = {268, 67}, .far_size = {268, 67}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 268, .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 11,
     .items = {zoom_item("mxrtm64")},
     .pictures = "tm64", .size = {mm_at_scale_20(284), mm_at_scale_20(99)},
     .far_size = {mm_at_scale_20(284), mm_at_scale_20(99)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = mm_at_scale_20(284), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 12,
     .items = {zoom_item("mxrtm24")},
     .pictures = "tm24", .size = {mm_at_scale_20(244), mm_at_scale_20(78)},
     .far_size = {mm_at_scale_20(244), mm_at_scale_20(78)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = mm_at_scale_20(244), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 13,
     .items = {zoom_item("mxrya9")},
     .pictures = "ya9", .size = {mm_at_scale_20(239), mm_at_scale_20(88)},
     .far_size = {mm_at_scale_20(239), mm_at_scale_20(88)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = mm_at_scale_20(239), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 14,
     .items = {zoom_item("mxrna84")},
     .pictures = "na84", .size = {mm_at_scale_20(360), mm_at_scale_20(110)},
     .far_size = {mm_at_scale_20(360), mm_at_scale_20(110)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::diagonal, .left_limit = mm_at_scale_20(360), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 15,
     .items = {zoom_item("mxrya7")},
     .pictures = "ya7", .size = {mm_at_scale_20(239), mm_at_scale_20(87)},
     .far_size = {mm_at_scale_20(239), mm_at_scale_20(87)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = mm_at_scale_20(239), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 16,
     .items = {zoom_item("veskar", 0), zoom_item("veskar", 1), zoom_item("veskar", 2)},
     .pictures = "v441", .size = {mm_at_scale_20(753), mm_at_scale_20(206)},
     .far_size = {mm_at_scale_20(753), mm_at_scale_20(206)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::diagonal, .left_limit = mm_at_scale_20(753), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 17,
     .items = {zoom_item("mxrtm94")},
     .pictures = "tm94", .size = {mm_at_scale_20(210), mm_at_scale_20(61)},
     .far_size = {mm_at_scale_20(210), mm_at_scale_20(61)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = mm_at_scale_20(210), .zoom_path = zoom_in_4000_uncapped,
     .gap = 15},
    {.number = 18,
     .items = {zoom_item("mxrfx744")},
     .pictures = "fx744", .size = {mm_at_scale_20(574), mm_at_scale_20(175)},
     .far_size = {mm_at_scale_20(574), mm_at_scale_20(175)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::diagonal, .left_limit = mm_at_scale_20(574), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 19,
     .items = {zoom_item("mxrya5")},
     .pictures = "YA5", .size = {mm_at_scale_20(252), mm_at_scale_20(98)},
     .far_size = {mm_at_scale_20(252), mm_at_scale_20(98)}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = mm_at_scale_20(252), .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 20,
     .items = {zoom_item("mxrta8"), zoom_item("mxrtm8"), zoom_item("mxrta3tm3")},
     .pictures = "tam8", .size = {176, 53}, .far_size = {176, 53}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 176, .zoom_path = zoom_in_capped, .gap = 15},
    {.number = 21,
     .items = {zoom_item("mxrgm84", 0), zoom_item("mxrgm84", 1), zoom_item("mxrgm84", 2), fixed_item("mxrgm84", 3)},
     .pictures = "lm_gm84", .size = {499, 120}, .far_size = {499, 120}, .sized_at_start = StartSizing::all_slots,
     .input = DistanceInput::width_5_4, .left_limit = 499, .zoom_path = zoom_in_capped, .fixed_path = zoom_in_capped,
     .gap = 15, .fixed_kind = FixedKind::zoom_in},
    {.number = 22,
     .items = {zoom_item("mxrfx74ni", 0), zoom_item("mxrfx74ni", 1), zoom_item("mxrfx74ni", 2)},
     .pictures = "fx74", .size = {335, 135}, .far_size = {335, 135}, .sized_at_start = StartSizing::none,
     .sizes_all_when_placing = true, .input = DistanceInput::diagonal, .left_limit = 335,
     .zoom_path = zoom_in_uncapped, .near_retest = true, .gap = 15},
    {.number = 23,
     .items = {zoom_item("mxrna74", 0), zoom_item("mxrna74", 2), fixed_item("mxrna74", 1)},
     .pictures = "na74", .size = {267, 115}, .far_size = {267, 115}, .sized_at_start = StartSizing::none,
     .sizes_all_when_placing = true, .input = DistanceInput::diagonal, .left_limit = 267,
     .zoom_path = zoom_in_uncapped, .fixed_path = zoom_in_capped, .near_retest = true, .gap = 15,
     .fixed_kind = FixedKind::zoom_in},
    {.number = 24,
     .items = {zoom_item("mxrna9", 0), zoom_item("mxrna9", 1), zoom_item("mxrna5")},
     .pictures = "na9_5", .size = {248, 131}, .far_size = {248, 131}, .sized_at_start = StartSizing::none,
     .sizes_all_when_placing = true, .input = DistanceInput::diagonal, .left_limit = 248,
     .zoom_path = zoom_in_uncapped, .near_retest = true, .gap = 15},
    // Groups 25-27 share Image2, whose near slots are sized as soon as groups 1-24
    // have not matched: also when no fixed-panel item is checked at all.
    {.number = 25,
     .items = {zoom_item("mxr844", 0), zoom_item("mxr844", 1), fixed_item("mxr844", 2), fixed_item("mxr844", 3)},
     .pictures = "Image2", .size = {330, 140}, .far_size = {330, 140}, .sized_at_start = StartSizing::near_slots,
     .input = DistanceInput::diagonal, .left_limit = 330, .zoom_path = zoom_in_capped, .gap = 15,
     .fixed_kind = FixedKind::loop},
    {.number = 26,
     .items = {zoom_item("mxra844", 0), zoom_item("mxra844", 1), fixed_item("mxra844", 2)},
     .pictures = "Image2", .size = {330, 140}, .far_size = {330, 140}, .sized_at_start = StartSizing::near_slots,
     .input = DistanceInput::diagonal, .left_limit = 330, .zoom_path = zoom_in_capped, .gap = 15,
     .fixed_kind = FixedKind::loop},
    {.number = 27,
     .items = {zoom_item("mxr144", 0), zoom_item("mxr144", 1), fixed_item("mxr144", 2), fixed_item("mxr144", 3)},
     .pictures = "Image2", .size = {330, 140}, .far_size = {330, 140}, .sized_at_start = StartSizing::near_slots,
     .input = DistanceInput::diagonal, .left_limit = 330, .zoom_path = zoom_in_uncapped, .near_retest = true,
     .gap = 15, .fixed_kind = FixedKind::loop},
};

// Group 5: the divisor k of `mxra344` follows input_signal.
// k in hundredths: clang 14 takes no floating-point template arguments. k100 / 100.0
// is the same double as the literal k.
template <int k100> double a344_standard_near(double W) { return (W * 50.249 / (k100 / 100.0) - 84) * 1.025 / 25.4; }
// The near formula takes 1.025 and the far one 0.975, so the range is narrowed by 2.5 % at both
// ends. The bracket is in millimetres and 25.4 turns it into inches. With W = 100 and k = 1.31,
// near is (3835.80 - 84) × 1.025 / 25.4 = 151.40 and far is (5053.05 - 87) × 0.975 / 25.4 =
// 190.63.
template <int k100> double a344_standard_far(double W) { return (W * 66.195 / (k100 / 100.0) - 87) * 0.975 / 25.4; }
// A smaller k gives a longer throw, because it divides the slope and leaves the offset alone. With
// W = 100, k = 1.31 gives (5518.32 - 155) × 1.025 / 25.4 = 216.43 and k = 1.26 gives 225.27.
// Several other groups use the same slope and offset with a literal divisor, so a corrected
// coefficient has to be carried over to those rows by hand.
template <int k100> double a344_jq744_near(double W) { return (W * 72.29 / (k100 / 100.0) - 155) * 1.025 / 25.4; }
// The offset here is 20 against 155 in the near formula, so the two ends are not a fixed ratio
// apart and one cannot be derived from the other. With W = 100 and k = 1.31 the far end is
// (10715.57 - 20) × 0.975 / 25.4 = 410.56.
template <int k100> double a344_jq744_far(double W) { return (W * 140.374 / (k100 / 100.0) - 20) * 0.975 / 25.4; }
// A fixed lens has one distance and no range to narrow, so there is no 1.025 or 0.975 here. With W
// = 100 and k = 1.31 the result is (1853.05 - 64) / 25.4 = 70.44.
template <int k100> double a344_gq94(double W) { return (W * 24.275 / (k100 / 100.0) - 64) / 25.4; }
// Groups 1, 25, 26 and 27 divide first and then multiply by 37.313, while this one multiplies
// first. The two orders can differ in the last bit of the double, so merging them may change a
// stored result. With W = 100 and k = 1.31 the value is (2848.32 - 60) / 25.4 = 109.78.
template <int k100> double a344_gq54(double W) { return (W * 37.313 / (k100 / 100.0) - 60) / 25.4; }

// The lookup takes the first row that matches, so the rows of one item must split the selector
// values without gap or overlap: "mxra344" index 0 has one row for signal 2, one for signal 3 and
// one for the rest. A gap would make `find_throw_row` return nullptr for that value; with an
// overlap the later row would be ignored. The parameter name tells the measure, D for the diagonal
// and W for 5/4 of the width. Both are plain doubles, so the compiler does not notice a formula
// fed with the wrong one.
constexpr ThrowFormulaRow rows[] = {
    // Group 1 (D); `mxra644` with input_signal 2 × 1.04.
    {.group = 1, .item = {"mxrf644", 0},
     .near_throw = [](double D) { return (D - 2.59) * 39.82 / 25.4; },
     .far_throw = [](double D) { return (D - 1.84) * 60.26 / 25.4; }},
    {.group = 1, .item = {"mxrf644", 1},
     .near_throw = [](double D) { return (D * 72.29 / 1.31 - 155) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 140.374 / 1.31 - 20) * 0.975 / 25.4; }},
    {.group = 1, .item = {"mxra644", 0},
     .near_throw = [](double D) { return (D * 49.958 / 1.31 - 86) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 76.096 / 1.31 - 82) * 0.975 / 25.4; }, .signal_2_factor = true},
    {.group = 1, .item = {"mxra644", 1},
     .near_throw = [](double D) { return (D * 72.29 / 1.31 - 155) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 140.374 / 1.31 - 20) * 0.975 / 25.4; }, .signal_2_factor = true},
    {.group = 1, .item = {"mxrf644", 2}, .projector_throw = [](double D) { return (D * 24.275 / 1.31 - 64) / 25.4; }},
    {.group = 1, .item = {"mxrf644", 3}, .projector_throw = [](double D) { return (D / 1.31 * 37.313 - 60) / 25.4; }},
    {.group = 1, .item = {"mxrf644", 4}, .projector_throw = [](double D) { return D / (100.4 / 9900) / 25.4; }},
    {.group = 1, .item = {"mxra644", 2}, .projector_throw = [](double D) { return (D * 24.275 / 1.31 - 64) / 25.4; },
     .signal_2_factor = true},
    {.group = 1, .item = {"mxra644", 3}, .projector_throw = [](double D) { return (D / 1.31 * 37.313 - 60) / 25.4; },
     .signal_2_factor = true},

    // Group 2 (W): from the screen size in millimetres.
    {.group = 2, .item = {"tgna7644", 0},
     .near_throw = [](double W) { return ((W * 25.4 / 17 + 1) * 35 - 61.2) / 25.4; },
     .far_throw = [](double W) { return ((W * 25.4 / 17 + 1) * 52.5 - 37.1) / 25.4; }},
    {.group = 2, .item = {"tgna7644", 1},
     .near_throw = [](double W) { return ((W * 25.4 / 17 + 1) * 52.5 - 103.9) / 25.4; },
     .far_throw = [](double W) { return ((W * 25.4 / 17 + 1) * 105 - 176.5) / 25.4; }},
    {.group = 2, .item = {"tgna7644", 2},
     .projector_throw = [](double W) { return ((W * 25.4 / 17 + 1) * 17.5 - 35.5) / 25.4; }},

    // Group 3 (W), by sxga_choice.
    {.group = 3, .item = {"tgnuy744", 0}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 31.2464 - 104) / 25.4; },
     .far_throw = [](double W) { return (W * 41.6722 - 136.6) / 25.4; }},
    {.group = 3, .item = {"tgnuy744", 0}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 29.2935 - 104) / 25.4; },
     .far_throw = [](double W) { return (W * 39.0677 - 136.6) / 25.4; }},
    {.group = 3, .item = {"tgnuy744", 1}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 41.5835 - 66.8) / 25.4; },
     .far_throw = [](double W) { return (W * 50.8245 - 96) / 25.4; }},
    {.group = 3, .item = {"tgnuy744", 1}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 38.9845 - 66.8) / 25.4; },
     .far_throw = [](double W) { return (W * 47.648 - 96) / 25.4; }},
    {.group = 3, .item = {"tgnuy744", 2}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 50.851 - 161.1) / 25.4; },
     .far_throw = [](double W) { return (W * 81.1455 - 214) / 25.4; }},
    {.group = 3, .item = {"tgnuy744", 2}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 47.6728 - 161.1) / 25.4; },
     .far_throw = [](double W) { return (W * 76.0739 - 214) / 25.4; }},
    {.group = 3, .item = {"tgnuy744", 3}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 81.3064 - 200.6) / 25.4; },
     .far_throw = [](double W) { return (W * 142.1996 - 289.9) / 25.4; }},
    {.group = 3, .item = {"tgnuy744", 3}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 76.2247 - 200.6) / 25.4; },
     .far_throw = [](double W) { return (W * 133.3121 - 289.9) / 25.4; }},

    // Group 4 (W).
    {.group = 4, .item = {"mxrm344", 0},
     .near_throw = [](double W) { return (W * 50.249 / 1.31 - 84) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 66.195 / 1.31 - 87) * 0.975 / 25.4; }},
    {.group = 4, .item = {"mxrm344", 1},
     .near_throw = [](double W) { return (W * 72.29 / 1.31 - 155) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 140.374 / 1.31 - 20) * 0.975 / 25.4; }},
    {.group = 4, .item = {"mxrm7444", 0},
     .near_throw = [](double W) { return (W * 52.83 / 1.3102 - 95.032) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 69.637 / 1.3102 - 96.167) * 0.975 / 25.4; }},
    {.group = 4, .item = {"mxrm7444", 1},
     .near_throw = [](double W) { return (W * 72.29 / 1.31 - 155) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 140.374 / 1.31 - 20) * 0.975 / 25.4; }},
    {.group = 4, .item = {"mxrm344", 2}, .projector_throw = [](double W) { return (W * 24.275 / 1.31 - 64) / 25.4; }},
    {.group = 4, .item = {"mxrm344", 3}, .projector_throw = [](double W) { return (W * 37.313 / 1.31 - 60) / 25.4; }},
    {.group = 4, .item = {"mxrm7444", 2}, .projector_throw = [](double W) { return (W * 24.275 / 1.31 - 64) / 25.4; }},
    {.group = 4, .item = {"mxrm7444", 3}, .projector_throw = [](double W) { return (W * 37.313 / 1.31 - 60) / 25.4; }},

    // Group 5 (W): k of `mxra344` is 1.29 for input_signal 2, 1.31 for 3, else 1.26.
    {.group = 5, .item = {"mxra344", 0}, .signal = SignalBranch::second,
     .near_throw = a344_standard_near<129>, .far_throw = a344_standard_far<129>},
    {.group = 5, .item = {"mxra344", 0}, .signal = SignalBranch::third,
     .near_throw = a344_standard_near<131>, .far_throw = a344_standard_far<131>},
    {.group = 5, .item = {"mxra344", 0}, .signal = SignalBranch::not_2_or_3,
     .near_throw = a344_standard_near<126>, .far_throw = a344_standard_far<126>},
    {.group = 5, .item = {"mxra344", 1}, .signal = SignalBranch::second,
     .near_throw = a344_jq744_near<129>, .far_throw = a344_jq744_far<129>},
    {.group = 5, .item = {"mxra344", 1}, .signal = SignalBranch::third,
     .near_throw = a344_jq744_near<131>, .far_throw = a344_jq744_far<131>},
    {.group = 5, .item = {"mxra344", 1}, .signal = SignalBranch::not_2_or_3,
     .near_throw = a344_jq744_near<126>, .far_throw = a344_jq744_far<126>},
    {.group = 5, .item = {"mxra044", 0},
     .near_throw = [](double W) { return (W * 52.83 / 1.2992 - 95.03) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 69.637 / 1.2992 - 96.17) * 0.975 / 25.4; }},
    {.group = 5, .item = {"mxra044", 1},
     .near_throw = [](double W) { return (W * 72.29 / 1.2992 - 155) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 140.374 / 1.2992 - 20) * 0.975 / 25.4; }},
    {.group = 5, .item = {"mxra344", 2}, .signal = SignalBranch::second, .projector_throw = a344_gq94<129>},
    {.group = 5, .item = {"mxra344", 2}, .signal = SignalBranch::third, .projector_throw = a344_gq94<131>},
    {.group = 5, .item = {"mxra344", 2}, .signal = SignalBranch::not_2_or_3, .projector_throw = a344_gq94<126>},
    {.group = 5, .item = {"mxra344", 3}, .signal = SignalBranch::second, .projector_throw = a344_gq54<129>},
    {.group = 5, .item = {"mxra344", 3}, .signal = SignalBranch::third, .projector_throw = a344_gq54<131>},
    {.group = 5, .item = {"mxra344", 3}, .signal = SignalBranch::not_2_or_3, .projector_throw = a344_gq54<126>},
    {.group = 5, .item = {"mxra044", 2}, .projector_throw = [](double W) { return (W * 24.275 / 1.2992 - 64) / 25.4; }},
    {.group = 5, .item = {"mxra044", 3}, .projector_throw = [](double W) { return (W * 37.313 / 1.2992 - 60) / 25.4; }},

    // Group 6 (W); `mxrgy744` by sxga_choice.
    {.group = 6, .item = {"mxrm9444", 0},
     .near_throw = [](double W) { return (W * 70.383 / 1.814 - 102) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 92.644 / 1.814 - 104) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrm9444", 1},
     .near_throw = [](double W) { return (W * 92.078 / 1.814 - 176) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 147.324 / 1.814 - 175) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrm9444", 2},
     .near_throw = [](double W) { return (W * 144.388 / 1.814 - 163) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 216.549 / 1.814 - 163) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 0}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 70.383 / 1.764 - 120) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 92.644 / 1.764 - 104) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 0}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 67.568 / 1.807 - 102) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 88.938 / 1.807 - 104) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 1}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 92.078 / 1.764 - 176) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 147.324 / 1.764 - 175) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 1}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 88.395 / 1.807 - 176) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 141.432 / 1.807 - 175) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 2}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 144.368 / 1.764 - 163) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 216.549 / 1.764 - 163) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 2}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 138.593 / 1.807 - 163) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 207.887 / 1.807 - 163) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 3}, .sxga = SxgaBranch::image_4_3,
     .near_throw = [](double W) { return (W * 73.837 / 1.764 - 120) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 97.301 / 1.764 - 120) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 3}, .sxga = SxgaBranch::not_4_3,
     .near_throw = [](double W) { return (W * 70.884 / 1.807 - 120) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 93.409 / 1.807 - 120) * 0.975 / 25.4; }},
    {.group = 6, .item = {"mxrm9444", 3}, .projector_throw = [](double W) { return (W * 269.1 / 1.814 + 163) / 25.4; }},
    {.group = 6, .item = {"mxrm9444", 4}, .projector_throw = [](double W) { return (W * 52.244 / 1.814 - 123) / 25.4; }},
    {.group = 6, .item = {"mxrm9444", 5}, .projector_throw = [](double W) { return (W * 35.079 / 1.814 - 134) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 4}, .sxga = SxgaBranch::image_4_3,
     .projector_throw = [](double W) { return (W * 269.11 / 1.764 + 163) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 4}, .sxga = SxgaBranch::not_4_3,
     .projector_throw = [](double W) { return (W * 258.336 / 1.807 + 163) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 5}, .sxga = SxgaBranch::image_4_3,
     .projector_throw = [](double W) { return (W * 180.196 / 1.764 + 29) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 5}, .sxga = SxgaBranch::not_4_3,
     .projector_throw = [](double W) { return (W * 172.988 / 1.807 + 29) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 6}, .sxga = SxgaBranch::image_4_3,
     .projector_throw = [](double W) { return (W * 52.244 / 1.764 - 123) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 6}, .sxga = SxgaBranch::not_4_3,
     .projector_throw = [](double W) { return (W * 50.154 / 1.807 - 123) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 7}, .sxga = SxgaBranch::image_4_3,
     .projector_throw = [](double W) { return (W * 35.079 / 1.764 - 134) / 25.4; }},
    {.group = 6, .item = {"mxrgy744", 7}, .sxga = SxgaBranch::not_4_3,
     .projector_throw = [](double W) { return (W * 33.6769 / 1.807 - 134) / 25.4; }},

    // Group 7 (W).
    {.group = 7, .item = {"mxrzm94", 0},
     .near_throw = [](double W) { return (W * 50.18 / 1.3102 - 75.10104) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 64.518746 / 1.3102 - 107.8977) * 0.975 / 25.4; }},
    {.group = 7, .item = {"mxrzm94", 1},
     .near_throw = [](double W) { return (W * 41.75 / 1.3102 - 116.2604) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 45.821033 / 1.3102 - 112.9154) * 0.975 / 25.4; }},
    {.group = 7, .item = {"mxrzm94", 2},
     .near_throw = [](double W) { return (W * 89.82 / 1.3102 - 209.2626) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 137.56012 / 1.3102 - 211.5915) * 0.975 / 25.4; }},
    {.group = 7, .item = {"mxrzm94", 3},
     .projector_throw = [](double W) { return (W * 24.71 / 1.3102 - 81.86279) / 25.4; }},

    // Group 8 (W): items 2 and 3 with the factors 1.02 and 0.98.
    {.group = 8, .item = {"mxrzm14", 0},
     .near_throw = [](double W) { return (W * 37.138 / 0.98268 - 54.422) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 48.889 / 0.98268 - 53.731) * 0.975 / 25.4; }},
    {.group = 8, .item = {"mxrzm14", 2},
     .near_throw = [](double W) { return (W * 67.077 / 0.98268 - 172.01) * 1.02 / 25.4; },
     .far_throw = [](double W) { return (W * 102.47 / 0.98268 - 166.84) * 0.98 / 25.4; }},
    {.group = 8, .item = {"mxrzm14", 3},
     .near_throw = [](double W) { return (W * 29.43 / 0.9827 - 57) * 1.02 / 25.4; },
     .far_throw = [](double W) { return (W * 33.794268 / 0.9827 - 56) * 0.98 / 25.4; }},
    {.group = 8, .item = {"mxrzm14", 1},
     .projector_throw = [](double W) { return (W * 18.134 / 0.98268 - 52.408 + 74.9) / 25.4; }},

    // Group 9 (W).
    {.group = 9, .item = {"mxrza74", 0},
     .near_throw = [](double W) { return (W * 33.6 / 0.9071 - 59.7012) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 42.376846 / 0.9071 - 59.62151) * 0.975 / 25.4; }},
    {.group = 9, .item = {"mxrza74", 2},
     .near_throw = [](double W) { return (W * 26.67 / 0.9071 - 78) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 33.6858 / 0.9071 - 80.10359) * 0.975 / 25.4; }},
    {.group = 9, .item = {"mxrza74", 1},
     .projector_throw = [](double W) { return (W * 54.15 / 0.9071 - 211.9761) / 25.4; }},

    // Groups 10-13 (W).
    {.group = 10, .item = {"mxrta74"},
     .near_throw = [](double W) { return (W * 33.8556 / 0.905512 - 63.206) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 42.5565 / 0.905512 - 63.1246) * 0.975 / 25.4; }},
    {.group = 10, .item = {"mxrtm74"},
     .near_throw = [](double W) { return (W * 33.8585 / 0.907087 - 63.6124) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 42.5589 / 0.907087 - 63.3149) * 0.975 / 25.4; }},
    {.group = 11, .item = {"mxrtm64"},
     .near_throw = [](double W) { return (W * 23.177 / 0.7874 - 50.4) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 28.177 / 0.7874 - 50.4) * 0.975 / 25.4; }},
    {.group = 12, .item = {"mxrtm24"},
     .near_throw = [](double W) { return (W * 23.177 / 0.7874 - 50.4) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 28.177 / 0.7874 - 50.4) * 0.975 / 25.4; }},
    {.group = 13, .item = {"mxrya9"},
     .near_throw = [](double W) { return (W * 18.14 / 0.6142 - 42.5) * 1.03 / 25.4; },
     .far_throw = [](double W) { return (W * 21.72 / 0.6142 - 41) * 0.97 / 25.4; }},

    // Group 14 (D), divisor by aspect_ratio.
    {.group = 14, .item = {"mxrna84"}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 21.27 / 0.5906 - 35.160899) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 33.9409273 / 0.5906 - 37.678872) * 0.975 / 25.4; }},
    {.group = 14, .item = {"mxrna84"}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 21.27 / 0.7227 - 35.160899) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 33.9409273 / 0.7227 - 37.678872) * 0.975 / 25.4; }},

    // Group 15 (W).
    {.group = 15, .item = {"mxrya7"},
     .near_throw = [](double W) { return (W * 18.14 / 0.6142 - 42.5) * 1.03 / 25.4; },
     .far_throw = [](double W) { return (W * 21.72 / 0.6142 - 41) * 0.97 / 25.4; }},

    // Group 16 (D), the same at every aspect.
    {.group = 16, .item = {"veskar", 0},
     .near_throw = [](double D) { return (D * 32.15272 - 53.15088) / 25.4; },
     .far_throw = [](double D) { return (D * 41.7301 - 50.28342) / 25.4; }},
    {.group = 16, .item = {"veskar", 1},
     .near_throw = [](double D) { return (D * 41.71488 - 63.16327) / 25.4; },
     .far_throw = [](double D) { return (D * 57.7773 - 63.71005) / 25.4; }},
    {.group = 16, .item = {"veskar", 2},
     .near_throw = [](double D) { return (D * 57.67571 - 75.26069) / 25.4; },
     .far_throw = [](double D) { return (D * 78.25002 - 72.78449) / 25.4; }},

    // Group 17 (W).
    {.group = 17, .item = {"mxrtm94"},
     .near_throw = [](double W) { return (W * 18.5575 / 0.6299 - 24) * 1.03 / 25.4; },
     .far_throw = [](double W) { return (W * 22.6142 / 0.6299 - 24) * 0.97 / 25.4; }},

    // Group 18 (D), slopes by aspect_ratio.
    {.group = 18, .item = {"mxrfx744"}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 38.551 - 48.2) / 25.4; },
     .far_throw = [](double D) { return (D * 65.842 - 46.9) / 25.4; }},
    {.group = 18, .item = {"mxrfx744"}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 31.5 - 48.2) / 25.4; },
     .far_throw = [](double D) { return (D * 53.8 - 46.9) / 25.4; }},

    // Group 19 (W).
    {.group = 19, .item = {"mxrya5"},
     .near_throw = [](double W) { return (W * 18.56 / 0.6299 - 24) * 1.03 / 25.4; },
     .far_throw = [](double W) { return (W * 22.61 / 0.6299 - 24) * 0.97 / 25.4; }},

    // Group 20 (W).
    {.group = 20, .item = {"mxrta8"},
     .near_throw = [](double W) { return (W * 27.79 / 0.7087 - 35.6) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 34.016 / 0.7087 - 35) * 0.975 / 25.4; }},
    {.group = 20, .item = {"mxrtm8"},
     .near_throw = [](double W) { return (W * 27.79 / 0.7087 - 35.6) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 34.016 / 0.7087 - 35) * 0.975 / 25.4; }},
    {.group = 20, .item = {"mxrta3tm3"},
     .near_throw = [](double W) { return (W * 22.59 / 0.7087 - 32.8) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 27.223 / 0.7087 - 32.8) * 0.975 / 25.4; }},

    // Group 21 (W).
    {.group = 21, .item = {"mxrgm84", 0},
     .near_throw = [](double W) { return (W * 50.127 / 1.3102 - 73.9) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 64.519 / 1.3102 - 107.9) * 0.975 / 25.4; }},
    {.group = 21, .item = {"mxrgm84", 1},
     .near_throw = [](double W) { return (W * 41.75 / 1.3102 - 116.3) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 45.821 / 1.3102 - 112.9) * 0.975 / 25.4; }},
    {.group = 21, .item = {"mxrgm84", 2},
     .near_throw = [](double W) { return (W * 89.822 / 1.3102 - 209.3) * 1.025 / 25.4; },
     .far_throw = [](double W) { return (W * 137.56 / 1.3102 - 211.6) * 0.975 / 25.4; }},
    {.group = 21, .item = {"mxrgm84", 3},
     .projector_throw = [](double W) { return (W * 24.711 / 1.3102 - 81.9) * 1.025 / 25.4; }},

    // Group 22 (D), divisors by aspect_ratio.
    {.group = 22, .item = {"mxrfx74ni", 0}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 44.22 / 1.1087 - 70.76208) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 53.597384 / 1.1087 - 70.27214) * 0.975 / 25.4; }},
    {.group = 22, .item = {"mxrfx74ni", 0}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 44.22 / 1.3573 - 70.76208) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 53.599173 / 1.3573 - 70.17171) * 0.975 / 25.4; }},
    {.group = 22, .item = {"mxrfx74ni", 1}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 89.822 / 1.10866 - 209.2626) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 137.56012 / 1.10866 - 211.5915) * 0.975 / 25.4; }},
    {.group = 22, .item = {"mxrfx74ni", 1}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 89.822 / 1.35732 - 209.2626) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 137.56012 / 1.35732 - 211.5915) * 0.975 / 25.4; }},
    {.group = 22, .item = {"mxrfx74ni", 2}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 41.75 / 1.1087 - 116.2604) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 45.821 / 1.1087 - 112.9154) * 0.975 / 25.4; }},
    // 1.3575 in the far formula, 1.3573 in the near one.
    {.group = 22, .item = {"mxrfx74ni", 2}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 41.75 / 1.3573 - 116.2604) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 45.821 / 1.3575 - 112.9154) * 0.975 / 25.4; }},

    // Group 23 (D), divisors by aspect_ratio.
    {.group = 23, .item = {"mxrna74", 0}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 33.56 / 0.724 - 58.520408) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 42.3591819 / 0.724 - 57.181415) * 0.975 / 25.4; }},
    {.group = 23, .item = {"mxrna74", 0}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 33.56 / 0.8788 - 58.520408) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 42.3591819 / 0.8788 - 57.181415) * 0.975 / 25.4; }},
    {.group = 23, .item = {"mxrna74", 1}, .aspect = AspectBranch::below_1_4,
     .projector_throw = [](double D) { return (D * 54.15 / 0.724 - 211.9761) / 25.4; }},
    {.group = 23, .item = {"mxrna74", 1}, .aspect = AspectBranch::from_1_4,
     .projector_throw = [](double D) { return (D * 54.15 / 0.8788 - 211.9761) / 25.4; }},
    {.group = 23, .item = {"mxrna74", 2}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 26.67 / 0.724 - 78) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 33.686 / 0.724 - 80.104) * 0.975 / 25.4; }},
    {.group = 23, .item = {"mxrna74", 2}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 26.67 / 0.8788 - 78) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 33.686 / 0.8788 - 80.104) * 0.975 / 25.4; }},

    // Group 24 (D), slopes by aspect_ratio; no factors.
    {.group = 24, .item = {"mxrna9", 0}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 48.9604073 - 35.10692) / 25.4; },
     .far_throw = [](double D) { return (D * 59.4906218 - 34.96301) / 25.4; }},
    {.group = 24, .item = {"mxrna9", 0}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 40.00565 - 35.10692) / 25.4; },
     .far_throw = [](double D) { return (D * 48.60991 - 34.96301) / 25.4; }},
    {.group = 24, .item = {"mxrna9", 1}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 36.4032554 - 48.0584) / 25.4; },
     .far_throw = [](double D) { return (D * 44.4255538 - 47.7234) / 25.4; }},
    {.group = 24, .item = {"mxrna9", 1}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 29.7451 - 48.0584) / 25.4; },
     .far_throw = [](double D) { return (D * 36.30012 - 47.7234) / 25.4; }},
    {.group = 24, .item = {"mxrna5"}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 31.2 - 50) / 25.4; },
     .far_throw = [](double D) { return (D * 37.3 - 40) / 25.4; }},
    {.group = 24, .item = {"mxrna5"}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 25.5 - 50) / 25.4; },
     .far_throw = [](double D) { return (D * 30.5 - 40) / 25.4; }},

    // Group 25 (D).
    {.group = 25, .item = {"mxr844", 0},
     .near_throw = [](double D) { return (D - 2.59) * 39.82 / 25.4; },
     .far_throw = [](double D) { return (D - 1.84) * 60.26 / 25.4; }},
    {.group = 25, .item = {"mxr844", 1},
     .near_throw = [](double D) { return (D * 72.29 / 1.31 - 155) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 140.374 / 1.31 - 20) * 0.975 / 25.4; }},
    {.group = 25, .item = {"mxr844", 2}, .projector_throw = [](double D) { return (D / 1.31 * 37.313 - 60) / 25.4; }},
    {.group = 25, .item = {"mxr844", 3}, .projector_throw = [](double D) { return D / (100.4 / 9900) / 25.4; }},

    // Group 26 (D); input_signal 2 × 1.04.
    {.group = 26, .item = {"mxra844", 0},
     .near_throw = [](double D) { return (D * 49.958 / 1.31 - 86) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 76.096 / 1.31 - 82) * 0.975 / 25.4; }, .signal_2_factor = true},
    {.group = 26, .item = {"mxra844", 1},
     .near_throw = [](double D) { return (D * 72.29 / 1.31 - 155) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 140.374 / 1.31 - 20) * 0.975 / 25.4; }, .signal_2_factor = true},
    {.group = 26, .item = {"mxra844", 2}, .projector_throw = [](double D) { return (D / 1.31 * 37.313 - 60) / 25.4; },
     .signal_2_factor = true},

    // Group 27 (D), by aspect_ratio.
    {.group = 27, .item = {"mxr144", 0}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D - 2.1755) / 21.653 * 1025 / 25.4; },
     .far_throw = [](double D) { return (D - 1.5484) / 13.609 * 975 / 25.4; }},
    {.group = 27, .item = {"mxr144", 0}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D - 2.6584) / 26.501 * 1025 / 25.4; },
     .far_throw = [](double D) { return (D - 1.898) / 16.656 * 975 / 25.4; }},
    {.group = 27, .item = {"mxr144", 1}, .aspect = AspectBranch::below_1_4,
     .near_throw = [](double D) { return (D * 72.29 / 1.1 - 155) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 140.374 / 1.1 - 20) * 0.975 / 25.4; }},
    {.group = 27, .item = {"mxr144", 1}, .aspect = AspectBranch::from_1_4,
     .near_throw = [](double D) { return (D * 72.29 / 1.35 - 155) * 1.025 / 25.4; },
     .far_throw = [](double D) { return (D * 140.374 / 1.35 - 20) * 0.975 / 25.4; }},
    {.group = 27, .item = {"mxr144", 2}, .aspect = AspectBranch::below_1_4,
     .projector_throw = [](double D) { return (D / 1.1 * 37.313 - 60) / 25.4; }},
    {.group = 27, .item = {"mxr144", 2}, .aspect = AspectBranch::from_1_4,
     .projector_throw = [](double D) { return (D / 1.35 * 37.313 - 60) / 25.4; }},
    {.group = 27, .item = {"mxr144", 3}, .aspect = AspectBranch::below_1_4,
     .projector_throw = [](double D) { return D / (1.1 / 1.31 * (100.4 / 9900)) / 25.4; }},
    {.group = 27, .item = {"mxr144", 3}, .aspect = AspectBranch::from_1_4,
     .projector_throw = [](double D) { return D / (1.35 / 1.31 * (100.4 / 9900)) / 25.4; }},
};

// Kept as a float so that an `aspect_ratio` stored as 1.4f compares equal to it and falls on the
// `from_1_4` side. The float nearest to 1.4 is about 1.39999998; against a double 1.4 the same
// ratio would count as below and select the other divisor.
constexpr float aspect_split = 1.4f;

// Exactly one of `below_1_4` and `from_1_4` holds for a given ratio, so an item with a row for
// each finds one of them. A 4:3 screen (1.333) takes the first and a 16:9 screen (1.778) the
// second. Groups 14, 18, 22, 23, 24 and 27 depend on this.
bool aspect_holds(AspectBranch branch, float aspect_ratio)
{
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added branch value. Until such a value has a case, it falls through to the final false and
    // its rows are not selected.
    switch (branch) {
    case AspectBranch::any: return true;
    case AspectBranch::below_1_4: return aspect_ratio < aspect_split;
    // Written as the negation of the case above and not as `>=`. A NaN ratio fails `<` and
    // therefore lands here; with `>=` neither branch would hold and an item split by aspect would
    // have no row.
    case AspectBranch::from_1_4: return !(aspect_ratio < aspect_split);
    }
    // Reached only by a value outside the enumerators; rejecting the row is then the answer, and
    // the function still returns on every path.
    return false;
}

// Splits on zero against everything else, so any nonzero choice, negative ones included, selects
// the `not_4_3` rows. The two cases complement each other, which gives each split item in groups 3
// and 6 one row for whatever value arrives. For "mxrgy744" index 0, choice 0 leads to the divisor
// 1.764 and choice 1 to 1.807.
bool sxga_holds(SxgaBranch branch, std::int16_t sxga_choice)
{
    switch (branch) {
    case SxgaBranch::any: return true;
    case SxgaBranch::image_4_3: return sxga_choice == 0;
    case SxgaBranch::not_4_3: return sxga_choice != 0;
    }
    return false;
}

// Only the "mxra344" rows of group 5 are split this way. An unset signal of -1, the default in
// `PanelThrowInput`, is neither 2 nor 3 and so ends at the rows with k = 1.26.
bool signal_holds(SignalBranch branch, std::int16_t input_signal)
{
    switch (branch) {
    case SignalBranch::any: return true;
    case SignalBranch::second: return input_signal == 2;
    case SignalBranch::third: return input_signal == 3;
    // Has to exclude exactly the values that have a case of their own. If another signal gets its
    // own branch, it must be excluded here too; otherwise two rows match and table order decides.
    case SignalBranch::not_2_or_3: return input_signal != 2 && input_signal != 3;
    }
    return false;
}

// The value has already been rounded to float when it arrives, and the product is rounded a second
// time. Moving the factor into the formula would round only once and could change the last digit
// of the result, so the two steps stay apart.
float times_stored(float value, double factor) { return store_float(static_cast<double>(value) * factor); }

}  // namespace

// The view points into the `items` array of this group and copies nothing, so it is valid as long
// as the group is. For an entry of the static table that is the whole run of the program; on a
// temporary copy of a group it would dangle.
std::span<const GroupItem> ThrowRangeGroup::group_items() const
{
    // Slots that an entry does not fill have an empty menu, and the first of them marks the end.
    // Group 11 yields one item. Group 6 yields 14, the longest list in the table, so the array
    // must have room for at least that many. If every slot is filled, the search returns
    // `items.end()` and the view covers the whole array, so no closing empty slot is required.
    const auto end = std::find_if(items.begin(), items.end(), [](const GroupItem& g) { return g.item.menu.empty(); });
    return {items.begin(), end};
}

// Returns the group's own entry and not just a yes or no, so that a caller can also read the lens
// kind stored with the item. The pointer has the lifetime of the group.
const GroupItem* ThrowRangeGroup::find(ItemRef item) const
{
    // Goes through `group_items` and not through `items`, so that unused slots are not compared.
    // Otherwise an item with an empty menu, meaning nothing is checked, could equal an unused slot
    // and match the first group that has one.
    for (const auto& g : group_items())
        if (g.item == item) return &g;
    return nullptr;
}

// Entries come in table order, with group number n at position n - 1. The view refers to static
// data, so callers can keep it and pointers into it.
std::span<const ThrowRangeGroup> throw_range_groups() { return groups; }
// Gives the rows unfiltered, including those that exclude each other by selector. A caller that
// wants the one row in force should use `find_throw_row`, or apply `row_matches` to each row
// itself.
std::span<const ThrowFormulaRow> throw_formula_rows() { return rows; }

// No menu name occurs in two groups at present, so the order of the groups does not affect the
// result. If an item were listed twice, the group with the lower position would win and the later
// entry would have no effect. The search is linear over a small table.
const ThrowRangeGroup* find_throw_group(ItemRef checked)
{
    // The loop variable must be a reference: the address returned has to be that of the table
    // entry. With a copy it would point to a local that is gone after the return.
    for (const auto& group : groups)
        if (group.find(checked)) return &group;
    // Nullptr is an ordinary answer and means that the checked item belongs to no fixed-panel
    // group. Callers have to test for it before they read the group.
    return nullptr;
}

// All four conditions must hold. A branch of `any` passes for every value, so a row without a
// split depends on the item alone. The row's `group` number is not compared: the item identifies
// the row by itself because it belongs to only one group.
bool row_matches(const ThrowFormulaRow& row, ItemRef item, const ThrowSelectors& selectors)
{
    // No row at present is split by more than one selector: aspect, `sxga_choice` and signal are
    // used in different groups. A row that combined two would work here, but its item would then
    // need a row for each combination.
    return row.item == item && aspect_holds(row.aspect, selectors.aspect_ratio) &&
           sxga_holds(row.sxga, selectors.sxga_choice) && signal_holds(row.signal, selectors.input_signal);
}

// Example: "mxrna84" with an aspect ratio of 1.78 fails the `below_1_4` row, matches the
// `from_1_4` row after it and so gets the divisor 0.7227. The same selectors for "mxrtm64" have no
// influence, since its only row is not split. The selectors should come from the same input that
// is later evaluated, because evaluation does not check them again.
const ThrowFormulaRow* find_throw_row(ItemRef item, const ThrowSelectors& selectors)
{
    // A reference for the same reason as in the group search: the result points into the static
    // table. The rows of an item need not be in index order; for "mxrzm14" they run 0, 2, 3, 1.
    for (const auto& row : rows)
        if (row_matches(row, item, selectors)) return &row;
    // Reached for an item without any row, or for one whose branches do not cover the given
    // selectors. An item added to a group without a formula row ends here as well, so the result
    // must be tested before it is passed to `evaluate_throw_row`.
    return nullptr;
}

// Gives the x that the formulas of a group expect, and `input` should therefore be the `input`
// field of that same group. The measure not chosen is ignored: a `diagonal` group does not react
// to `screen_width`, and a `width_5_4` group does not react to `screen_diagonal`.
double distance_input(DistanceInput input, float screen_width, std::int16_t screen_diagonal)
{
    // The diagonal is in whole inches, and every int16 value converts to double exactly, so
    // nothing is rounded on this path.
    if (input == DistanceInput::diagonal) return static_cast<double>(screen_diagonal);
    // On a 4:3 screen, 5/4 of the width is the diagonal: a width of 80 gives 80 × 5 / 4 = 100. The
    // factor is the same for other shapes, so W is then not the real diagonal. The arithmetic is
    // done in float and kept in a float variable on purpose of the result: doing it in double
    // would keep digits that are rounded away here and could shift the throws slightly.
    const float w = screen_width * 5.0f / 4.0f;
    return static_cast<double>(w);
}

// `x` must come from `distance_input` with the input kind of the row's group, and the row must
// have been chosen for the same `input_signal`. The formulas are straight lines and the result is
// not clamped, so a measure near zero can give a negative distance: "mxrna5" at D = 0 has a near
// end of -50 / 25.4 = -1.97.
LensThrow evaluate_throw_row(const ThrowFormulaRow& row, double x, std::int16_t input_signal)
{
    // Applied to the finished inches and not to the screen measure. Scaling x would leave the
    // constant offset of the formula unscaled and give a different distance.
    constexpr double svga_factor = 1.04;
    // Both conditions are needed. The flag is set on the rows of "mxra644" and "mxra844"; with
    // signal 2 an item such as "mxrf644" stays unchanged. The "mxra344" rows react to signal 2
    // through their divisor 1.29 instead and do not carry the flag, so the signal is not counted
    // twice.
    const bool factor = row.signal_2_factor && input_signal == 2;
    LensThrow out;
    out.kind = row.kind();
    // The fixed case has to leave before the zoom formulas, since a fixed row sets only
    // `projector_throw`. The near and far fields of the result keep their initial values, so a
    // caller should look at `kind` before using them.
    if (out.kind == LensKind::fixed) {
        out.projector_throw = store_float(row.projector_throw(x));
        // Example: "mxra644" index 2 at D = 100 stores 70.44, and with signal 2 this becomes
        // 70.4352 × 1.04 = 73.25.
        if (factor) out.projector_throw = times_stored(out.projector_throw, svga_factor);
        return out;
    }
    // Each end has its own formula and is rounded to float separately. For "mxrna5" at D = 100 and
    // an aspect ratio of 1.33, near is (3120 - 50) / 25.4 = 120.87 and far is (3730 - 40) / 25.4 =
    // 145.28.
    out.near_throw = store_float(row.near_throw(x));
    out.far_throw = store_float(row.far_throw(x));
    // Both ends get the same factor, so the range moves outward as a whole and near and far keep
    // their order.
    if (factor) {
        out.near_throw = times_stored(out.near_throw, svga_factor);
        out.far_throw = times_stored(out.far_throw, svga_factor);
    }
    // A zoom lens is placed at the near end of its range to begin with. The copy has to come after
    // the factor: taken earlier, it would miss the 1.04 for signal 2 and the projector would stand
    // in front of the near end.
    out.projector_throw = out.near_throw;
    return out;
}

}  // namespace lumetra
