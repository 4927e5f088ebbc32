#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/item_ref.h"

namespace lumetra {

// Which picture of a fixed-panel family the dimension lines start from.
enum class ReferenceItem : std::uint8_t { item0, item1, by_position };

struct PictureReferenceRow {
    std::array<ItemSet, 4> items;
    std::string_view pictures;
    ReferenceItem left_item;       // whose Left the floor-to-projector line starts at
    ReferenceItem reference;       // whose lower edge the floor-to-ceiling line starts at
    ReferenceItem previous_height; // whose Height is added to the previous start
    float offset;                  // twips from the floor-to-projector line to the ceiling line
};
const PictureReferenceRow* picture_reference(std::optional<ItemRef> checked);
// Item 1 in the centre position, else item 0.
int reference_index(ReferenceItem item, std::int16_t position_mode);

struct ProjectorCaptions {
    std::string_view model;
    std::optional<std::string_view> lens;  // none: a CRT model leaves the lens caption
};
std::optional<ProjectorCaptions> projector_captions(std::optional<ItemRef> checked);

}  // namespace lumetra
