/*
 * Applies the checked projector's limits to the shared state and the calculator window.
 * check_model_limits asks limit_refusal for a verdict at each stage, and apply_limit_refusal shows
 * the message, resets the refused values and presses updatescrn. The press comes last because it
 * can start a nested recalculation that reads those values. A double-click on the aspect box
 * follows a similar path: a message ends it, otherwise values are stored before buttons are
 * pressed.
 */
#include "catalogue/limits_check.h"

#include "app/program.h"
#include "calculator/screen_geometry.h"
#include "calculator/screens.h"
#include "catalogue/ratio_double_click.h"
#include "catalogue/projector_catalogue.h"
#include "installation/throw_form.h"

namespace lumetra {

namespace {

void show(Program& program, const RefusalMessage& message)
{
    Desktop& desktop = program.desktop();
    desktop.message_box(message.text, message.buttons, message.icon,
                        message.title ? std::string(*message.title) : desktop.app.title);
}

// A request in this range already makes the calculator recompute, so an aspect refusal leaves it
// in place; a value outside it, such as 0, gives way to the snap request.
bool recomputes(std::int16_t update_request)
{
    return update_request >= update_from_height && update_request <= update_aspect;
}

}  // namespace

std::optional<ItemRef> checked_projector_item(const Throw& installation)
{
    return installation.checked_item();
}

void apply_limit_refusal(Program& program, const LimitRefusal& refusal)
{
    SharedState& s = program.state;
    if (refusal.aspect_ratio_before_message) s.aspect_ratio = *refusal.aspect_ratio_before_message;
    show(program, refusal.message);
    if (refusal.screen_after_message) {
        store_screen(s, *refusal.screen_after_message);
        // A distance of 0 counts as none typed, so the nested check cannot refuse the old distance
        // again.
        s.typed_throw_distance = 0;
    }
    if (refusal.aspect_ratio_after_message) s.aspect_ratio = *refusal.aspect_ratio_after_message;
    if (refusal.update_request) s.update_request = *refusal.update_request;
    else if (refusal.snap_aspect_unless_recomputing && !recomputes(s.update_request))
        s.update_request = update_aspect_request;
    program.screens().updatescrn.press();
}

void check_model_limits(Program& program)
{
    for (LimitStage stage : limit_stages) {
        // Read afresh: the first stage's refusal may have recalculated everything.
        const SharedState& s = program.state;
        const LimitInputs inputs{s.screen_width, s.screen_diagonal, s.aspect_ratio, s.typed_throw_distance};
        if (auto refusal = limit_refusal(checked_projector_item(program.throw_form()), stage, inputs))
            apply_limit_refusal(program, *refusal);
    }
}

void aspect_box_double_click(Program& program)
{
    SharedState& s = program.state;
    const AspectClickAction action = aspect_double_click(checked_projector_item(program.throw_form()), s.aspect_ratio);
    // Set before the message test, so the flag is raised even when a message ends the click with
    // the ratio and request unchanged.
    s.aspect_change_pending = flag_true;
    if (action.message) {
        show(program, *action.message);
        return;
    }
    if (action.aspect_ratio) s.aspect_ratio = *action.aspect_ratio;
    if (action.update_request) s.update_request = *action.update_request;
    if (action.press_aspect_change) program.screens().AspectChange.press();
    if (action.press_updatescrn) program.screens().updatescrn.press();
}

}  // namespace lumetra
