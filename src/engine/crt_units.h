#pragma once

namespace lumetra {

// Degrees to radians as the CRT computations convert every angle.
inline constexpr double deg_to_rad = 3.141592654 / 180;
inline constexpr double mm_per_inch = 25.4;

}  // namespace lumetra
