// The programs run as processes: tavernolisk_ps, and tavernolisk_qz where it is built.
#pragma once

#include "sessions.h"

struct programcase {
    const char* name;
    const char* path;
    device dev;
};

inline const programcase kPrograms[] = {
    {"ps", TAV_PS_PROGRAM, device::ps},
#ifdef TAV_QZ_PROGRAM
    {"qz", TAV_QZ_PROGRAM, device::qz},
#endif
};
