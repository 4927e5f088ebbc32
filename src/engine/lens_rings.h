#pragma once

#include <optional>

namespace lumetra {

// The lens-ring geometry of the first CRT series: a correction curve through three
// short tables, and the two ring angles of a two-link joint.

// The correction of an angle (degrees) for the ring key crt_key; odd in the angle.
float crt_correction(float angle, float crt_key);

struct RingAngles {
    double first = 0;   // bearing of the link from the joint to the point, degrees
    double second = 0;  // bearing of the link from the origin to the joint, degrees
};
// The joint of two links of length L from the origin to (x, y1 − y0); nullopt when no
// joint exists ("Invalid parameter").
std::optional<RingAngles> ring_angles(float x, float y1, float y0, float L);

}  // namespace lumetra
