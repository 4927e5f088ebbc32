#pragma once

#include <cstdint>
#include <string>

namespace lumetra {

// A length in inches as the installation window shows it in a UnitIndex: whole
// inches (halves to even), feet through "0.0", millimetres through "0"; empty for
// any other unit, and for an inch value no integer can hold.
std::string format_length(float inches, std::int16_t unit);

// A value typed in a UnitIndex, in inches; 0 for any other unit.
double to_inches(double value, std::int16_t unit);

}  // namespace lumetra
