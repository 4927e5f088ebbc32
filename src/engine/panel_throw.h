#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/item_ref.h"
#include "diagram/side_view.h"
#include "engine/throw_groups.h"

namespace lumetra {

// What the fixed-panel throw pass reads.
struct PanelThrowInput {
    ItemRef checked;                   // the first checked item of the "&Projector" menu
    float screen_width = 0;            // inches
    std::int16_t screen_diagonal = 0;  // whole inches
    float aspect_ratio = 0;
    std::int16_t input_signal = -1;
    std::int16_t sxga_choice = 0;
    std::int16_t drawing_scale = 20;
    std::int16_t fit = 0;              // 1: a fit pass; anything else: a first pass
    // What the last computation left; returned unchanged where the pass does not write them.
    float near_throw = 0;
    float far_throw = 0;
    float projector_throw = 0;
    std::int32_t projector_x = 0;
};

struct SlotSize {
    float width = 0;   // twips
    float height = 0;  // twips
    friend bool operator==(const SlotSize&, const SlotSize&) = default;
};

// What the pass writes into one picture of the array; empty fields stay as they are.
struct SlotUpdate {
    std::optional<SlotSize> size;
    std::optional<float> left;  // twips
};

enum class PanelPath : std::uint8_t { none, zoom, fixed_loop, fixed_zoom_in };

struct PanelThrowResult {
    const ThrowRangeGroup* group = nullptr;  // nullptr: no fixed-panel item is checked
    std::string_view pictures;               // the ProjectorPictures array the slots belong to
    PanelPath path = PanelPath::none;
    float near_throw = 0;
    float far_throw = 0;
    float projector_throw = 0;
    std::int32_t projector_x = 0;
    std::int16_t drawing_scale = 1;
    std::array<SlotUpdate, 4> slots{};  // by PictureSlot
    // show_projector_info(projector_fixed_panel) runs once per attempt in groups 3 and 6.
    std::int16_t show_projector_info_calls = 0;
    bool label_rulers = true;  // every call ends with label_rulers(drawing_scale)
    std::vector<std::int16_t> attempt_scales;  // the scale of every attempt, in order
};

// The fixed-panel throw pass: throws, horizontal scale and horizontal picture
// placement for the checked model and lens.
PanelThrowResult panel_throw_range(const PanelThrowInput& input);

// Scale rules, each rounded half to even and never below 1.
std::int16_t fit_halved_scale(std::int16_t scale);   // fit pass: s / 2
std::int16_t left_limit_scale(std::int16_t scale);   // s / 1.5; 1 stays 1
std::int16_t zoom_in_scale(std::int16_t scale);      // s × 1.5, at most the largest int16

// round(8280 − s × throw), s as a 32-bit float; saturates at the int32 range.
std::int32_t throw_x(std::int16_t scale, float throw_inches);

// s / 20 × the size at scale 20.
SlotSize scaled_picture_size(std::int16_t scale, PictureSize20 size);

// x − Width of slot 0 − gap.
float slot_left(std::int32_t x, float slot0_width, double gap);

}  // namespace lumetra
