// The PostScript device's records back to program start.
#include "device.h"
#include "psparams.h"
#include "pswrite.h"

void device_reset() {
    psparams = {};
    psdevstate = {};
}
