// Expected console lines shared by the transcript tests of the general library.
#pragma once

#include <initializer_list>
#include <string>

#include "expect_lines.h"

// Lines joined as the console shows them, each ending in a newline.
inline std::string lines(std::initializer_list<std::string> ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\n";
    return s;
}

inline const std::string kDots = " ..........................................";
inline const std::string kStars = " *******************************************";
inline const std::string kSlashes = " ///////////////////////////////////////////";
inline const std::string kHitReturn = " ===> HIT RETURN TO CONTINUE";

// Error box header naming an 11-character routine name.
inline std::string error_head(const std::string& name11) { return expect::error_head(name11); }

// The closing of an error box with the pause.
inline std::string error_tail() { return lines({kHitReturn, kStars}); }
