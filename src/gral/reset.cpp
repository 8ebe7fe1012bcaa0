// The general library's records back to program start.
#include "iocom.h"
#include "runend.h"
#include "units.h"

void gral_reset() {
    for (int u = 0; u < kMaxUnits; ++u)
        if (u != kConsoleIn && u != kConsoleOut && uisopen(u)) uclose(u);
    iocom = {};
    endrun_forget_lost();
}
