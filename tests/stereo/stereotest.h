// Helpers of the stereonet tests: the shared expected lines, a recorded plot, pi.
#pragma once

#include "console_run.h"
#include "expect_lines.h"
#include "recplot.h"

using namespace expect;

constexpr double kPi = 3.14159265358979323846;
