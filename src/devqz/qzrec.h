// The window device's records: the window and its drawing context, and the window's size.
#pragma once

#include "idtriple.h"
#include "qzplat.h"

struct view_t {
    qz_window* qzwindow;    // the plot window; intplinit creates it, intplend disposes of it
    qz_port* qzport;        // the window's drawing port; intplinit
    qz_context* qzcontext;  // drawing context on the port; intplinit begins it, intplend ends it
    int iqzpath;            // open-path flag: 0 from intplinit on; no operation sets it
};

struct windevsize_t {
    int iwtop;  // requested content rectangle, global screen pixels; intplinit
    int iwleft;
    int iwbottom;
    int iwright;
    int ipagesetup;  // page set-up code 0..4, from and to the settings file; intplinit
    float pixpercm;  // pixels per cm at 100 % scale: 35.43307; intplinit
};

inline view_t view{};
inline windevsize_t windevsize{};

// Identities of the device's framed routines.
inline const idtriple kQzIntplinit{"intplinit  ", " 6.0", "19-03-2009"};
inline const idtriple kQzIntplend{"intplend   ", " 6.0", "17-03-2009"};
inline const idtriple kQzIntnewpage{"intnewpage ", " 6.0", "17-03-2009"};
inline const idtriple kQzStextfont{"stextfont  ", " 5.2", "18-03-2009"};

// Strokes a path left open, synchronises the context and clears the flag.
void endpath();
