// Helpers of the curve-parameter tests: expected frames and boxes, and console runs.
#pragma once

#include <functional>
#include <string>

#include "console_run.h"
#include "ftext.h"

// Console output of f run on the given input, with the standard console record.
std::string capture(const std::function<void()>& f, const std::string& input = "");

// One console line: a blank, the text, the newline.
std::string L(const std::string& text);

// The menu-frame head naming the routine, and the frame tail.
std::string head(const char* name);
std::string tail();

// Heads and tails (with their pause answered by an empty line) of the message boxes.
std::string warnhead(const char* name);
std::string warntail();
std::string warntail0();
std::string errhead(const char* name);
std::string errtail();

// The old-style menu choice dialogue "your choice" with default 99, answered.
std::string choice(const std::string& answer);

// The separator line of 43 dashes.
std::string dashes();

// Resets the console record and the three curve records as at program start.
void fresh();
