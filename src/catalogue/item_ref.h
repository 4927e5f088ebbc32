#pragma once

#include <cstdint>
#include <string_view>

namespace lumetra {

// One item of the "&Projector" menu: the menu's name ("series", "mxr144", "mxrfx744")
// and the item's index in it, or -1 for a model menu that is a single item.
struct ItemRef {
    std::string_view menu;
    std::int16_t index = -1;
    friend constexpr bool operator==(const ItemRef&, const ItemRef&) = default;
};

}  // namespace lumetra
