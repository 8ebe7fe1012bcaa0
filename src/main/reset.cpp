// Every record of the program back to program start.
#include "anglerad.h"
#include "curveall.h"
#include "device.h"
#include "iocom.h"
#include "plotrec.h"
#include "runinfo.h"
#include "stereoframe.h"
#include "tavernolisk.h"

void program_reset() {
    device_reset();
    gral_reset();
    runinfo2com = {};
    math_reset();
    stereo_reset();
    curve_reset();
    plot_reset();
}
