/*
 * Limits, picture bands and tip bounds for special CRT angles sit in one constant table, and a
 * typed angle is parsed here too. parse_angle yields the value, a table row the bounds, and
 * classify_crt_angle combines the two; nothing keeps state between calls.
 */
#include "installation/crt_angles.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/basic.h"

namespace lumetra {

namespace {

// Comparing a finite angle with plus or minus infinity is always false, so the row for series 0
// opens no tip.
constexpr double never = std::numeric_limits<double>::infinity();

// series item, lowest, highest, center from (inclusive), bottom from, tip below, tip above, critical refusal
constexpr std::array<CrtAngleRule, 4> rule_table{{
    {0, -22, 22, -2, true, 11, -never, never, true},
    {1, -30, 30, -2, true, 11, -15.2, 15.2, false},
    {2, -24, 24, -2, false, 11, -17, 17, false},
    {4, -30, 30, -2, true, 11, -22, 22, false},
}};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const CrtAngleRule> crt_angle_rules() { return rule_table; }

CrtAngleResult classify_crt_angle(const CrtAngleRule& rule, double angle)
{
    CrtAngleResult result;
    // Both limits are themselves accepted: for series 0, 22 passes and 22.5 is refused. A refused
    // result keeps band 0, which then selects no picture.
    if (angle < rule.lowest || angle > rule.highest) {
        result.refused = true;
        return result;
    }
    // At exactly -2, series 0 goes on to band 1, while series 2 takes band 0.
    const bool below_center = rule.center_from_inclusive ? angle < rule.center_from : angle <= rule.center_from;
    if (below_center) result.band = 0;
    else if (angle >= rule.bottom_from) result.band = 2;
    else result.band = 1;
    result.opens_tip = angle < rule.tip_below || angle > rule.tip_above;
    return result;
}

std::optional<float> parse_angle(std::string_view text)
{
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    // The sign is removed by hand because from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.empty() || !(is_digit(text.front()) || text.front() == '.')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Parsing must consume the whole text, so "12.5x" is rejected although 12.5 was read.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (negative) value = -value;
    if (!std::isfinite(value) || !fits_float(value)) return std::nullopt;
    return static_cast<float>(value);
}

}  // namespace lumetra
