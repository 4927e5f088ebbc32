/*
 * Finds a drawing scale at which the pictures fit beside the screen, and places them for the throw
 * of the selected lens. Pass makes repeated attempts: each sizes the pictures, evaluates the throw
 * and turns it into an x position. If x falls beyond a limit, the attempt changes the scale and
 * reports false, and the next one starts over. Scale, slots and results live in the Pass object
 * across attempts, so later attempts overwrite what earlier ones placed. The free functions at the
 * end hold the scale steps and the conversions.
 */
#include "engine/panel_throw.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/basic.h"

namespace lumetra {

namespace {

// Tested before a step, not after it: a capped rule still zooms in from 39 and so ends above 40.
constexpr std::int16_t max_zoom_scale = 40;
constexpr std::int16_t largest_scale = std::numeric_limits<std::int16_t>::max();

// The group whose picture array (Image2) gets its near slots sized once groups 1-24
// have not matched.
constexpr std::int16_t first_image2_group = 25;

bool zooms_in(const ZoomInRule& rule, std::int32_t x, std::int16_t scale)
{
    // At the largest scale a further step could not grow, and the pass would repeat without end.
    if (!rule.applies || scale >= largest_scale) return false;
    return static_cast<double>(x) > rule.threshold && (!rule.capped || scale < max_zoom_scale);
}

class Pass {
public:
    // Starts the results from the caller's values, so whatever the chosen path does not set comes
    // back unchanged.
    explicit Pass(const PanelThrowInput& in) : in_(in)
    {
        out_.near_throw = in.near_throw;
        out_.far_throw = in.far_throw;
        out_.projector_throw = in.projector_throw;
        out_.projector_x = in.projector_x;
        out_.group = find_throw_group(in.checked);
    }

    PanelThrowResult run()
    {
        // A scale below 1 would never grow by zooming in, nor could later steps divide by it.
        scale_ = std::max<std::int16_t>(in_.drawing_scale, 1);
        // Halving happens once, ahead of the attempts, so a restart does not halve again.
        if (fit_pass()) scale_ = fit_halved_scale(scale_);
        while (!attempt()) {
        }
        out_.drawing_scale = scale_;
        // The result is moved out, so a Pass object serves for a single run.
        return std::move(out_);
    }

private:
    bool fit_pass() const { return in_.fit == 1; }

    // One attempt; false when it changed the scale and the pass starts again.
    bool attempt()
    {
        // Abandoned attempts are recorded too; the last entry is the scale finally used.
        out_.attempt_scales.push_back(scale_);
        const ThrowRangeGroup* group = out_.group;
        // Without a matching group there is no throw to work out: the near slots are sized and the
        // pass ends at the current scale.
        if (!group) {
            size_slots(*image2_group(), slot_near_ceiling, slot_near_floor);
            out_.pictures = image2_group()->pictures;
            return true;
        }
        out_.pictures = group->pictures;
        if (group->sized_at_start == StartSizing::near_slots) size_slots(*group, slot_near_ceiling, slot_near_floor);
        if (group->sized_at_start == StartSizing::all_slots) size_slots(*group, slot_near_ceiling, slot_far_floor);
        // Counted once per attempt, so each restart adds another call.
        if (group->shows_projector_info) ++out_.show_projector_info_calls;

        // The inputs to the distance, the row and the throw do not depend on the scale; a restart
        // changes sizes and x positions, not the formula chosen.
        const double x = distance_input(group->input, in_.screen_width, in_.screen_diagonal);
        const ThrowFormulaRow* row = find_throw_row(in_.checked, {in_.aspect_ratio, in_.input_signal, in_.sxga_choice});
        // With no matching row the pass ends here, keeping the sizes set above and the throws it
        // already had.
        if (!row) return true;
        const LensThrow lens = evaluate_throw_row(*row, x, in_.input_signal);
        if (lens.kind == LensKind::zoom) return zoom_path(*group, lens);
        if (group->fixed_kind == FixedKind::loop) return fixed_loop_path(*group, lens);
        return fixed_zoom_in_path(*group, lens);
    }

    bool zoom_path(const ThrowRangeGroup& group, const LensThrow& lens)
    {
        out_.near_throw = lens.near_throw;
        out_.far_throw = lens.far_throw;
        out_.projector_throw = out_.near_throw;
        // A longer throw gives a smaller x, so the far position is tested against the left limit
        // before anything is placed.
        const std::int32_t far_x = throw_x(scale_, out_.far_throw);
        out_.projector_x = far_x;
        if (below_left_limit(group, far_x)) return left_limit_step();
        if (may_zoom_in() && zooms_in(group.zoom_path, far_x, scale_)) return zoom_in_step();

        // Sizes must be set before the first place call, because place reads the width of slot 0.
        size_when_placing(group);
        place(group, slot_far_ceiling, far_x);
        place(group, slot_far_floor, far_x);
        const std::int32_t near_x = throw_x(scale_, out_.near_throw);
        out_.projector_x = near_x;
        // The far slots are already placed by now; that does no harm, since the next attempt
        // places them again at the smaller scale.
        if (group.near_retest && below_left_limit(group, near_x)) return left_limit_step();
        place(group, slot_near_ceiling, near_x);
        place(group, slot_near_floor, near_x);
        out_.path = PanelPath::zoom;
        return true;
    }

    bool fixed_loop_path(const ThrowRangeGroup& group, const LensThrow& lens)
    {
        out_.projector_throw = lens.projector_throw;
        // Slot by slot; the x is the same for both, so a restart comes before any slot moves.
        for (const PictureSlot slot : {slot_near_ceiling, slot_near_floor}) {
            out_.projector_x = throw_x(scale_, out_.projector_throw);
            if (below_left_limit(group, out_.projector_x)) return left_limit_step();
            place(group, slot, out_.projector_x);
        }
        out_.path = PanelPath::fixed_loop;
        return true;
    }

