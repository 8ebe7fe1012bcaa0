// The PostScript device's records back to program start.
#include "psparams.h"
#include "pswrite.h"
#include "wholerun.h"

void device_reset() {
    psparams = {};
    psdevstate = {};
}
