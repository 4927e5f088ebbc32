#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lumetra {

class Program;

// One counted table of a lens record: the last index in use and 21 slots; slots
// past the last index are zero.
struct LensTable {
    std::int16_t last = 0;
    std::array<float, 21> values{};
    float operator()(int index) const { return values.at(static_cast<std::size_t>(index)); }
};

// The measured data of one CRT series: nine constants, then eight tables.
struct LensRecord {
    float lowest_angle = 0;
    float angle_limit_low = 0;
    float angle_limit_high = 0;
    float default_angle = 0;
    float min_diagonal = 0;
    float max_diagonal = 0;
    float min_focus_angle = 0;
    float max_focus_angle = 0;
    float default_offset_angle = 0;
    LensTable angle_keys;      // throw angles, descending
    LensTable offset_angles;
    LensTable angle_factor_a;  // scales size_length_w
    LensTable angle_factor_g;  // scales size_length_u and size_factor_m
    LensTable size_keys;       // 4:3-equivalent diagonals, ascending
    LensTable size_factor_m;
    LensTable size_length_u;   // millimetres
    LensTable size_length_w;   // millimetres
};

// One per `series` item; only records 1 and 2 are ever filled.
using LensTables = std::array<LensRecord, 4>;

// The nine constants of a record, in their order.
struct LensConstants {
    float lowest_angle, angle_limit_low, angle_limit_high, default_angle, min_diagonal, max_diagonal,
        min_focus_angle, max_focus_angle, default_offset_angle;
};
// A source table and the last index to store with it.
struct TableSource {
    std::span<const float> values;
    std::int16_t last;
};

// Copies the constants and the eight tables (in record order) into lens_table(index).
// An index outside 0..3 or a source longer than 21 entries throws std::out_of_range.
void store_lens_record(LensTables& lens_table, int index, const LensConstants& constants,
                       std::span<const TableSource, 8> tables);

// A comma-separated list of numbers as 32-bit floats. A text without a comma leaves
// both outputs as they were.
void split_numbers(std::string_view text, std::vector<float>& values, std::int16_t& last);

// Fills records 1 and 2 and leaves the first record's default angle in throw_angle.
void build_lens_tables(Program& program);
LensTables built_lens_tables();

// Where a value lies in a monotone table (ascending or descending).
struct TablePlace {
    std::int16_t segment = 0;
    float fraction = 0;
    bool out_of_range = false;  // the caller shows "The data is out of range"
};
// An out-of-range value is overwritten with the table's first entry and read there.
TablePlace table_locate(float& value, const LensTable& table);
// table(segment) + (table(segment + 1) − table(segment)) × fraction.
float table_interpolate(const LensTable& table, float fraction, std::int16_t segment);

}  // namespace lumetra
