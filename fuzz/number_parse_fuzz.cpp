// Reading numbers from whatever the user types.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/basic.h"

namespace {

[[noreturn]] void fail() { std::abort(); }

bool plain_decimal(std::string_view text)
{
    bool point = false, digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point) point = true;
        else return false;
    }
    return digit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const double leading = lumetra::leading_number(text);
    if (std::isnan(leading) || leading < 0) fail();

    const std::optional<double> strict = lumetra::parse_number(text);
    if (strict) {
        if (!std::isfinite(*strict) || *strict < 0) fail();
        // The strict reading of a bare number agrees with the leading one, and with
        // the C library in the "C" locale this process runs in.
        if (plain_decimal(text)) {
            if (*strict != leading) fail();
            if (*strict != std::strtod(text.c_str(), nullptr)) fail();
        }
    } else if (plain_decimal(text) && std::isfinite(std::strtod(text.c_str(), nullptr))) {
        fail();  // refused a plain number that a double holds
    }

    const std::optional<double> positive = lumetra::parse_positive_number(text);
    if (positive && (!strict || *positive != *strict || !(*positive > 0))) fail();
    if (!positive && strict && *strict > 0) fail();
    return 0;
}
