/*
 * Holds the measured data of two lens series and supplies the lookup that reads it. Building
 * copies the constants and source arrays into fixed-size records, with the size keys first parsed
 * from text. A lookup then has two steps: table_locate finds a segment and fraction in a key
 * table, and table_interpolate applies that place to a table running parallel to it. The tables
 * are tied together by index alone, so an entry added to or removed from one must be matched in
 * its partners.
 */
#include "engine/lens_tables.h"

#include <charconv>
#include <stdexcept>

#include "app/program.h"

namespace lumetra {

namespace {

// Record 1: the second CRT series.
constexpr LensConstants record1_constants{-2, 17, 30, 15.2f, 60, 300, -2.5f, 0.5f, 12.6f};
// The keys descend, and the three angle tables below are read at the same index. At 15.206 both
// factors are 1, so the size tables apply there unscaled.
constexpr float record1_angle_keys[] = {30, 25, 20, 15.206f, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2};
constexpr float record1_offset_angles[] = {27.388f, 22.39f, 17.39f, 12.6f,   11.601f, 10.77f,  9.93f,
                                           9.101f,  8.274f, 7.437f, 6.619f,  5.79f,   4.966f,  3.986f,
                                           2.985f,  1.986f, 0.986f, -0.015f, -1.017f, -2.017f, -3.017f};
constexpr float record1_angle_factor_a[] = {1.19039f, 1.1149f, 1.0518f, 1,      0.916f, 0.848f, 0.784f,
                                            0.717f,   0.649f,  0.586f,  0.517f, 0.451f, 0.385f, 0.377f,
                                            0.377f,   0.379f,  0.38f,   0.38f,  0.385f, 0.387f, 0.388f};
constexpr float record1_angle_factor_g[] = {1.06588f, 1.0454f, 1.02294f, 1,       1,       1,       1,
                                            1,        1,       1,        1,       1,       1,       1,
                                            1.0008f,  1.0067f, 1.0117f,  1.0167f, 1.0225f, 1.0267f, 1.0296f};
constexpr std::string_view record1_size_keys = "60,70,90,100,120,150,180,200,250,300";
constexpr float record1_size_factor_m[] = {11.75f, 13.65f, 17.5f,  19.42f, 23.25f, 29.04f,
                                           34.82f, 38.65f, 48.28f, 57.96f, 67.62f};
constexpr float record1_size_length_u[] = {1708.7f, 1968.1f, 2493.7f, 2755.8f, 3278.7f, 4070.3f,
                                           4860.5f, 5384.1f, 6700.7f, 8024.1f, 9344.7f};
constexpr float record1_size_length_w[] = {77.3f,   90.17f,  115.9f, 128.77f, 154.5f, 192.92f,
                                           231.33f, 257.6f,  321.69f, 385,    449.5f};

// Record 2: the third CRT series.
constexpr LensConstants record2_constants{-2, 17, 24, 13.5f, 60, 250, -1.3f, 0.7f, 12.5f};
// Nineteen keys, hence the last index 18 given when the record is stored; the neutral entry with
// both factors 1 is 13.54.
constexpr float record2_angle_keys[] = {24, 20, 15, 13.54f, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -2};
constexpr float record2_offset_angles[] = {22.96f, 18.9601f, 13.963f, 12.5f,   10.963f, 9.963f,  8.964f,
                                           7.962f, 6.963f,   5.965f,  4.963f,  3.965f,  2.963f,  1.962f,
                                           0.963f, -0.038f,  -1.036f, -2.036f, -3.037f};
constexpr float record2_angle_factor_a[] = {1.11437f, 1.06554f, 1.01173f, 1,      0.993f, 0.989f, 0.985f,
                                            0.984f,   0.98f,    0.977f,   0.977f, 0.973f, 0.973f, 0.973f,
                                            0.972f,   0.972f,   0.977f,   0.982f, 0.988f};
constexpr float record2_angle_factor_g[] = {1.04538f, 1.02868f, 1.00653f, 1, 1, 1, 1, 1, 1, 1,
                                            1,        1,        1,        1, 1, 1, 1.00689f, 1.01162f, 1.01635f};
constexpr std::string_view record2_size_keys = "60,70,80,100,120,150,180,200,250";
constexpr float record2_size_factor_m[] = {13.17f, 15.29f, 17.44f, 21.71f, 25.97f, 32.55f, 39.1f, 43.5f, 54.4f};
constexpr float record2_size_length_u[] = {1948, 2231.4f, 2518.8f, 3089.6f, 3657.9f, 4531.8f, 5401.7f, 5986.1f, 7433.7f};
constexpr float record2_size_length_w[] = {34.49f, 40, 45.72f, 56.92f, 68.17f, 85.39f, 102.39f, 112.76f, 142.42f};

// Text that does not start with a number gives 0. from_chars skips no leading blanks, so a space
// after a comma in a list would turn that entry into 0.
float to_float(std::string_view text)
{
    // The lists are the program's own constants: plain decimals, read the same in
    // every locale (strtof would follow LC_NUMERIC).
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void store_table(LensTable& target, const TableSource& source)
{
    // Tested before the target is touched, so a source that is too long leaves this table as it
    // was.
    if (source.values.size() > target.values.size()) throw std::out_of_range("lens table longer than 21 entries");
    // Clearing first keeps entries of a longer earlier table from surviving behind a shorter one.
    target.values = {};
    for (std::size_t i = 0; i < source.values.size(); ++i) target.values[i] = source.values[i];
    target.last = source.last;
}

// d × a rounded to a 32-bit float, as the range test compares it.
float directed(int direction, float a) { return static_cast<float>(direction * static_cast<double>(a)); }

}  // namespace

void store_lens_record(LensTables& lens_table, int index, const LensConstants& c, std::span<const TableSource, 8> tables)
{
    // A negative index becomes a huge unsigned value in the cast, so at() rejects it as well.
    LensRecord& r = lens_table.at(static_cast<std::size_t>(index));
    r.lowest_angle = c.lowest_angle;
    r.angle_limit_low = c.angle_limit_low;
    r.angle_limit_high = c.angle_limit_high;
    r.default_angle = c.default_angle;
    r.min_diagonal = c.min_diagonal;
    r.max_diagonal = c.max_diagonal;
    r.min_focus_angle = c.min_focus_angle;
    r.max_focus_angle = c.max_focus_angle;
    r.default_offset_angle = c.default_offset_angle;
    // Position is the sole link between a source and its field: this order must match the order of
    // the TableSource arrays in built_lens_tables.
    LensTable* targets[] = {&r.angle_keys, &r.offset_angles, &r.angle_factor_a, &r.angle_factor_g,
                            &r.size_keys,  &r.size_factor_m, &r.size_length_u,  &r.size_length_w};
    // A throw partway leaves the constants and the earlier tables already stored.
    for (std::size_t i = 0; i < tables.size(); ++i) store_table(*targets[i], tables[i]);
}

void split_numbers(std::string_view text, std::vector<float>& values, std::int16_t& last)
{
    std::size_t start = 0;
    std::size_t i = 0;
    for (std::size_t comma = text.find(',', start); comma != std::string_view::npos; comma = text.find(',', start)) {
        // Resizing on each step also cuts off numbers left from an earlier, longer list.
        values.resize(i + 1);
        values[i] = to_float(text.substr(start, comma - start));
        start = comma + 1;
        ++i;
    }
    // start moves past 0 as soon as one comma is found, so 0 here means there was none.
    if (start == 0) return;
    // The number after the last comma has no comma of its own: "60,70,90" stores 60 and 70 in the
    // loop and 90 here, with last = 2.
    values.resize(i + 1);
    values[i] = to_float(text.substr(start));
    last = static_cast<std::int16_t>(i);
}

LensTables built_lens_tables()
{
    // Records 0 and 3 keep their zero defaults.
    LensTables lens_table{};
    std::vector<float> keys;
    std::int16_t keys_last = 0;

    split_numbers(record1_size_keys, keys, keys_last);
    const TableSource record1[] = {
        {record1_angle_keys, 20},     {record1_offset_angles, 20}, {record1_angle_factor_a, 20},
        {record1_angle_factor_g, 20}, {keys, keys_last},           {record1_size_factor_m, 10},
        {record1_size_length_u, 11},  {record1_size_length_w, 10},
    };
    store_lens_record(lens_table, 1, record1_constants, record1);

    // The sources hold spans into keys, not copies, so the first record has to be stored before
    // this vector is reused.
    keys.clear();
    split_numbers(record2_size_keys, keys, keys_last);
    const TableSource record2[] = {
        {record2_angle_keys, 18},     {record2_offset_angles, 18}, {record2_angle_factor_a, 18},
        {record2_angle_factor_g, 18}, {keys, 8},                   {record2_size_factor_m, 8},
        {record2_size_length_u, 8},   {record2_size_length_w, 8},
    };
    store_lens_record(lens_table, 2, record2_constants, record2);
    return lens_table;
}

void build_lens_tables(Program& program)
{
    program.state.lens_table = built_lens_tables();
    // Reads the record just assigned, so the tables must be in place first.
    program.state.throw_angle = program.state.lens_table[1].default_angle;
}

TablePlace table_locate(float& value, const LensTable& table)
{
    TablePlace place;
    const int last = table.last;
    // The first two entries decide the direction. Multiplying by −1 lets one set of ascending
    // comparisons serve a descending table too.
    const int d = table(0) >= table(1) ? -1 : 1;
    if (directed(d, table(0)) > directed(d, value) || directed(d, value) > directed(d, table(last))) {
        // Written through the reference, so the caller goes on with the first key; the default
        // segment 0 and fraction 0 read the same entry from the parallel tables.
        value = table(0);
        place.out_of_range = true;
        return place;
    }
    // The segments below include their start but not their end, so the last key belongs to none of
    // them and is placed at the end of the final one.
    if (value == table(last)) {
        place.segment = static_cast<std::int16_t>(last - 1);
        place.fraction = 1;
        return place;
    }
    for (int i = 0; i < last; ++i) {
        if (directed(d, value) >= directed(d, table(i)) && directed(d, table(i + 1)) > directed(d, value)) {
            place.segment = static_cast<std::int16_t>(i);
            // In record 1, 17 lies between 20 and 15.206, giving segment 2 and fraction −3 /
            // −4.794, about 0.626.
            place.fraction = static_cast<float>((static_cast<double>(value) - table(i)) /
                                                (static_cast<double>(table(i + 1)) - table(i)));
            return place;
        }
    }
    // A NaN fails each comparison above and arrives here, where the defaults point at the first
    // entry without the out-of-range mark.
    return place;
}

// Reads entry segment + 1, which table_locate keeps within the key table's last index. Segment 2
// with fraction 0.626 in record 1's offset angles gives 17.39 − 4.79 × 0.626, about 14.39.
float table_interpolate(const LensTable& table, float fraction, std::int16_t segment)
{
    const double low = table(segment);
    return static_cast<float>(low + (static_cast<double>(table(segment + 1)) - low) * fraction);
}

}  // namespace lumetra
