// A routine's identity triple, shown in its frames and boxes.
#pragma once

#include "ftext.h"

// Name (11), version (4) and date (10 characters).
struct idtriple {
    ctext name, version, date;
};
