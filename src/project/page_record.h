#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lumetra {

// Index into PageRecord::texts, with the installation window's text box it mirrors.
enum PageText : int {
    text_author = 0,       // Text1(8)
    text_date = 1,         // Text1(9)
    text_title = 2,        // Text1(10)
    text_width = 3,        // Text1(13)
    text_height = 4,       // Text1(16)
    text_approved_by = 5,  // Text1(17)
    text_approval_2 = 6,   // Text1(18)
    text_notes = 7,        // Text1(19)
    text_revision = 8,     // Text1(21)
};

inline constexpr std::int16_t max_pages = 99;

// One page of the project. A record never stored holds empty texts and zeros.
struct PageRecord {
    std::array<std::string, 9> texts;
    float screen_width = 0;
    float aspect_ratio = 0;
    std::int16_t model_code = 0;
    std::int16_t position_mode = 0;
    float throw_angle = 0;
    std::int16_t width_unit = 0;
    std::int16_t height_unit = 0;
    std::int16_t diagonal_unit = 0;
    std::int16_t display_unit = 0;
    std::int16_t input_signal = 0;
    std::int16_t throw_point = 0;
    std::int16_t sxga_choice = 0;
    friend bool operator==(const PageRecord&, const PageRecord&) = default;
};

}  // namespace lumetra
