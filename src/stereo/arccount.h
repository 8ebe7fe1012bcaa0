// Point count of an arc and the running-point set-up that every curve loop starts with.
#pragma once

#include <cmath>

#include "runpoint.h"

// (|span| * density) / period in 32-bit floats, each step rounded, truncated toward zero; a
// value beyond the integer range is held at +-2e9 and a NaN gives 0.
inline int arc_count(float span, int density, float period) {
    float q = (std::fabs(span) * float(density)) / period;
    if (!(q == q)) return 0;
    if (q >= 2.0e9f) return 2000000000;
    if (q <= -2.0e9f) return -2000000000;
    return int(q);
}

// Sets the running point to count points from first to last (increment derived, no texts).
inline void curve_setup(int count, float first, float last) {
    scptnp(count, 1);
    scptif(first, last, 1);
    scptend(101, 1);
}
