// Range checks of an integer (cinvin) and of a real by gravity (crevin2), with their boxes.
#pragma once

#include "ftext.h"

// Checks min <= value <= max. Outside: an error box naming the value, the range and routine,
// then the STOP question (gravity 1); ierr 1. Inside: no output, ierr 0. value is never changed.
void cinvin(const int& value, const int& vmin, const int& vmax, ctext routine, ctext valname,
            int& ierr);

// Checks vmin <= value <= vmax (a NaN passes). Outside: ierr 1, a warning (gravity 0) or error
// box, the value reset to the nearer bound (not at gravity 4), and an ending by gravity:
// 0 pause, 1 close, 2 RESUME question, 3 STOP question, 4 end of run, other values as 3.
void crevin2(ctext valname, float& value, const float& vmin, const float& vmax, ctext routine,
             const int& gravity, int& ierr);
