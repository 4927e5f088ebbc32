#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogue/item_ref.h"

namespace lumetra::test {

// Every selectable item of the "&Projector" menu: 22 menu arrays and 14 single items.
inline std::vector<ItemRef> all_menu_items()
{
    struct Menu {
        std::string_view name;
        std::int16_t items;  // 0: a single item
    };
    static constexpr Menu menus[] = {
        {"series", 5},   {"mxr144", 4},   {"mxr844", 4},     {"mxra844", 3},   {"mxrm344", 4},    {"mxra344", 4},
        {"mxrf644", 5},  {"mxra644", 4},  {"mxra044", 4},    {"mxrm7444", 4},  {"mxrm9444", 6},   {"mxrgy744", 8},
        {"mxrfx74ni", 3}, {"mxrzm94", 4}, {"mxrta74", 0},    {"mxrtm74", 0},   {"mxrtm94", 0},    {"mxrta8", 0},
        {"mxrtm8", 0},   {"mxrtm24", 0},  {"mxrtm64", 0},    {"mxrta3tm3", 0}, {"mxrya7", 0},     {"mxrya9", 0},
        {"mxrya5", 0},   {"mxrgm84", 4},  {"mxrza74", 3},    {"mxrzm14", 4},   {"mxrna74", 3},    {"mxrna9", 2},
        {"mxrna5", 0},   {"mxrna84", 0},  {"tgna7644", 3},   {"tgnuy744", 4},  {"veskar", 3},     {"mxrfx744", 0},
    };
    std::vector<ItemRef> items;
    for (const Menu& menu : menus) {
        if (menu.items == 0) items.push_back({menu.name, -1});
        for (std::int16_t i = 0; i < menu.items; ++i) items.push_back({menu.name, i});
    }
    return items;
}

}  // namespace lumetra::test
