// Helpers of the curve-parameter tests: console runs, fresh records, and the frame and box lines
// of the shared helper for routine names blank-padded to 11 characters.
#pragma once

#include <functional>
#include <string>

#include "console_run.h"
#include "expect_lines.h"

using namespace expect;

// Console output of f run on the given input, with the standard console record.
std::string capture(const std::function<void()>& f, const std::string& input = "");

// Resets the console record and the three curve records as at program start.
void fresh();

// The menu-frame head naming the routine, and the frame tail.
inline std::string head(const char* name) { return frame_head(lj(name, 11)); }
inline std::string tail() { return frame_tail(); }

// Heads and tails (with their pause) of the message boxes; the 0 tails carry the outdated marker.
inline std::string warnhead(const char* name) { return warning_head(lj(name, 11)); }
inline std::string warntail() { return warning_tail(); }
inline std::string warntail0() { return outdated("OUTDATED    warningtail0") + warning_tail(); }
inline std::string errhead(const char* name) { return error_head(lj(name, 11)); }
inline std::string errtail() { return error_tail(); }
