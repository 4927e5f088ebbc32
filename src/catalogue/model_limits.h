#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "calculator/screen_geometry.h"
#include "catalogue/item_ref.h"
#include "platform/desktop.h"

namespace lumetra {

// Aspect constants as 32-bit floats; every aspect comparison is made in single precision.
inline constexpr float aspect_4_3 = 1.3333334f;
inline constexpr float aspect_16_9 = 1.7777778f;

// The open windows around the two presets.
constexpr bool in_4_3_window(float aspect) { return aspect > 1.3f && aspect < 1.4f; }
constexpr bool in_16_9_window(float aspect) { return aspect > 1.77f && aspect < 1.79f; }

// The `update_request` value that snaps the calculator's aspect to the nearer preset.
inline constexpr std::int16_t update_aspect_request = update_aspect;


// A run of items of one model menu; first = last = -1 is a single-item model.
struct ItemSpan {
    std::string_view menu;  // empty: an unused slot
    std::int16_t first = -1;
    std::int16_t last = -1;
    constexpr bool covers(ItemRef item) const
    {
        return !menu.empty() && item.menu == menu && item.index >= first && item.index <= last;
    }
};

enum class SizeQuantity : std::uint8_t { width, diagonal };

// When a size range applies, besides its lens items.
enum class RangeCondition : std::uint8_t {
    unused,
    always,
    aspect_below_1_4,
    aspect_1_4_or_more,
    window_4_3,
    window_16_9,
    either_window,
};

// A closed range [low, high] of screen_width (float) or screen_diagonal (whole inches).
struct SizeRange {
    RangeCondition when = RangeCondition::unused;
    float low = 0;
    float high = 0;
    std::int16_t first_item = std::numeric_limits<std::int16_t>::min();
    std::int16_t last_item = std::numeric_limits<std::int16_t>::max();
};

enum class FarBound : std::uint8_t {
    none,          // no typed-distance test
    at_or_beyond,  // far_limit itself is refused
    beyond,        // far_limit itself passes
};

// A typed throw distance t is refused when 0 < t < near_limit, or past far_limit.
struct TypedDistanceLimit {
    std::int16_t near_limit = 0;
    std::int16_t far_limit = 0;
    FarBound far = FarBound::none;
};

enum class AspectRule : std::uint8_t {
    aspect_rule_none,
    aspect_rule_crt_range,
    aspect_rule_4_3_or_16_9,
    aspect_rule_4_3_only,
};

struct ModelLimitRow {
    std::int16_t number = 0;
    std::array<ItemSpan, 4> items{};
    SizeQuantity quantity = SizeQuantity::width;
    // The first range whose items and condition match is the size test; none: no size test.
    std::array<SizeRange, 6> ranges{};
    TypedDistanceLimit typed_distance{};
    AspectRule aspect_rule = AspectRule::aspect_rule_none;
    std::string_view aspect_text;  // first line of the 4:3-only message
};

namespace limit_rows {
constexpr SizeRange all_lenses(float low, float high) { return {RangeCondition::always, low, high}; }
constexpr SizeRange lenses(std::int16_t first, std::int16_t last, float low, float high)
{
    return {RangeCondition::always, low, high, first, last};
}
constexpr SizeRange below_1_4(std::int16_t first, std::int16_t last, float low, float high)
{
    return {RangeCondition::aspect_below_1_4, low, high, first, last};
}
constexpr SizeRange from_1_4(std::int16_t first, std::int16_t last, float low, float high)
{
    return {RangeCondition::aspect_1_4_or_more, low, high, first, last};
}
constexpr SizeRange in_window_4_3(float low, float high) { return {RangeCondition::window_4_3, low, high}; }
constexpr SizeRange in_window_16_9(float low, float high) { return {RangeCondition::window_16_9, low, high}; }
constexpr SizeRange in_either_window(float low, float high) { return {RangeCondition::either_window, low, high}; }

constexpr ItemSpan single(std::string_view menu) { return {menu, -1, -1}; }

inline constexpr TypedDistanceLimit no_distance{};
inline constexpr SizeQuantity W = SizeQuantity::width;
inline constexpr SizeQuantity D = SizeQuantity::diagonal;
inline constexpr AspectRule none = AspectRule::aspect_rule_none;
inline constexpr AspectRule crt_range = AspectRule::aspect_rule_crt_range;
inline constexpr AspectRule both_presets = AspectRule::aspect_rule_4_3_or_16_9;
inline constexpr AspectRule only_4_3 = AspectRule::aspect_rule_4_3_only;
}  // namespace limit_rows

// Tested in this order; the first row that covers the checked item decides.
// `series` items 0 and 4 have no row: their throw computation tests them.
inline constexpr std::array<ModelLimitRow, 31> model_limits = [] {
    using namespace limit_rows;
    return std::array<ModelLimitRow, 31>{{
        {1, {{{"series", 1, 1}}}, W, {{all_lenses(48, 240)}}, {66, 309, FarBound::at_or_beyond}, crt_range, {}},
        {2, {{{"series", 2, 2}}}, W, {{all_lenses(48, 200)}}, {75, 286, FarBound::at_or_beyond}, crt_range, {}},
        {3, {{{"series", 3, 3}}}, W, {{all_lenses(48, 200)}}, {82, 320, FarBound::beyond}, both_presets, {}},
        // Items 6 and 7, the short-throw lenses, share the range of the others.
        {4, {{{"mxrgy744", 0, 7}}}, W, {{all_lenses(32, 400)}}, no_distance, none, {}},
        {5, {{{"mxrfx74ni", 0, 2}}}, D, {{all_lenses(40, 300)}}, no_distance, none, {}},
        {6, {{{"mxrna74", 0, 2}}}, D, {{all_lenses(40, 300)}}, no_distance, none, {}},
        {7, {{{"mxrna9", 0, 1}, single("mxrna5")}}, D, {{all_lenses(40, 150)}}, no_distance, none, {}},
        {8, {{{"mxr144", 0, 3}}}, W,
         {{below_1_4(0, 0, 27, 196), below_1_4(1, 1, 64, 200), below_1_4(2, 3, 32, 240),
           from_1_4(1, 1, 57, 261), from_1_4(0, 0, 26, 261), from_1_4(2, 3, 26, 261)}},
         no_distance, both_presets, {}},
        {9, {{{"mxr844", 0, 3}}}, W,
         {{lenses(0, 0, 32, 240), lenses(3, 3, 32, 240), lenses(1, 1, 64, 240), lenses(2, 2, 32, 232)}},
         no_distance, only_4_3, "MXR-F844V projectors support"},
        {10, {{{"mxra844", 0, 2}}}, W,
         {{lenses(0, 0, 32, 240), lenses(2, 2, 32, 240), lenses(1, 1, 64, 240)}},
         no_distance, only_4_3, "MXR-A844E projectors support"},
        {11, {{{"mxrf644", 0, 4}}}, W,
         {{lenses(0, 0, 32, 240), lenses(4, 4, 32, 240), lenses(1, 1, 64, 240), lenses(2, 2, 40, 160),
           lenses(3, 3, 32, 232)}},
         no_distance, only_4_3, "MXR-F644V projectors support"},
        {12, {{{"mxra644", 0, 3}}}, W,
         {{lenses(0, 0, 32, 240), lenses(1, 1, 64, 240), lenses(2, 2, 40, 160), lenses(3, 3, 32, 232)}},
         no_distance, only_4_3, "MXR-A644E projectors support"},
        {13, {{{"tgna7644", 0, 2}}}, W, {{all_lenses(80, 480)}}, no_distance, both_presets, {}},
        {14, {{{"tgnuy744", 0, 3}}}, W, {{all_lenses(54, 547)}}, no_distance, both_presets, {}},
        {15, {{{"mxrm9444", 0, 5}}}, W,
         {{lenses(0, 0, 40, 400), lenses(4, 5, 40, 400), lenses(1, 3, 64, 400)}},
         no_distance, both_presets, {}},
        {16, {{{"mxrm344", 0, 3}, {"mxra344", 0, 3}, {"mxrm7444", 0, 3}, {"mxra044", 0, 3}}}, W,
         {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        {17, {{{"mxrzm94", 0, 3}}}, W, {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        {18, {{{"mxrzm14", 0, 3}}}, W, {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        {19, {{{"mxrza74", 0, 2}}}, W,
         {{lenses(0, 0, 32, 240), lenses(1, 1, 32, 80), lenses(2, 2, 48, 240)}},
         no_distance, both_presets, {}},
        {20, {{single("mxrta74"), single("mxrtm74")}}, W, {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        {21, {{single("mxrta8"), single("mxrtm8"), single("mxrta3tm3")}}, W, {{all_lenses(32, 120)}}, no_distance,
         both_presets, {}},
        {22, {{{"mxrgm84", 0, 3}}}, W, {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        {23, {{single("mxrtm64")}}, W, {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        {24, {{single("mxrtm24")}}, W, {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        {25, {{single("mxrya9")}}, W, {{all_lenses(32, 240)}}, no_distance, both_presets, {}},
        // 16:9 widths of 39- and 200-inch diagonals.
        {26, {{single("mxrna84")}}, W, {{in_window_4_3(32, 160), in_window_16_9(33.992481f, 174.32042f)}},
         no_distance, both_presets, {}},
        {27, {{single("mxrya7")}}, W, {{all_lenses(32, 120)}}, no_distance, both_presets, {}},
        {28, {{{"veskar", 0, 2}}}, D, {{in_either_window(40, 300)}}, no_distance, both_presets, {}},
        {29, {{single("mxrtm94")}}, W, {{all_lenses(32, 120)}}, no_distance, both_presets, {}},
        {30, {{single("mxrfx744")}}, D, {{in_either_window(40, 300)}}, no_distance, both_presets, {}},
        {31, {{single("mxrya5")}}, D, {{in_either_window(40, 300)}}, no_distance, both_presets, {}},
    }};
}();

// The row that limits an item, or nullptr.
const ModelLimitRow* find_limit_row(ItemRef item);

// What the check reads of the shared state.
struct LimitInputs {
    float screen_width = 0;
    std::int16_t screen_diagonal = 0;
    float aspect_ratio = 0;
    double typed_throw_distance = 0;  // 0: none typed
};

// A modal box with an OK button.
struct RefusalMessage {
    std::string text;
    std::optional<std::string_view> title;  // nullopt: the application's title
    MsgIcon icon = MsgIcon::critical;
    MsgButtons buttons = MsgButtons::ok;
    friend bool operator==(const RefusalMessage&, const RefusalMessage&) = default;
};

inline constexpr std::string_view notice_title = "Notice:";
inline constexpr std::string_view dimension_text =
    "This dimension is outside the \n  capabilities of this projector\n\nScreen will be reset to 100 inch diag.";
inline constexpr std::string_view both_presets_text = "This type of projector supports\n1.33 and 1.78 aspect ratios only";
// A 4:3-only model's message: its first line, then this.
inline constexpr std::string_view only_4_3_second_line = "the 1.33 aspect ratio only";

RefusalMessage only_4_3_message(std::string_view first_line);

enum class RefusalKind : std::uint8_t { dimension_reset, aspect_reset };

// One refusal, applied in field order:
//   1. aspect_ratio_before_message, when set, into aspect_ratio;
//   2. the message box;
//   3. screen_after_message, when set, into screen_height, screen_width and
//      screen_diagonal, and typed_throw_distance = 0;
//   4. aspect_ratio_after_message, when set, into aspect_ratio;
//   5. update_request, when set, into update_request; else, with
//      snap_aspect_unless_recomputing and no recompute (1 to 5) requested,
//      update_aspect_request; else it stays as it was;
//   6. the calculator's updatescrn pressed.
struct LimitRefusal {
    RefusalKind kind = RefusalKind::dimension_reset;
    std::optional<float> aspect_ratio_before_message;
    RefusalMessage message;
    std::optional<ScreenSize> screen_after_message;
    std::optional<float> aspect_ratio_after_message;
    std::optional<std::int16_t> update_request;
    bool snap_aspect_unless_recomputing = false;
    friend bool operator==(const LimitRefusal&, const LimitRefusal&) = default;
};

// dimension_reset with update_request left alone; each caller sets the request it
// recomputes the reset screen from.
LimitRefusal dimension_refusal();
// aspect_reset with the given message text.
LimitRefusal aspect_refusal(std::string text);

// check_model_limits runs in two stages, each giving at most one refusal. The
// refusal of the first presses updatescrn, which may run a whole nested
// recalculation, so the second stage must be given the state as it is afterwards.
enum class LimitStage : std::uint8_t {
    aspect_first,      // the 4:3-only aspect test, which never ends the check
    size_then_aspect,  // size and typed distance, then the row's other aspect rules
};
inline constexpr std::array<LimitStage, 2> limit_stages{LimitStage::aspect_first, LimitStage::size_then_aspect};

std::optional<LimitRefusal> limit_refusal(std::optional<ItemRef> checked, LimitStage stage, const LimitInputs& inputs);

}  // namespace lumetra