    bool fixed_zoom_in_path(const ThrowRangeGroup& group, const LensThrow& lens)
    {
        out_.projector_throw = lens.projector_throw;
        const std::int32_t fixed_x = throw_x(scale_, out_.projector_throw);
        out_.projector_x = fixed_x;
        if (below_left_limit(group, fixed_x)) return left_limit_step();
        if (may_zoom_in() && zooms_in(group.fixed_path, fixed_x, scale_)) return zoom_in_step();

        size_when_placing(group);
        place(group, slot_far_ceiling, fixed_x);
        place(group, slot_far_floor, fixed_x);
        out_.projector_x = fixed_x;
        place(group, slot_near_ceiling, fixed_x);
        place(group, slot_near_floor, fixed_x);
        out_.path = PanelPath::fixed_zoom_in;
        return true;
    }

    // At scale 1 the pictures stand where x falls.
    bool below_left_limit(const ThrowRangeGroup& group, std::int32_t x) const
    {
        // left_limit_scale returns 1 for 1, so without the scale test a picture still beyond the
        // limit would restart the pass forever.
        return scale_ > 1 && static_cast<double>(x) < group.left_limit;
    }

    // Zoom-ins belong to a first pass; after a left-limit step none follows, so the
    // two rules can never take turns.
    bool may_zoom_in() const { return !fit_pass() && !left_limited_; }

    bool left_limit_step()
    {
        scale_ = left_limit_scale(scale_);
        // Stays set for the rest of the pass and blocks zooming in through may_zoom_in.
        left_limited_ = true;
        return false;
    }

    bool zoom_in_step()
    {
        scale_ = zoom_in_scale(scale_);
        return false;
    }

    void size_when_placing(const ThrowRangeGroup& group)
    {
        if (group.sizes_all_when_placing) size_slots(group, slot_near_ceiling, slot_near_floor);
        // The far slots have a size of their own, independent of whether the near ones are sized
        // here.
        const SlotSize far = scaled_picture_size(scale_, group.far_size);
        out_.slots[slot_far_ceiling].size = far;
        out_.slots[slot_far_floor].size = far;
    }

    // Both ends of the slot range are included.
    void size_slots(const ThrowRangeGroup& group, PictureSlot first, PictureSlot last)
    {
        for (int slot = first; slot <= last; ++slot) out_.slots[slot].size = scaled_picture_size(scale_, group.size);
    }

    // Left from slot 0's width as the picture holds it.
    void place(const ThrowRangeGroup& group, PictureSlot slot, std::int32_t x)
    {
        // Far slots are shifted by this width as well, not by their own; an unsized slot 0 counts
        // as a default SlotSize.
        const float slot0_width = out_.slots[slot_near_ceiling].size.value_or(SlotSize{}).width;
        out_.slots[slot].left = slot_left(x, slot0_width, group.gap);
    }

    static const ThrowRangeGroup* image2_group()
    {
        // Groups are numbered from 1 and the table from 0, so group 25 is at index 24.
        return &throw_range_groups()[first_image2_group - 1];
    }

    const PanelThrowInput& in_;
    PanelThrowResult out_;
    std::int16_t scale_ = 1;
    bool left_limited_ = false;
};

}  // namespace

std::int16_t fit_halved_scale(std::int16_t scale)
{
    // A scale of 20 becomes 10; the floor of 1 keeps a small scale from reaching zero.
    return std::max<std::int16_t>(to_int16(scale / 2.0).value_or(1), 1);
}

std::int16_t left_limit_scale(std::int16_t scale)
{
    if (scale <= 1) return 1;
    // A scale of 20 gives 13.33 and becomes 13.
    return std::max<std::int16_t>(to_int16(scale / 1.5).value_or(1), 1);
}

std::int16_t zoom_in_scale(std::int16_t scale)
{
    // A scale of 20 becomes 30, while 30000 would give 45000, too large for 16 bits, and yields
    // the largest scale instead.
    return std::max<std::int16_t>(to_int16(scale * 1.5).value_or(largest_scale), 1);
}

std::int32_t throw_x(std::int16_t scale, float throw_inches)
{
    // Each inch of throw takes scale units to the left of screen_x: at scale 10, 80 inches lie 800
    // units left.
    const double x = screen_x - static_cast<double>(static_cast<float>(scale)) * static_cast<double>(throw_inches);
    if (const auto rounded = to_int32(x)) return *rounded;
    // NaN compares false with 0, so without this line it would land at the far right; it is
    // treated as no throw at all.
    if (std::isnan(x)) return static_cast<std::int32_t>(screen_x);
    // Positions too large for 32 bits stop at the nearer end, which keeps their side for the limit
    // tests.
    return x < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

SlotSize scaled_picture_size(std::int16_t scale, PictureSize20 size)
{
    const double s = scale;
    // The stored sizes are those at scale 20, so a width of 100 becomes 50 at scale 10.
    return {static_cast<float>(s / 20 * size.width), static_cast<float>(s / 20 * size.height)};
}

float slot_left(std::int32_t x, float slot0_width, double gap)
{
    // With x = 500, a width of 120 and a gap of 10, the left edge is 370, and a picture of that
    // width ends 10 short of x.
    return static_cast<float>(static_cast<double>(x) - static_cast<double>(slot0_width) - gap);
}

PanelThrowResult panel_throw_range(const PanelThrowInput& input) { return Pass(input).run(); }

}  // namespace lumetra
