#pragma once

#include "engine/lens_tables.h"

namespace lumetra {

// The throw of the second and third CRT series from their measured lens tables.

// The record's width range: 0.8 × its smallest and largest 4:3-equivalent diagonal.
struct TableWidthLimits {
    float lowest, highest;
};
TableWidthLimits table_width_limits(const LensRecord& record);

struct TableThrow {
    float throw_inches = 0;
    float focus_angle = 0;  // degrees
    bool focus_in_range = true;
    // Lookups that fell outside their table, each one a "The data is out of range".
    bool angle_out_of_range = false;
    bool size_out_of_range = false;
    int out_of_range_lookups() const { return (angle_out_of_range ? 1 : 0) + (size_out_of_range ? 1 : 0); }
};
// The throw for a screen width and an angle A (degrees, not negative).
TableThrow crt_table_throw(const LensRecord& record, float width, float angle);

// First width guess of the typed-distance solve of series 1 or 2.
double table_first_guess_divisor(int series_item);

}  // namespace lumetra
