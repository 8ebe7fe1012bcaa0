// The stereonet records back to program start.
#include "axsymbols.h"
#include "circles.h"
#include "projection.h"
#include "stereoframe.h"

void stereo_reset() {
    sprojtype = {};
    schmidtparams = {};
    wulfparams = {};
    dspgcbk = {};
    axf = {};
    cc2dbuff = {};
    cc3dbuff = {};
    dspaxbk = {};
    stefram2 = {};
}
