#pragma once

#include <cstdint>
#include <string_view>

namespace lumetra {

// The fourth CRT series: one lens formula with a focal constant chosen by size.

struct Series3Lens {
    float focal;         // F
    std::int16_t angle;  // degrees
};
// By screen width, and, when a distance is typed, again by that distance.
Series3Lens series3_lens_for_width(float width);
Series3Lens series3_lens_for_distance(double typed_distance);

// The lens-ring and spacer note for a width, centre mounting or not.
std::string_view series3_note(float width, bool centre);

// (W × 5 / 4 × 0.23 + 1) × F × cos(angle) / 25.4, and its exact inverse.
float series3_throw(float width, Series3Lens lens);
float series3_width(float throw_inches, Series3Lens lens);

}  // namespace lumetra
