/*
 * Works out in twips where dimension lines, labels and arrows of the placement drawing go, from
 * plain numbers and boxes; no control is read or changed here. Several sums run in double and are
 * narrowed to float once, at the end. An arrow with no room comes back empty, and the caller then
 * has to hide its picture.
 */
#include "overlay/overlay_geometry.h"

#include "platform/basic.h"

namespace lumetra {

namespace {

float to_float(double value) { return static_cast<float>(value); }

}  // namespace

HeightDimensionX height_dimension_x(float screen_line_x, std::int32_t projector_x)
{
    const std::int64_t x = projector_x;
    // With projector_x 5000 and the screen line at 5900, 5650 < 5700, so the lines go left: 3600,
    // 3950 and 4400. With the screen line at 6000 they go right: 5700, 5350 and 5600.
    if (static_cast<double>(screen_line_x) - 250 < static_cast<double>(x + 700)) {
        const float line = to_float(static_cast<double>(x - 1400));
        return {line, to_float(static_cast<double>(line) + 350), to_float(static_cast<double>(x - 600))};
    }
    const float line = to_float(static_cast<double>(x + 700));
    return {line, to_float(static_cast<double>(line) - 350), to_float(static_cast<double>(x + 600))};
}

std::int32_t range_length(float far_throw, float near_throw)
{
    return to_int32_saturated(static_cast<double>(far_throw) - static_cast<double>(near_throw));
}

float with_hole_offset(float near_throw, double lens_to_hole)
{
    return to_float(static_cast<double>(near_throw) + lens_to_hole);
}

float far_box_left(float near_x, std::int16_t scale, std::int32_t range)
{
    // Dividing by 2.0 keeps the half of an odd scale. Scale 30 and range 21 put the box 315 + 250
    // = 565 left of near_x.
    return to_float(static_cast<double>(near_x) - (scale / 2.0 * range + 250));
}

std::optional<Box> gap_arrow(const Box& far, float near_left)
{
    const float far_right = far.left + far.width;
    const float gap = near_left - far_right;
    // Written as a negation so that a NaN gap also gives no arrow.
    if (!(gap > 0)) return std::nullopt;
    return Box{far_right, far.top, gap, far.height};
}

TwoRowArrows two_row_arrows(const Box& p0, const Box& p2, const Box& p3, float arrow_height, float vertical_width)
{
    const double r2 = static_cast<double>(p2.left) + p2.width;
    const double r0 = static_cast<double>(p0.left) + p0.width;
    const double rows_top = p2.top;
    const double rows_height = static_cast<double>(p3.top) + p3.height - rows_top;
    TwoRowArrows arrows;
    // Across the near pictures to their right edge, not only over the gap.
    const float width = to_float(static_cast<double>(p0.left) - p2.left);
    if (width > 0)
        arrows.horizontal = Box{to_float(r2), to_float(rows_top + rows_height / 2 - arrow_height / 2.0), width, arrow_height};
    const float height = to_float(rows_height);
    if (height > 0) {
        float left = to_float(r2 + (r0 - r2) / 2 - vertical_width / 2.0);
        // With r2 1000, p0 from 1400 to 2000 and a width of 300, the first left is 1350; its right
        // edge 1650 passes 1400, so the arrow is centred in the gap at 1050.
        if (left + vertical_width > p0.left) left = to_float(r2 + (p0.left - r2) / 2 - vertical_width / 2.0);
        arrows.vertical = Box{left, to_float(rows_top), vertical_width, height};
    }
    return arrows;
}

std::optional<Box> shift_arrow(const Box& upper, const Box& lower, float vertical_width)
{
    const double upper_bottom = static_cast<double>(upper.top) + upper.height;
    const float height = to_float(lower.top - upper_bottom);
    if (!(height > 0)) return std::nullopt;
    const float left = to_float(upper.left + upper.width / 2.0 - vertical_width / 2.0);
    return Box{left, to_float(upper_bottom), vertical_width, height};
}

float ceiling_label_top(float line_y1, float line_y2, float label_height, float floor)
{
    const float line_height = line_y2 - line_y1;
    if (line_height > label_height) return to_float(static_cast<double>(floor) - label_height);
    // A line from 1000 to 1200 with a label 300 high gives 1200 - 100 - 150 = 950.
    return to_float(line_y2 - static_cast<double>(line_height) / 2 - label_height / 2.0);
}

}  // namespace lumetra
