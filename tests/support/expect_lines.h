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

// The frowning face of the stop dialogues: a blank line, 18 rows after four blanks, a blank line.
inline std::string sorryface() {
    static const char* const rows[18] = {
        "            &&&&&&&&&&&&",
        "        &&                &&",
        "     &&                      &&",
        "   &&                          &&",
        "  &&                            &&",
        " &&                              &&",
        " &        &&&          &&&        &",
        "&&        &&&          &&&        &&",
        "&&                                &&",
        "&&                                &&",
        "&&                                &&",
        " &          &&&&&&&&&&&&          &",
        " &&      &&&            &&&      &&",
        "  &&   &&                  &&   &&",
        "   &&                          &&",
        "     &&                      &&",
        "        &&                &&",
        "            &&&&&&&&&&&&",
    };
    std::string s = rep(6, ' ') + "\n";
    for (const char* r : rows) {
        std::string line = rep(4, ' ') + r;
        line.resize(44, ' ');
        s += line + "\n";
    }
    return s + rep(6, ' ') + "\n";
}

// A yes/no question on the error units answered once: question, default and answer words
// ("Yes" or "No ").
inline std::string yesno(const std::string& question, const std::string& dflt,
                         const std::string& answer) {
    const std::string dots = " " + rep(42, '.') + "\n";
    return dots + " " + question + " ?\n Enter (0/1)(n/y)(N/Y)\n" +
           " or return for default value or h for help\n Default = " + dflt +
           "\n New value =  " + answer + "\n" + dots;
}

}  // namespace expect
