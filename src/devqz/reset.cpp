// The window device's records back to program start: an open window is disposed of first.
#include "device.h"
#include "qzdev.h"
#include "qzrec.h"

void device_reset() {
    qzfinish();
    view = {};
    windevsize = {};
}
