// The stereonet frame: primitive circle, diameters, ticks and labels, and its settings.
#pragma once

#include "ftext.h"

struct stefram2_t {
    int npts;            // points of the primitive circle per turn (200); srepstereo0, srepstereonp
    int llabel[6];       // draw flag of each label, 1 or 0; srepstereo0, srepstereolabel1
    int laxis;           // 1: draw the two diameters; srepstereo0
    int ltics;           // 1: draw the 10-degree ticks; srepstereo0
    ftext<15> label[6];  // label texts; srepstereo0, srepstereolabel1
};
inline stefram2_t stefram2{};

// Draws the frame in the current subplot with the current projection and attributes.
void repstereo();

// Frame settings with the settings mode inter.
void srepstereo0(const int& inter);

// Settings of one label: text, draw flag 0/1 and index 1..6 in and out, inter the settings mode.
void srepstereolabel1(vtext text, int& lflag, int& index, const int& inter);

// Settings of the points of the primitive circle: count in and out, inter the settings mode.
void srepstereonp(int& np, const int& inter);

// Every record of the stereonet routines (projection, circles, axis symbols, frame) back to
// program start (all zero).
void stereo_reset();
