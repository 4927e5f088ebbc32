#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/item_ref.h"
#include "catalogue/model_limits.h"

namespace lumetra {

// What a double-click on txtAspect does for the checked item.
enum class AspectClickRule : std::uint8_t {
    aspect_click_toggle,  // 4:3 <-> 16:9
    aspect_click_refuse,  // 4:3-only models
    aspect_click_cycle,   // the calculator's next preset
};

struct AspectClickRow {
    ItemSpan items;
    AspectClickRule rule;
    std::string_view refusal_text;  // first line of the refusal message
};

inline constexpr std::array<AspectClickRow, 43> aspect_click_rules = [] {
    using limit_rows::single;
    constexpr auto toggle = AspectClickRule::aspect_click_toggle;
    constexpr auto refuse = AspectClickRule::aspect_click_refuse;
    constexpr auto cycle = AspectClickRule::aspect_click_cycle;
    return std::array<AspectClickRow, 43>{{
        {{"series", 3, 3}, toggle, {}},
        {{"mxr144", 0, 3}, toggle, {}},
        {{"mxrfx74ni", 0, 2}, toggle, {}},
        {{"mxrna74", 0, 2}, toggle, {}},
        {{"mxrna9", 0, 1}, toggle, {}},
        {single("mxrna5"), toggle, {}},
        {{"tgna7644", 0, 2}, toggle, {}},
        {{"mxrza74", 0, 2}, toggle, {}},
        {{"tgnuy744", 0, 3}, toggle, {}},
        {{"mxrm9444", 0, 5}, toggle, {}},
        {{"mxrm344", 0, 3}, toggle, {}},
        {{"mxra344", 0, 3}, toggle, {}},
        {{"mxrm7444", 0, 3}, toggle, {}},
        {{"mxra044", 0, 3}, toggle, {}},
        {single("mxrta74"), toggle, {}},
        {single("mxrtm74"), toggle, {}},
        {single("mxrta8"), toggle, {}},
        {single("mxrtm8"), toggle, {}},
        {single("mxrta3tm3"), toggle, {}},
        {{"mxrzm94", 0, 3}, toggle, {}},
        {{"mxrgm84", 0, 3}, toggle, {}},
        {single("mxrtm64"), toggle, {}},
        {single("mxrtm24"), toggle, {}},
        {single("mxrya9"), toggle, {}},
        {single("mxrna84"), toggle, {}},
        {single("mxrya7"), toggle, {}},
        {{"veskar", 0, 2}, toggle, {}},
        {single("mxrtm94"), toggle, {}},
        {single("mxrfx744"), toggle, {}},
        {single("mxrya5"), toggle, {}},
        {{"mxrgy744", 0, 6}, toggle, {}},
        {{"mxrzm14", 0, 2}, toggle, {}},
        {{"mxr844", 0, 3}, refuse, "MXR-F844V projectors support"},
        {{"mxra844", 0, 2}, refuse, "MXR-A844E projectors support"},
        {{"mxrf644", 0, 4}, refuse, "MXR-F644V projectors support"},
        {{"mxra644", 0, 3}, refuse, "MXR-A644E projectors support"},
        {{"series", 0, 0}, cycle, {}},
        {{"series", 1, 1}, cycle, {}},
        {{"series", 2, 2}, cycle, {}},
        {{"series", 4, 4}, cycle, {}},
        {{"mxrgy744", 7, 7}, cycle, {}},
        {{"mxrzm14", 3, 3}, cycle, {}},
        // No item checked: aspect_click_row falls back to this row.
        {{}, cycle, {}},
    }};
}();

// The row of the checked item; the last row when none is checked.
const AspectClickRow& aspect_click_row(std::optional<ItemRef> checked);

// What the double-click handler does, applied in field order:
//   1. aspect_change_pending = -1 (every rule);
//   2. message, when set: a modal box (refuse; nothing else follows);
//   3. aspect_ratio, when set, into aspect_ratio;
//   4. update_request, when set, into update_request (else it stays as it was);
//   5. press_aspect_change: the calculator's AspectChange pressed;
//   6. press_updatescrn: the calculator's updatescrn pressed.
struct AspectClickAction {
    AspectClickRule rule = AspectClickRule::aspect_click_cycle;
    std::optional<RefusalMessage> message;
    std::optional<float> aspect_ratio;
    std::optional<std::int16_t> update_request;
    bool press_aspect_change = false;
    bool press_updatescrn = false;
    friend bool operator==(const AspectClickAction&, const AspectClickAction&) = default;
};

AspectClickAction aspect_double_click(std::optional<ItemRef> checked, float aspect_ratio);

}  // namespace lumetra
