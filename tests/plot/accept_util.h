// Expected console lines of the dialogues the plotting core asks through, written out from
// their layout, for whole-transcript checks.
#pragma once

#include <string>

#include "plot_util.h"

namespace acc {

using expect::rep;

inline std::string dots() { return " " + rep(42, '.') + "\n"; }
// The text blank-padded to w characters.
inline std::string lj(const std::string& s, size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}
// The integer right-aligned in 12 characters.
inline std::string i12(int v) {
    const std::string s = std::to_string(v);
    return std::string(s.size() < 12 ? 12 - s.size() : 0, ' ') + s;
}

// inintegdef answered so that value v is taken.
inline std::string int_def(const std::string& q, int def, int v) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + i12(def) +
           "\n New value =  " + i12(v) + "\n" + dots();
}
// inintegvindef answered so that value v is taken.
inline std::string int_vin_def(const std::string& q, int def, int lo, int hi, int v) {
    return dots() + " Enter " + q + "\n inside  [" + std::to_string(lo) + "," +
           std::to_string(hi) + "]\n or return for default value\n Default = " + i12(def) +
           "\n New value =  " + i12(v) + "\n" + dots();
}
// inrealvindef: range and default fields as laid out, echo field (12 characters).
inline std::string real_vin_def(const std::string& q, const std::string& range,
                                const std::string& def, const std::string& echo) {
    return dots() + " Enter " + q + "\n inside  [" + range + "]\n or return for default value\n" +
           " Default = " + def + "\n New value =  " + echo + "\n" + dots();
}
// inrealdef: default and echo fields (12 characters each).
inline std::string real_def(const std::string& q, const std::string& def,
                            const std::string& echo) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + def +
           "\n New value =  " + echo + "\n" + dots();
}
// inlogicdef answered so that the answer word is ans ("Yes" or "No ").
inline std::string logic(const std::string& q, const std::string& def, const std::string& ans) {
    return dots() + " " + q + " ?\n Enter (0/1)(n/y)(N/Y)\n" +
           " or return for default value or h for help\n Default = " + def +
           "\n New value =  " + ans + "\n" + dots();
}

}  // namespace acc
