/*
 * Turns a screen width and an angle into a throw and a focus angle by interpolating in a lens
 * record. The angle and the 4:3 diagonal are each located once in their key table, and that place
 * then reads the parallel tables. An input outside its keys is flagged and replaced, so a throw
 * still comes out.
 */
#include "engine/crt_table_throw.h"

#include <cmath>

#include "engine/crt_units.h"

namespace lumetra {

namespace {

float radians(float degrees) { return static_cast<float>(degrees * deg_to_rad); }

}  // namespace

TableWidthLimits table_width_limits(const LensRecord& record)
{
    return {static_cast<float>(0.8 * record.min_diagonal), static_cast<float>(0.8 * record.max_diagonal)};
}

TableThrow crt_table_throw(const LensRecord& record, float width, float angle)
{
    TableThrow out;
    float a = angle;
    // This undoes the 0.8 of the width limits: width 48 is diagonal 60.
    float x = static_cast<float>(width * 5.0 / 4);

    const TablePlace angle_place = table_locate(a, record.angle_keys);
    out.angle_out_of_range = angle_place.out_of_range;
    // An angle outside the table was replaced by the table's first key, and that is
    // the angle the throw is drawn for.
    const float theta = radians(a);
    const float phi = radians(table_interpolate(record.offset_angles, angle_place.fraction, angle_place.segment));
    const float factor_a = table_interpolate(record.angle_factor_a, angle_place.fraction, angle_place.segment);
    const float factor_g = table_interpolate(record.angle_factor_g, angle_place.fraction, angle_place.segment);

    const TablePlace size_place = table_locate(x, record.size_keys);
    out.size_out_of_range = size_place.out_of_range;
    const float m = static_cast<float>(
        static_cast<double>(table_interpolate(record.size_factor_m, size_place.fraction, size_place.segment)) * factor_g);
    const float u = static_cast<float>(
        static_cast<double>(table_interpolate(record.size_length_u, size_place.fraction, size_place.segment)) * factor_g);
    const float w = static_cast<float>(
        static_cast<double>(table_interpolate(record.size_length_w, size_place.fraction, size_place.segment)) * factor_a);

    const double U = u, Phi = phi;
    // With w = 0 this angle would equal Phi and psi would be theta alone, so w is what bends the
    // throw angle.
    const float t1 = static_cast<float>(std::atan((U * std::sin(Phi) + w) / (U * std::cos(Phi))));
    const double psi = static_cast<float>(static_cast<double>(theta) + Phi - t1);
    out.throw_inches = static_cast<float>(U * std::cos(psi) / mm_per_inch);
    // Record 1 at width 48 and 15.206 degrees has u = 1708.7, w = 77.3 and m = 11.75: psi is about
    // 12.7 degrees, the throw 65.6 inches and the focus angle −1.1 degrees.
    out.focus_angle = static_cast<float>(std::atan(-std::tan(psi) / m) / deg_to_rad);
    out.focus_in_range = out.focus_angle >= record.min_focus_angle && out.focus_angle <= record.max_focus_angle;
    return out;
}

double table_first_guess_divisor(int series_item)
{
    return series_item == 1 ? 1.3614 : 1.5;
}

}  // namespace lumetra
