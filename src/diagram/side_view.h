#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumetra {

// The side view in twips: origin top left of the installation window's client area,
// x to the right, y down.
inline constexpr float screen_x = 8280;  // the screen face; distances run left from it
inline constexpr float floor_y = 4680;
inline constexpr float fit_top_y = 960;  // smallest Top of the tested projector picture

// Items of a fixed-panel picture array.
enum PictureSlot : std::int16_t {
    slot_near_ceiling = 0,
    slot_near_floor = 1,
    slot_far_ceiling = 2,
    slot_far_floor = 3,
};

struct PictureSize {
    float width, height;
};

// One picture array of the side view: four slots of a fixed-panel family, or three
// mounting positions (top, centre, bottom) of a CRT model.
struct PictureArrayRow {
    std::string_view name;
    bool crt;
    std::array<PictureSize, 4> sizes;  // design sizes by item; a CRT array has three
};

std::span<const PictureArrayRow> projector_picture_arrays();
// The resource id of an item's drawing: "fx744_ceiling", "lm_09_top".
std::string projector_picture_id(std::string_view array, bool crt, int item);

// A label centred on a vertical line: (round(y1 + y2) \ 2) - lift, halves to even and a
// division that truncates.
float height_label_top(float y1, float y2, int lift = 115);
// The label's Top moved up so that it never reaches below the floor line.
float kept_above_floor(float top, float height, float floor);

// The captions of the ruler labels 0 to 13 for a scale in a display unit.
std::array<std::string, 14> ruler_label_captions(std::int16_t scale, std::int16_t unit);

}  // namespace lumetra
