#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lumetra {

// How a CRT model takes a special angle A (degrees off the centre axis, negative
// above the screen centre): refused outside [lowest, highest]; otherwise band 0
// (top picture) below center_from, band 2 (bottom picture) from bottom_from, band 1
// between; the tip window opens for A < tip_below or A > tip_above.
struct CrtAngleRule {
    std::int16_t series_item;
    double lowest, highest;
    double center_from;
    bool center_from_inclusive;  // false: A == center_from still takes band 0
    double bottom_from;
    double tip_below, tip_above;
    bool critical_refusal;  // the critical "Input Error" box, else a plain one
};

// In the order the checked `series` item is looked up; item 3 takes any angle.
std::span<const CrtAngleRule> crt_angle_rules();

struct CrtAngleResult {
    bool refused = false;
    std::int16_t band = 0;
    bool opens_tip = false;
};
// The angle is compared in double, so a 32-bit 15.2 lies just below the bound 15.2.
CrtAngleResult classify_crt_angle(const CrtAngleRule& rule, double angle);

// A typed angle: blanks around an optional sign, digits with at most one point and
// an optional exponent. nullopt for anything else and for a value that is not a
// finite 32-bit float.
std::optional<float> parse_angle(std::string_view text);

}  // namespace lumetra
