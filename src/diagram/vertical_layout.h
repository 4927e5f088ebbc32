#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "catalogue/item_ref.h"

namespace lumetra {

class Throw;

// Where a CRT model's picture stands in each position: K in inches, caps and lens
// offsets in twips (they do not follow the scale).
struct CrtPictureRow {
    std::int16_t series;
    std::string_view pictures;
    double top_k, top_lens;
    double centre_k, centre_lens;
    double bottom_k, bottom_cap, bottom_lens;
};
const CrtPictureRow& crt_picture_row(int series);
// The first checked CRT model in the order the side view tests them (0, 4, 1, 2, 3);
// -1 for none.
int checked_crt_series(const Throw& w);

// What the fixed-panel offsets depend on.
struct OffsetInput {
    std::int16_t screen_diagonal = 0;
    float screen_height = 0;
    float aspect_ratio = 0;
    std::int16_t input_signal = -1;
    std::int16_t sxga_choice = 0;
};

// The model's vertical offset in inches; the last row takes every item not named.
float vertical_offset(std::optional<ItemRef> checked, const OffsetInput& input);
// Items whose screen the offset raises in every position.
bool raises_screen(std::optional<ItemRef> checked);

enum class VerticalRule : std::uint8_t {
    from_centre,
    from_screen_top,
    screen_centred,
    at_centre_height,
    by_diagonal_uy744,
    by_diagonal_m9444,
};

struct VerticalPlacement {
    std::string_view pictures;
    VerticalRule rule;
    double centre_height = 0;  // a of at_centre_height, inches
};
// The family and rule of the checked item; position is the argument of the layout.
VerticalPlacement vertical_placement(std::optional<ItemRef> checked, std::int16_t position);

}  // namespace lumetra
