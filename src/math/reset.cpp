// The angle constants back to program start.
#include "anglerad.h"

void math_reset() {
    anglerad = {};
    trig = {};
    angleradi = {};
    anglerads = {};
}
