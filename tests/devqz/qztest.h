// Helpers of the window device tests: console blocks, a fresh device, the core's attributes.
#pragma once

#include <string>
#include <vector>

#include "expect_lines.h"

using expect::has_block;

// A fresh directory made current for the life of the object (tests of one program may run at
// the same time in the same folder), removed with its files afterwards.
class scratch_dir {
public:
    scratch_dir();
    ~scratch_dir();
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;

private:
    std::string old_, dir_;
};

// The device's records and the core's records back to program start; no screen override.
void qz_reset();
// The attributes the plotting core gives at a plot opening (colours of the default table).
void core_defaults();
