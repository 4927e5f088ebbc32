/*
 * Decides whether a screen size, typed distance or aspect ratio is outside what the checked model
 * allows, and builds the refusal without touching shared state. limit_refusal finds the model's
 * row in model_limits, then runs either the 4:3-only aspect test or size_then_aspect, according to
 * the stage. At most one refusal comes back per call, and the caller must apply it before asking
 * for the next stage.
 */
#include "catalogue/model_limits.h"

#include <utility>

namespace lumetra {

namespace {

bool row_covers(const ModelLimitRow& row, ItemRef item)
{
    // Unused slots have an empty menu and cover nothing, so a row needs no count of its items.
    for (const ItemSpan& span : row.items)
        if (span.covers(item)) return true;
    return false;
}

bool condition_holds(RangeCondition when, float aspect)
{
    switch (when) {
    case RangeCondition::unused: return false;
    case RangeCondition::always: return true;
    case RangeCondition::aspect_below_1_4: return aspect < 1.4f;
    case RangeCondition::aspect_1_4_or_more: return aspect >= 1.4f;
    case RangeCondition::window_4_3: return in_4_3_window(aspect);
    case RangeCondition::window_16_9: return in_16_9_window(aspect);
    case RangeCondition::either_window: return in_4_3_window(aspect) || in_16_9_window(aspect);
    }
    return false;
}

const SizeRange* size_range_for(const ModelLimitRow& row, std::int16_t item_index, float aspect)
{
    for (const SizeRange& range : row.ranges)
        if (item_index >= range.first_item && item_index <= range.last_item && condition_holds(range.when, aspect))
            return &range;
    return nullptr;
}

bool size_refused(const ModelLimitRow& row, const SizeRange& range, const LimitInputs& in)
{
    if (row.quantity == SizeQuantity::diagonal) {
        // Diagonal bounds are whole inches, compared as 16-bit integers.
        const auto low = static_cast<std::int16_t>(range.low);
        const auto high = static_cast<std::int16_t>(range.high);
        return in.screen_diagonal < low || in.screen_diagonal > high;
    }
    return in.screen_width < range.low || in.screen_width > range.high;
}

bool distance_refused(const TypedDistanceLimit& limit, double t)
{
    if (limit.far == FarBound::none) return false;
    // Zero means no distance was typed and must pass. With limits 66 and 309 at_or_beyond, 65 is
    // refused, 66 passes and 309 is refused; with a far limit of 320 beyond, 320 itself passes.
    if (t > 0 && t < limit.near_limit) return true;
    if (limit.far == FarBound::at_or_beyond) return t >= limit.far_limit;
    return t > limit.far_limit;
}

// Both ends pass, and the upper one is tighter than in in_4_3_window: 1.35 lies in that window but
// is refused here.
bool aspect_4_3_only_passes(float aspect) { return aspect >= 1.3f && aspect <= 1.34f; }
bool aspect_crt_range_passes(float aspect) { return aspect >= 1.0f && aspect <= 2.5f; }

LimitRefusal check_dimension_refusal()
{
    LimitRefusal refusal = dimension_refusal();
    // Replaces whatever request was pending, whereas aspect_refusal lets a pending recompute
    // stand.
    refusal.update_request = update_aspect_request;
    return refusal;
}

std::optional<LimitRefusal> size_then_aspect(const ModelLimitRow& row, std::int16_t item_index, const LimitInputs& in)
{
    // Outside every range (a window row outside both windows) there is no size test.
    const SizeRange* range = size_range_for(row, item_index, in.aspect_ratio);
    const bool size_bad = range != nullptr && size_refused(row, *range, in);
    // Size and distance come before aspect, so a screen that fails on both gets the dimension
    // message alone.
    if (size_bad || distance_refused(row.typed_distance, in.typed_throw_distance)) return check_dimension_refusal();

    switch (row.aspect_rule) {
    case AspectRule::aspect_rule_none:
    case AspectRule::aspect_rule_4_3_only:  // tested in the first stage
        return std::nullopt;
    case AspectRule::aspect_rule_crt_range: {
        if (aspect_crt_range_passes(in.aspect_ratio)) return std::nullopt;
        LimitRefusal refusal = check_dimension_refusal();
        // Stored before the box opens: at a ratio of 2.6 the state already holds 4:3 while the
        // message shows.
        refusal.aspect_ratio_before_message = aspect_4_3;
        return refusal;
    }
    case AspectRule::aspect_rule_4_3_or_16_9:
        if (in_4_3_window(in.aspect_ratio) || in_16_9_window(in.aspect_ratio)) return std::nullopt;
        return aspect_refusal(std::string(both_presets_text));
    }
    return std::nullopt;
}

}  // namespace

const ModelLimitRow* find_limit_row(ItemRef item)
{
    for (const ModelLimitRow& row : model_limits)
        if (row_covers(row, item)) return &row;
    return nullptr;
}

RefusalMessage only_4_3_message(std::string_view first_line)
{
    std::string text(first_line);
    text += '\n';
    text += only_4_3_second_line;
    return {std::move(text), notice_title};
}

LimitRefusal dimension_refusal()
{
    LimitRefusal refusal;
    refusal.kind = RefusalKind::dimension_reset;
    refusal.message = {std::string(dimension_text), std::nullopt};
    refusal.screen_after_message = reset_screen;
    return refusal;
}

LimitRefusal aspect_refusal(std::string text)
{
    LimitRefusal refusal;
    refusal.kind = RefusalKind::aspect_reset;
    refusal.message = {std::move(text), notice_title};
    // This ratio passes each of the aspect rules above, so the recalculation that follows does not
    // refuse it again.
    refusal.aspect_ratio_after_message = aspect_4_3;
    // Left as it is (0 after start-up), the request would keep the sizes of the refused
    // aspect in force; snapping as the 4:3 reset does makes the screen, both windows and
    // the checked preset agree.
    refusal.snap_aspect_unless_recomputing = true;
    return refusal;
}

std::optional<LimitRefusal> limit_refusal(std::optional<ItemRef> checked, LimitStage stage, const LimitInputs& inputs)
{
    if (!checked) return std::nullopt;
    const ModelLimitRow* row = find_limit_row(*checked);
    if (row == nullptr) return std::nullopt;

    if (stage == LimitStage::aspect_first) {
        if (row->aspect_rule != AspectRule::aspect_rule_4_3_only || aspect_4_3_only_passes(inputs.aspect_ratio))
            return std::nullopt;
        // Just the text is taken, because aspect_refusal sets the same title itself.
        return aspect_refusal(only_4_3_message(row->aspect_text).text);
    }
    return size_then_aspect(*row, checked->index, inputs);
}

}  // namespace lumetra
