#pragma once

#include <cstdint>

namespace lumetra {

// Where the projector is mounted: the position handler's argument, the window's
// `position_mode` and a page's position.
using PositionMode = std::int16_t;
inline constexpr PositionMode position_top = 0;
inline constexpr PositionMode position_center = 1;
inline constexpr PositionMode position_bottom = 2;
inline constexpr PositionMode position_special = 3;
// A page's stored CRT special angle; only an argument, never a menu item of its own.
inline constexpr PositionMode position_stored_angle = 4;

// Which point of the projector the throw distance is measured to.
using ThrowPoint = std::int16_t;
inline constexpr ThrowPoint throw_point_lens_front = 0;
inline constexpr ThrowPoint throw_point_install_hole = 1;

// The 1-based entry of the checked model's input-signal list.
using InputSignal = std::int16_t;
inline constexpr InputSignal input_signal_none = -1;

// The answer of the 4:3/5:4 question.
using SxgaChoice = std::int16_t;
inline constexpr SxgaChoice sxga_4_3_image = 0;
inline constexpr SxgaChoice sxga_5_4_image = 1;
inline constexpr SxgaChoice sxga_cancelled = -1;

}  // namespace lumetra
