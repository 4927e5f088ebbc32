#pragma once

#include <vector>

#include "catalogue/item_ref.h"
#include "catalogue/projector_catalogue.h"

namespace lumetra::test {

// Every item of the "&Projector" menu, in menu order.
inline std::vector<ItemRef> all_menu_items()
{
    std::vector<ItemRef> items;
    for (const ProjectorItem& item : projector_catalogue()) items.push_back(item.ref);
    return items;
}

}  // namespace lumetra::test
