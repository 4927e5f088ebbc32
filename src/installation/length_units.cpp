#include "installation/length_units.h"

#include "app/shared_state.h"
#include "platform/basic.h"

namespace lumetra {

std::string format_length(float inches, std::int16_t unit)
{
    switch (unit) {
    case in_inches:
        // Wider than 16 bits, so a long throw still shows instead of failing.
        if (auto whole = to_int32(inches)) return std::to_string(*whole);
        return {};
    // A float length in feet stays a float, read at its own precision.
    case in_feet: return format_number(inches / 12.0f, "0.0");
    case in_millimetres: return format_number(static_cast<double>(inches) * 25.4, "0");
    default: return {};
    }
}

double to_inches(double value, std::int16_t unit)
{
    switch (unit) {
    case in_inches: return value;
    case in_feet: return 12 * value;
    case in_millimetres: return value / 25.4;
    default: return 0;
    }
}

}  // namespace lumetra
