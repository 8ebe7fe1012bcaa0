// Console lines on the standard output unit: a text line and the separator line of the menus.
#pragma once

#include <string>
#include <string_view>

#include "iocom.h"
#include "units.h"

// One console line on the standard output unit: a blank, then the text.
inline void say(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    line += ' ';
    line += text;
    uwrite(iocom.iuout, line);
}

// The separator line of the menus: a blank and n dashes.
inline void say_dashes(int n = 43) { say(std::string(size_t(n), '-')); }
