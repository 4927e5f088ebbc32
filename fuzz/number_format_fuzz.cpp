// Writing numbers through the masks, and the conversions to integers.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/basic.h"

namespace {

[[noreturn]] void fail() { std::abort(); }

// "-"? digits, then exactly `decimals` digits after a point when decimals > 0.
bool well_formed(const std::string& text, std::size_t decimals)
{
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t whole = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == whole) return false;
    if (decimals == 0) return i == text.size();
    if (i >= text.size() || text[i] != '.') return false;
    const std::size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size() && i - fraction == decimals;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    static const char* const masks[] = {"0", "0.0", "0.00"};
    const std::size_t decimals = data[sizeof(double)] % 3;

    const std::string text = lumetra::format_number(value, masks[decimals]);
    if (std::isfinite(value)) {
        if (!well_formed(text, decimals)) fail();
        // Reads back within half a unit of the last digit (and the 15 digits kept).
        const double back = std::strtod(text.c_str(), nullptr);
        const double unit = std::pow(10.0, -static_cast<double>(decimals));
        if (std::isinf(back)) {
            if (std::fabs(value) < 1.7976931348623e308) fail();  // only the 15 digits of DBL_MAX round past it
        } else if (std::fabs(back - value) > unit / 2 + std::fabs(value) * 1e-14) {
            fail();
        }
    }

    float narrow;
    std::memcpy(&narrow, data, sizeof narrow);
    const std::string shortest = lumetra::shortest_float_text(narrow);
    if (std::isfinite(narrow) && std::strtof(shortest.c_str(), nullptr) != narrow) fail();

    if (const auto whole = lumetra::to_int16(value); whole && std::fabs(*whole - value) > 0.5) fail();
    if (const auto whole = lumetra::to_int32(value); whole && std::fabs(*whole - value) > 0.5) fail();
    return 0;
}
