#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/projector_catalogue.h"
#include "engine/lens_tables.h"
#include "project/page_record.h"

namespace lumetra {

// Flags are 16-bit: -1 true, 0 false; any non-zero value reads as true.
using Flag = std::int16_t;
inline constexpr Flag flag_true = -1;
inline constexpr Flag flag_false = 0;
constexpr Flag to_flag(bool value) { return value ? flag_true : flag_false; }

enum UnitIndex : std::int16_t { in_inches = 0, in_feet = 1, in_millimetres = 2 };

enum UpdateRequest : std::int16_t {
    update_none = 0,
    update_from_height = 1,
    update_from_width = 2,
    update_from_diagonal = 3,
    update_units = 4,
    update_aspect = 5,
};

enum AspectPreset : std::int16_t {
    aspect_1_33 = 0,
    aspect_1_66 = 1,
    aspect_1_78 = 2,
    aspect_1_85 = 3,
    aspect_2_00 = 4,
    aspect_2_35 = 5,
    aspect_custom = 6,
};

// The process-wide state the windows share. Everything starts at zero, as before
// start-up writes it.
struct SharedState {
    // The screen being planned.
    float screen_height = 0;
    float screen_width = 0;
    std::int16_t screen_diagonal = 0;
    float aspect_ratio = 0;

    std::int16_t display_unit = in_inches;
    std::int16_t height_unit = in_inches;
    std::int16_t width_unit = in_inches;
    std::int16_t diagonal_unit = in_inches;

    std::int16_t update_request = update_none;
    Flag tooltips_on = flag_false;
    Flag expert_mode = flag_false;
    Flag loading_page = flag_false;
    Flag aspect_change_pending = flag_false;

    std::int16_t projector_class = 0;
    std::int16_t input_signal = 0;
    std::int16_t sxga_choice = 0;

    // Held as numbers of whatever precision their writer stored.
    double typed_throw_distance = 0;
    double throw_angle = 0;
    float near_throw = 0;
    float far_throw = 0;
    double deg_to_rad = 0;
    std::array<std::int32_t, 4> ring_settings{};
    float crt_key = 0;
    LensTables lens_table{};
    std::int32_t screen_center_y = 0;  // twips, the side view's screen centre

    // The project.
    std::vector<PageRecord> pages;
    std::int16_t page_count = 0;
    std::int16_t current_page = 0;
    std::string project_trailer;

    std::int16_t screens_shown = 0;
    std::int16_t widest_tip_shown = 0;
};

}  // namespace lumetra
