/*
 * Turns a double-click on the aspect box into a plain record of what the handler must do.
 * aspect_double_click finds the item's row in aspect_click_rules and fills in just the fields its
 * rule needs; the code here touches no control and no shared state.
 */
#include "catalogue/ratio_double_click.h"

namespace lumetra {

// An item that no row covers, such as mxrgy744 with index 8, also gets the last row.
const AspectClickRow& aspect_click_row(std::optional<ItemRef> checked)
{
    if (checked)
        for (const AspectClickRow& row : aspect_click_rules)
            if (row.items.covers(*checked)) return row;
    return aspect_click_rules.back();
}

AspectClickAction aspect_double_click(std::optional<ItemRef> checked, float aspect_ratio)
{
    const AspectClickRow& row = aspect_click_row(checked);
    AspectClickAction action;
    action.rule = row.rule;
    switch (row.rule) {
    case AspectClickRule::aspect_click_toggle:
        // A ratio outside the window becomes 4:3, whatever it was before.
        action.aspect_ratio = in_4_3_window(aspect_ratio) ? aspect_16_9 : aspect_4_3;
        action.update_request = update_aspect_request;
        action.press_updatescrn = true;
        break;
    case AspectClickRule::aspect_click_refuse:
        action.message = only_4_3_message(row.refusal_text);
        break;
    case AspectClickRule::aspect_click_cycle:
        // The calculator re-applies whatever update_request its last writer left.
        action.press_aspect_change = true;
        action.press_updatescrn = true;
        break;
    }
    return action;
}

}  // namespace lumetra
