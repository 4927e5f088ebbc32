#pragma once

#include <cstdint>
#include <optional>

namespace lumetra {

// A picture's or an arrow's place in twips.
struct Box {
    float left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// Where the floor-to-projector and floor-to-ceiling dimensions stand: between the
// projector and the screen, or left of the projector when that would come within
// 250 twips of the screen line.
struct HeightDimensionX {
    float floor_to_projector;  // line_flr_proj.X1 and X2
    float floor_to_ceiling;    // line_flr_ceiling.X1 and X2
    float witness_end;         // lineFlr_HTD.X2
};
HeightDimensionX height_dimension_x(float screen_line_x, std::int32_t projector_x);

// The zoom range's length, whole inches with halves to even.
std::int32_t range_length(float far_throw, float near_throw);

// near_throw with the installation hole's offset, stored as a 32-bit float.
float with_hole_offset(float near_throw, double lens_to_hole);

// The far-distance box's Left: 250 twips left of half the drawn range.
float far_box_left(float near_x, std::int16_t scale, std::int32_t range);

// The horizontal arrow over the gap from the far picture's right edge to the near
// picture's left edge, with the far picture's Top and Height; none when the gap is not positive.
std::optional<Box> gap_arrow(const Box& far, float near_left);

// The arrows of a two-row range: p0 near ceiling, p2 far ceiling, p3 far floor. The
// horizontal arrow keeps its height; the vertical one keeps its width and moves into
// the gap when it would reach into the near pictures. None with a width or height not positive.
struct TwoRowArrows {
    std::optional<Box> horizontal;
    std::optional<Box> vertical;
};
TwoRowArrows two_row_arrows(const Box& p0, const Box& p2, const Box& p3, float arrow_height, float vertical_width);

// The vertical arrow of a lens-shift range, centred under the upper picture down to the
// lower picture's top; none when no height is left between them.
std::optional<Box> shift_arrow(const Box& upper, const Box& lower, float vertical_width);

// The lblflr_ceiling Top on a floor-to-ceiling line: on the floor when the line is
// taller than the label, else centred on the line.
float ceiling_label_top(float line_y1, float line_y2, float label_height, float floor);

}  // namespace lumetra
