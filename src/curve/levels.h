// The level parameters of a curve family: the record plevblock and its settings routine.
#pragma once

#include "ftext.h"

struct plevblock_t {
    float levi;          // initial level value; sclevel2
    float levf;          // final level value; sclevel2
    float levd;          // increment between levels (negative when descending); sclevel2
    int nlev;            // number of levels; sclevel2
    ftext<5> levname;    // name of the level parameter; sclevel2
    ftext<51> levinfo;   // " init = " v " final = " v " inc = " v; sclevel2
    ftext<56> levlabel;  // trimmed name followed by levinfo; sclevel2
};

inline plevblock_t plevblock{};

// Level parameters: keeps initial, final, increment and count consistent by lcalctype
// (0/1 increment from count, 2 count from increment with recomputed increment, 3 count from
// increment kept, 4 single level), shows the menu on even inter, stores plevblock and its texts.
void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& lcalctype, vtext levname,
              const int& inter);
