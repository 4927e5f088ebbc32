/*
 * Supplies the side view with its table of picture sizes, picture ids, label positions and ruler
 * captions. The functions work from their arguments and constant tables alone, so they can be
 * called in any order. Throw::place_height_label feeds the result of height_label_top into
 * kept_above_floor.
 */
#include "diagram/side_view.h"

#include <cctype>
#include <cmath>

#include "app/shared_state.h"
#include "platform/basic.h"

namespace lumetra {

namespace {

// Families whose four slots share one size.
constexpr std::array<PictureSize, 4> each(float w, float h) { return {{{w, h}, {w, h}, {w, h}, {w, h}}}; }

// CRT rows fill three slots, for top, centre and bottom, and leave the fourth at zero size.
constexpr PictureArrayRow arrays[] = {
    {"Image2", false, each(330, 135)},
    {"lm_644", false, each(500, 160)},
    {"lm_a7644", false, each(540, 210)},
    {"lm_uy744", false, each(540, 210)},
    {"img344", false, each(240, 105)},
    {"lm_m9444", false, each(506, 184)},
    {"zm54", false, each(360, 105)},
    {"fx74", false, {{{335, 130}, {330, 135}, {330, 135}, {330, 135}}}},
    {"ta74", false, {{{268, 67}, {270, 60}, {270, 60}, {270, 60}}}},
    {"tam8", false, {{{176, 68}, {180, 75}, {180, 75}, {180, 75}}}},
    {"lm_gm84", false, each(499, 123)},
    {"za74", false, each(306, 95)},
    {"zm14", false, {{{245, 90}, {240, 90}, {240, 90}, {240, 90}}}},
    {"na74", false, each(270, 120)},
    {"na9_5", false, each(248, 131)},
    {"tm64", false, each(284, 99)},
    {"ya9", false, {{{240, 90}, {239, 88}, {239, 88}, {239, 88}}}},
    {"tm24", false, each(244, 78)},
    {"na84", false, each(360, 110)},
    {"ya7", false, each(239, 87)},
    {"v441", false, each(753, 206)},
    {"tm94", false, each(210, 61)},
    {"fx744", false, each(855, 255)},
    {"YA5", false, {{{360, 135}, {375, 135}, {375, 135}, {375, 135}}}},
    {"Lm_09", true, {{{780, 300}, {780, 375}, {780, 300}, {0, 0}}}},
    {"lm_L24", true, {{{735, 285}, {735, 390}, {735, 285}, {0, 0}}}},
    {"lm_r84", true, {{{525, 270}, {525, 315}, {525, 270}, {0, 0}}}},
    {"Lm_74", true, {{{480, 255}, {480, 270}, {480, 255}, {0, 0}}}},
    {"Lm_04", true, {{{825, 300}, {780, 380}, {825, 300}, {0, 0}}}},
};

// The cast to unsigned char matters because std::tolower is undefined for negative values other
// than EOF.
std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The span views a constant static table, so it never dangles.
std::span<const PictureArrayRow> projector_picture_arrays()
{
    return arrays;
}

// For a CRT array the item must be 0 to 2, since it indexes the suffixes directly: Lm_09 with item
// 1 gives lm_09_center.
std::string projector_picture_id(std::string_view array, bool crt, int item)
{
    static constexpr const char* crt_suffixes[] = {"_top", "_center", "_bottom"};
    if (crt) return lower(array) + crt_suffixes[item];
    // Ceiling slots show the projector hung from its bracket.
    return lower(array) + ((item == slot_near_ceiling || item == slot_far_ceiling) ? "_ceiling" : "_floor");
}

float height_label_top(float y1, float y2, int lift)
{
    // The halving is an integer division, so a half is dropped: 1000 and 2001 with lift 115 give
    // 1500 - 115 = 1385.
    return static_cast<float>(to_int32_saturated(static_cast<double>(y1) + static_cast<double>(y2)) / 2 - lift);
}

// A label with top 2900 and height 200 over a floor at 3000 moves up to 2800; one that just
// touches the floor stays.
float kept_above_floor(float top, float height, float floor)
{
    if (static_cast<double>(height) + static_cast<double>(top) > static_cast<double>(floor))
        return static_cast<float>(static_cast<double>(floor) - static_cast<double>(height));
    return top;
}

// Captions 1 to 6 are multiples of the large step and 8 to 13 of the small one, while 0 and 7 stay
// zero. The scale must not be zero. Scale 20 gives steps of 60 and 30 inches, so in feet the first
// six read 5, 10, 15 and so on up to 30.
std::array<std::string, 14> ruler_label_captions(std::int16_t scale, std::int16_t unit)
{
    std::array<std::int32_t, 14> inches{};
    const std::int32_t d = to_int32_checked((20.0 / scale) * 60);
    const std::int32_t h = to_int32_checked((20.0 / scale) * 30);
    for (int k = 1; k <= 6; ++k) {
        inches[static_cast<std::size_t>(k)] = k * d;
        inches[static_cast<std::size_t>(7 + k)] = k * h;
    }
    std::array<std::string, 14> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const double v = inches[i];
        if (unit == in_feet) captions[i] = format_number(v / 12, "0");
        else if (unit == in_millimetres) captions[i] = std::to_string(static_cast<long long>(std::trunc(v * 25.4)));
        else captions[i] = std::to_string(inches[i]);
    }
    return captions;
}

}  // namespace lumetra
