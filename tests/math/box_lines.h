// Expected console lines of menu frames and message boxes, written out from their layout.
#pragma once

#include <string>

namespace expect {

inline std::string rep(int n, char c) { return std::string(size_t(n), c); }

// Menu frame head of a routine (name as passed, 11 characters) and the closing line.
inline std::string frame_head(const std::string& name) {
    return " " + rep(43, '@') + "\n @ subroutine " + name + "\n @" + rep(42, '=') + "\n";
}
inline std::string frame_tail() { return " " + rep(43, '@') + "\n"; }

inline std::string name_field(const std::string& name) {
    std::string f = "       subroutine " + name;
    f.resize(35, ' ');
    return f;
}

inline std::string star_line() { return " " + rep(43, '*') + "\n"; }
inline std::string slash_line() { return " " + rep(43, '/') + "\n"; }

inline std::string error_head(const std::string& name) {
    const std::string side = " ***" + rep(37, ' ') + "***\n";
    return star_line() + star_line() + side + " *** " + name_field(name) + " ***\n" + side +
           " *** " + rep(15, ' ') + "ERROR" + rep(15, ' ') + " ***\n" + side + star_line() +
           star_line();
}

inline std::string warning_head(const std::string& name) {
    return slash_line() + " /// " + name_field(name) + " ///\n /// " + rep(14, ' ') + "WARNING" +
           rep(14, ' ') + " ///\n" + slash_line();
}

inline std::string pause() { return " ===> HIT RETURN TO CONTINUE\n"; }

}  // namespace expect
