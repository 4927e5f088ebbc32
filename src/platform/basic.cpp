/*
 * Converts between numbers and text, narrows values to smaller types, and turns colours, dates and
 * characters into the forms the program shows. Integer conversions share round_to, and their
 * wrappers differ only in how they answer a value that does not fit. Both format_number overloads
 * first write the value as decimal digits and then let apply_mask round those digits, so a binary
 * remainder does not decide a half. Parsing goes through read_decimal, which does not depend on
 * the locale.
 */
#include "platform/basic.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace lumetra {

std::string shortest_float_text(float value)
{
    // Tested first because negative zero would otherwise be written with its sign.
    if (value == 0) return "0";
    if (!std::isfinite(value)) return {};
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back as the same float.
    // Fixed notation of a float needs fewer than 64 characters, even at the ends of its range.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer, end) : std::string{};
}

namespace {

template <typename Int>
std::optional<Int> round_to(double value)
{
    if (!std::isfinite(value)) return std::nullopt;
    // Halves to even, whatever rounding mode the process is in.
    double r = std::floor(value);
    const double diff = value - r;
    // 2.5 has floor 2, which is even, and stays 2; 3.5 goes up to 4. For -2.5 the floor is -3,
    // which is odd, so the result is -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
        r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    // Reached only for values in range; casting a double outside it would be undefined behaviour.
    return static_cast<Int>(r);
}

// Removes spaces and tabs. The result is a view into the caller's text and lives no longer than
// that text.
std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point, read the same in every locale (strtod follows
// LC_NUMERIC, which the front end sets from the user's environment). Too large for
// a double reads as infinity, too small as 0.
double read_decimal(std::string_view digits)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // from_chars reports too large and too small with the same error and leaves value untouched. A
    // digit other than 0 before the point means the number is at least 1, so it can only have been
    // too large.
    if (error == std::errc::result_out_of_range) {
        const auto whole = digits.substr(0, digits.find('.'));
        const bool at_least_one = whole.find_first_not_of('0') != std::string_view::npos;
        return at_least_one ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// count copies of c, then text (appending, which keeps GCC 12's -Wrestrict quiet).
std::string prefixed(const std::string& text, std::size_t count, char c)
{
    std::string out;
    out.reserve(count + text.size());
    out.append(count, c);
    out.append(text);
    return out;
}

// Counts the characters after the point: "0.00" gives 2, "0" gives 0.
int mask_decimals(std::string_view mask)
{
    const auto point = mask.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

// Digits from the first to the last that is not 0, in a plain decimal text.
std::size_t significant_digits(std::string_view decimal)
{
    std::string digits;
    for (char c : decimal)
        if (is_digit(c)) digits += c;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // "0.0365" gives 3 and "1200" gives 2, as zeros at either end do not count.
    return digits.find_last_not_of('0') - first + 1;
}

std::string non_finite_text(double value) { return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf"); }

// A decimal text, plain ("0.0365") or scientific ("3.65e-02"), through a mask with
// `decimals` places, halves away from zero on the decimal digits themselves.
std::string apply_mask(std::string_view decimal, bool negative, int decimals)
{
    std::string mantissa;
    std::size_t point = std::string_view::npos, p = 0;
    for (; p < decimal.size() && decimal[p] != 'e'; ++p) {
        // The point is remembered as an index into mantissa, which holds digits only.
        if (decimal[p] == '.') point = mantissa.size();
        else if (is_digit(decimal[p])) mantissa += decimal[p];
    }
    if (point == std::string_view::npos) point = mantissa.size();
    int exponent = 0;
    // Steps over the 'e'; for a plain text p then lies past the end and the exponent stays 0. The
    // plus sign is skipped because from_chars does not accept one.
    if (++p < decimal.size() && decimal[p] == '+') ++p;
    if (p < decimal.size()) std::from_chars(decimal.data() + p, decimal.data() + decimal.size(), exponent);
    // The weight of the first digit, once leading zeros are gone.
    const std::size_t first_digit = mantissa.find_first_not_of('0');
    if (first_digit == std::string::npos) {
        mantissa = "0";
        exponent = 0;
    } else {
        // For "0.0365" the digits are 00365, the point index 1 and the first digit at 2, so the
        // exponent is -2 and the mantissa 365, the same as for "3.65e-02".
        exponent += static_cast<int>(point) - 1 - static_cast<int>(first_digit);
        mantissa.erase(0, first_digit);
    }

    // mantissa[i] is the digit of weight 10^(exponent - i).
    // Build the integer of value * 10^decimals, then round on the next digit.
    const int keep = exponent + 1 + decimals;  // digits kept before rounding
    std::string kept;
    int next_digit = 0;
    if (keep > 0) {
        for (int i = 0; i < keep; ++i) kept += i < static_cast<int>(mantissa.size()) ? mantissa[i] : '0';
        if (keep < static_cast<int>(mantissa.size())) next_digit = mantissa[keep] - '0';
    } else if (keep == 0) {
        // The first digit lies just behind the last place shown: 0.06 with one decimal keeps
        // nothing, but its 6 rounds up to 0.1. With a negative keep the value is under a tenth of
        // that place and gives zero.
        next_digit = mantissa[0] - '0';
    }
    if (kept.empty()) kept.push_back('0');
    if (next_digit >= 5) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        // The carry stops at the first digit that is not 9. If all are 9, a new 1 goes in front:
        // 9.96 with one decimal turns "99" into "100", shown as "10.0".
        if (i >= 0) ++kept[i];
        else kept = prefixed(kept, 1, '1');
    }
    // Guarantees at least one digit before the point, which the subtraction for whole_digits
    // relies on.
    if (static_cast<int>(kept.size()) < decimals + 1) kept = prefixed(kept, decimals + 1 - kept.size(), '0');
    const bool all_zero = kept.find_first_not_of('0') == std::string::npos;
    const std::size_t whole_digits = kept.size() - static_cast<std::size_t>(decimals);
    std::size_t first = kept.find_first_not_of('0');
    // Leading zeros are dropped, but the last whole digit stays even if it is 0.
    if (first == std::string::npos || first >= whole_digits) first = whole_digits - 1;
    // A negative value that rounds to zero loses its sign: -0.04 with one decimal shows as "0.0".
    std::string out = negative && !all_zero ? "-" : "";
    out.append(kept, first, whole_digits - first);
    if (decimals > 0) {
        out += '.';
        out.append(kept, whole_digits, static_cast<std::size_t>(decimals));
    }
    return out;
}

}  // namespace

std::optional<std::int16_t> to_int16(double value) { return round_to<std::int16_t>(value); }
std::optional<std::int32_t> to_int32(double value) { return round_to<std::int32_t>(value); }

std::int16_t to_int16_checked(double value)
{
    if (auto v = to_int16(value)) return *v;
    throw std::overflow_error("value does not fit a 16-bit integer");
}

std::int32_t to_int32_checked(double value)
{
    if (auto v = to_int32(value)) return *v;
    throw std::overflow_error("value does not fit a 32-bit integer");
}

std::int32_t to_int32_saturated(double value)
{
    if (std::isnan(value)) return 0;
    // NaN is already handled, so an empty result means infinity or a value out of range, and the
    // sign picks the end.
    return to_int32(value).value_or(value < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max());
}

std::optional<std::int16_t> add_int16(std::int16_t a, std::int16_t b)
{
    // Added as int, where two 16-bit values cannot overflow, and checked before narrowing.
    const int sum = int{a} + int{b};
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(sum);
}

std::string format_number(double value, std::string_view mask)
{
    if (!std::isfinite(value)) return non_finite_text(value);
    // 15 significant digits, as the value reads in decimal.
    char buf[64];
    // 14 places after the first digit make 15 significant ones. 1.005 is stored slightly below
    // that, but reads 1.00500000000000 here and shows as "1.01" with two decimals.
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14).ptr;
    return apply_mask(std::string_view(buf, static_cast<std::size_t>(end - buf)), value < 0, mask_decimals(mask));
}

std::string format_number(float value, std::string_view mask)
{
    if (!std::isfinite(value)) return non_finite_text(value);
    // The shortest decimal that reads back as the same float, at most 7 significant
    // digits (a float holds no more): 43.8f / 12 reads as 3.650000, not 3.6499999.
    const float magnitude = std::fabs(value);
    std::string reading = shortest_float_text(magnitude);
    // Some floats need 8 or 9 digits to read back exactly. Those are written again with 7:
    // 16777216 becomes 1.677722e+07 and shows as "16777220" under mask "0".
    if (significant_digits(reading) > 7) {
        char buf[64];
        const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 6).ptr;
        reading.assign(buf, end);
    }
    return apply_mask(reading, value < 0, mask_decimals(mask));
}

// Reads "12.5.3" as 12.5 and "12 ft" as 12. A leading blank or sign stops it at once and gives 0.
double leading_number(std::string_view text)
{
    std::string digits;
    bool point = false;
    for (char c : text) {
        if (is_digit(c)) digits += c;
        else if (c == '.' && !point) { point = true; digits += c; }
        else break;
    }
    // A lone point is no number, so it is answered here and not passed on to read_decimal.
    if (digits.empty() || digits == ".") return 0.0;
    return read_decimal(digits);
}

std::optional<double> parse_number(std::string_view text)
{
    text = trim(text);
    bool point = false, digit = false;
    for (char c : text) {
        if (is_digit(c)) digit = true;
        else if (c == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (!digit) return std::nullopt;
    const double value = read_decimal(text);
    // A digit string too large for a double arrives as infinity and is refused here.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> parse_positive_number(std::string_view text)
{
    auto value = parse_number(text);
    if (!value || !(*value > 0.0)) return std::nullopt;
    return value;
}

bool fits_float(double value)
{
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

float store_float(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Compared before the cast, because converting a finite double beyond the float's range is
    // undefined behaviour. NaN fails both comparisons and stays NaN.
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// Removes spaces only; tabs stay, unlike in trim.
std::string trim_blanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes carry 5 and 6 bits: U+00B0 becomes C2 B0.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Rgb to_rgb(Color color)
{
    // With the top bit set only the low byte selects the colour, and an unlisted index falls back
    // to the button face grey.
    if (color & 0x80000000u) {
        switch (color & 0xFF) {
        case 0x05: return {255, 255, 255};  // window background
        case 0x08: return {0, 0, 0};        // window text
        case 0x0F: return {192, 192, 192};  // button face
        case 0x12: return {0, 0, 0};        // button text
        case 0x10: return {128, 128, 128};  // button shadow
        case 0x14: return {255, 255, 255};  // button highlight
        case 0x0D: return {0, 0, 128};      // highlight
        case 0x0E: return {255, 255, 255};  // highlight text
        default: return {192, 192, 192};
        }
    }
    // Red sits in the lowest byte, so 0x0000FF gives {255, 0, 0}. Bits 24 to 30 are ignored.
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

std::string format_date(Date date)
{
    char buf[32];
    // Pads with zeros, so 5 March 2024 gives "03-05-2024"; the fields are not checked for a valid
    // date.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", date.month, date.day, date.year);
    return buf;
}

}  // namespace lumetra
