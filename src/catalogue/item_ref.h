#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace lumetra {

// One item of the "&Projector" menu: the menu's name ("series", "mxr144", "mxrfx744")
// and the item's index in it, or -1 for a model menu that is a single item.
struct ItemRef {
    std::string_view menu;
    std::int16_t index = -1;
    friend constexpr bool operator==(const ItemRef&, const ItemRef&) = default;
};

// Lens indexes of a menu as bits, for ItemSet.
constexpr std::uint32_t lens_set(std::initializer_list<int> indexes)
{
    std::uint32_t bits = 0;
    for (int i : indexes) bits |= 1u << i;
    return bits;
}
constexpr std::uint32_t lens_range(int first, int last)
{
    std::uint32_t bits = 0;
    for (int i = first; i <= last; ++i) bits |= 1u << i;
    return bits;
}
inline constexpr std::uint32_t every_lens = ~0u;

// Some items of one model menu, as the program's tables name them ("`mxrf644` items
// 0, 1, 3, 4"); a single-item menu is matched as a whole.
struct ItemSet {
    std::string_view menu;
    std::uint32_t lens_bits = every_lens;
    constexpr bool contains(ItemRef item) const
    {
        return !menu.empty() && item.menu == menu &&
               (item.index < 0 || (item.index < 32 && ((lens_bits >> item.index) & 1u) != 0));
    }
};

// Whether one of the sets holds the item; no item is in none.
constexpr bool in_sets(std::span<const ItemSet> sets, std::optional<ItemRef> item)
{
    if (!item) return false;
    for (const ItemSet& set : sets)
        if (set.contains(*item)) return true;
    return false;
}

}  // namespace lumetra
