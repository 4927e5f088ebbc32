#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace lumetra {

// Puts a value in place for a scope and gives the old one back on every way out.
template <typename T>
class ValueHeld {
public:
    ValueHeld(T& place, T value) : place_(place), saved_(std::exchange(place, std::move(value))) {}
    ~ValueHeld() { place_ = std::move(saved_); }
    ValueHeld(const ValueHeld&) = delete;
    ValueHeld& operator=(const ValueHeld&) = delete;

private:
    T& place_;
    T saved_;
};

// Conversions to integer types round half to even and refuse what the type
// cannot hold (nullopt), instead of wrapping.
std::optional<std::int16_t> to_int16(double value);
std::optional<std::int32_t> to_int32(double value);

// The same, for callers whose value is known to fit; throws std::overflow_error otherwise.
std::int16_t to_int16_checked(double value);
std::int32_t to_int32_checked(double value);

// Halves to even, and what 32 bits cannot hold becomes the nearest end of the range;
// NaN gives 0.
std::int32_t to_int32_saturated(double value);

// Integer arithmetic that must stay in 16 bits: nullopt on overflow.
std::optional<std::int16_t> add_int16(std::int16_t a, std::int16_t b);

// Number masks "0", "0.0", "0.00": halves round away from zero, on the value's
// decimal form as the value's own type reads: a double at 15 significant digits, a
// float as the shortest decimal that gives back the same float (at most 7 digits).
// So 2.675 shows as "2.68" either way, and 3.65f / "0.0" as "3.7", as a person
// reading the number expects. An integer argument must say which it is.
std::string format_number(double value, std::string_view mask);
std::string format_number(float value, std::string_view mask);

// A 32-bit float as the shortest plain decimal that reads back as the same float
// ("15.2", never "15.1999998"); "0" for zero of either sign.
std::string shortest_float_text(float value);

// The leading number of a text: digits with at most one decimal point, stopping at
// the first other character; 0 when the text starts with no number.
double leading_number(std::string_view text);

// A whole text read strictly as a plain decimal number (digits, at most one point,
// at least one digit, surrounding blanks allowed); nullopt for anything else.
std::optional<double> parse_number(std::string_view text);
// As parse_number, and the value must be greater than 0 and finite.
std::optional<double> parse_positive_number(std::string_view text);

// A float that also fits a 32-bit float (finite after narrowing).
bool fits_float(double value);
// A value stored into a 32-bit float; what the float cannot hold becomes infinite.
float store_float(double value);

// A text without its leading and trailing blanks.
std::string trim_blanks(std::string_view text);
// A character appended in UTF-8 (code points below 0x10000).
void append_utf8(std::string& out, char32_t c);

// Colours as the program writes them: &HBBGGRR. Values with the top bit set name a
// system colour (&H800000nn).
using Color = std::uint32_t;
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
Rgb to_rgb(Color color);

namespace colors {
inline constexpr Color black = 0x000000;
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color red = 0x0000FF;
inline constexpr Color blue = 0xFF0000;
inline constexpr Color green = 0x00FF00;
inline constexpr Color window_background = 0x80000005;
inline constexpr Color window_text = 0x80000008;
inline constexpr Color button_face = 0x8000000F;
inline constexpr Color button_text = 0x80000012;
}  // namespace colors

struct Date {
    int year = 2000, month = 1, day = 1;
    friend bool operator==(const Date&, const Date&) = default;
};
// MM-DD-YYYY
std::string format_date(Date date);

}  // namespace lumetra
