#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "catalogue/item_ref.h"
#include "catalogue/model_limits.h"

namespace lumetra {

// The distance from the lens front to the projector's standard installation hole.

struct HoleOffsetRow {
    std::array<ItemSpan, 3> items;  // unused spans have no menu; a row without any takes every item
    double offset;                  // inches
    // A CRT row moves the lens front left by a fixed number of twips; a fixed-panel
    // row by half the Width of item 0 of its picture array.
    int crt_shift_twips;
    std::string_view pictures;
    bool crt() const { return pictures.empty(); }
};

// The first row with a checked item; the last row takes any item.
const HoleOffsetRow& hole_offset_row(const std::function<bool(const ItemRef&)>& checked);

}  // namespace lumetra
