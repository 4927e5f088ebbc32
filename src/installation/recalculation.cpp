#include "app/program.h"
#include "installation/throw_form.h"

#include "catalogue/limits_check.h"
#include "engine/panel_throw.h"

namespace lumetra {

bool Throw::stood_in(Step step) const
{
    return step_hook && step_hook(step).has_value();
}

// The steps run in a fixed order and each one works on what the earlier ones left.
// A refusal inside a step presses the calculator's updatescrn, whose Calc click runs
// a whole nested recalculation; this one then goes on from the state it left.
void Throw::recalculate_installation(std::int16_t& position_argument)
{
    const SharedState& s = program_.state;

    if (!stood_in(Step::check_model_limits)) check_model_limits();
    drawing_scale = 20;
    if (!stood_in(Step::clear_diagram)) clear_diagram();
    if (custom_angle_active != 0) {
        Text1(19).ForeColor = colors::red;
        Text1(19).set_text(" NOTE: Projector Tilt shown may not be correct.");
    }

    if (series(0).Checked) {
        if (!stood_in(Step::crt_series0_check)) crt_series0_check();
    } else if (series(1).Checked) {
        if (!stood_in(Step::crt_table_check)) crt_table_check(1);
    } else if (series(2).Checked) {
        if (!stood_in(Step::crt_table_check)) crt_table_check(2);
    } else if (series(3).Checked) {
        if (!stood_in(Step::crt_series3_throw)) crt_series3_throw();
    } else if (series(4).Checked) {
        if (!stood_in(Step::crt_series4_check)) crt_series4_check();
    } else {
        if (!stood_in(Step::panel_throw_range)) panel_throw_range(0);
    }

    // Each fit pass halves the scale, so the loop ends at scale 1 at the latest; a pass
    // that lowers nothing ends it as well.
    for (;;) {
        const std::optional<bool> answer = step_hook ? step_hook(Step::place_vertically) : std::nullopt;
        const bool fits = answer ? *answer : place_vertically(s.throw_angle, projector_throw, position_argument, drawing_scale);
        if (fits || drawing_scale <= 1) break;
        const std::int16_t scale_before = drawing_scale;
        if (!stood_in(Step::panel_throw_range_fit)) panel_throw_range(1);
        if (drawing_scale >= scale_before) break;
    }

    if (!stood_in(Step::show_projector_picture)) show_projector_picture();
    if (!stood_in(Step::apply_throw_point)) apply_throw_point();
    if (!stood_in(Step::annotate_diagram)) annotate_diagram();

    if (any_item_checked("series")) {
        if (!stood_in(Step::show_crt_dimensions)) show_crt_dimensions();
    } else if (s.projector_class == projector_fixed_panel) {
        if (!stood_in(Step::draw_placement_overlay)) draw_placement_overlay();
    }

    if (!stood_in(Step::label_rulers)) label_rulers(drawing_scale);
}

void Throw::check_model_limits()
{
    lumetra::check_model_limits(program_);
}

void Throw::panel_throw_range(std::int16_t fit)
{
    SharedState& s = program_.state;
    PanelThrowInput input;
    input.checked = checked_item().value_or(ItemRef{});
    input.screen_width = s.screen_width;
    input.screen_diagonal = s.screen_diagonal;
    input.aspect_ratio = s.aspect_ratio;
    input.input_signal = s.input_signal;
    input.sxga_choice = s.sxga_choice;
    input.drawing_scale = drawing_scale;
    input.fit = fit;
    input.near_throw = s.near_throw;
    input.far_throw = s.far_throw;
    input.projector_throw = projector_throw;
    input.projector_x = projector_x;
    // With no model checked the pass still sizes the near Image2 slots, halves on a
    // fit pass and relabels the rulers; the throws come back as they were.
    const PanelThrowResult result = lumetra::panel_throw_range(input);
    s.near_throw = result.near_throw;
    s.far_throw = result.far_throw;
    projector_throw = result.projector_throw;
    projector_x = result.projector_x;
    drawing_scale = result.drawing_scale;
    ControlArray<Image>& slots = ProjectorPictures(result.pictures);
    for (int i = 0; i <= 3; ++i) {
        const SlotUpdate& update = result.slots[static_cast<std::size_t>(i)];
        if (update.size) {
            slots(i).Width = update.size->width;
            slots(i).Height = update.size->height;
        }
        if (update.left) slots(i).Left = *update.left;
    }
    // The pass only reads what the frame shows, so once stands for every attempt.
    if (result.show_projector_info_calls > 0) show_projector_info(projector_fixed_panel);
    if (result.label_rulers) label_rulers(drawing_scale);
}

}  // namespace lumetra
