// The colour table: the whole table, the number of colours in use and one colour entry.
#pragma once

#include "ftext.h"

// Colour table as a whole: defaults (modes 4, 5) and the table menu (even modes), which can
// read a colour table file.
void scolortable(const int& inter);
// Number of colours in use (1..12) and the colour flag; n in and out.
void scolornb(int& n, const int& inter);
// One colour entry: index (0..ncolor), name, red, green, blue in percent; all in and out.
void scolorrgb(int& index, vtext name, float& red, float& green, float& blue, const int& inter);
