// Console lines and boxes shared by the plotting core's menus and setters.
#pragma once

#include <string>

#include "boxes.h"
#include "dialogs.h"
#include "fields.h"
#include "frames.h"
#include "ftext.h"
#include "iocom.h"
#include "say.h"
#include "units.h"

// Label, a blank and the integer right-aligned in w characters.
inline void intline(const std::string& label, int v, int w) { say(label + " " + fi(v, w)); }
// Label, a blank and the real in fixed-point, d decimals, w characters.
inline void realline(const std::string& label, float v, int w = 8, int d = 3) {
    say(label + " " + ff(v, w, d));
}
// The text blank-padded to n characters.
inline std::string padded(const std::string& s, size_t n) {
    return s.size() >= n ? s : s + std::string(n - s.size(), ' ');
}
// The text right-aligned in n characters.
inline std::string rjust(const std::string& s, size_t n) {
    return s.size() >= n ? s : std::string(n - s.size(), ' ') + s;
}
// An even mode: remainder by 2 is zero, negative values included.
inline bool even(int inter) { return inter % 2 == 0; }

// Reads the choice of a command menu: "your choice", default 99 (exit).
inline int menu_choice() {
    int choice = 99, ierr = 0;
    const int def = 99;
    inintegdef(choice, "your choice", def, ierr);
    return choice;
}

// Warning box for an unsupported mode: "inter =" (width w) and "===> NO ACTION".
inline void noaction_box(const idtriple& id, int inter, int w) {
    warninghead(id);
    intline("inter =", inter, w);
    say("===> NO ACTION");
    warningtail00();
}
