// The curve records back to program start.
#include "curveall.h"
#include "fixparams.h"
#include "levels.h"
#include "runpoint.h"

void curve_reset() {
    ptblock = {};
    plevblock = {};
    pfixblock = {};
}
