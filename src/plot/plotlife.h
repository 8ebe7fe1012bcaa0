// Plot life cycle (open, new page, close) and the plot set-up.
#pragma once

#include "ftext.h"

// Opens the plot through the device and initialises every plot parameter. name: the plot name
// (the device may write the chosen file name back); mode: even lets the device ask.
void plinit(vtext name, const int& mode);
// Closes the open plot through the device.
void plend();
// Offers a new page, a new plot or going on with the current one.
void newpage();
// Plot set-up: initialising modes 4..9 and the attribute menu in even modes.
void splotparam2(const int& inter);
// Line-style setter: lines are always solid, so it does nothing.
void slinestyle(int& code, const int& inter);
