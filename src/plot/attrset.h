// Setters of the drawing attributes; each takes the value (in and out) and the mode inter.
#pragma once

// Colour indices (0..ncolor) of fills, lines and texts.
void sfillcolor(int& value, const int& inter);
void slinecolor(int& value, const int& inter);
void stextcolor(int& value, const int& inter);
// Polygon fill style: 0 hollow, 1 filled.
void sfillstyle(int& value, const int& inter);
// Symbol size in cm.
void ssymbolsize(float& value, const int& inter);
// Symbol type; negative draws filled. Mode 102 lists the types, 200 asks without storing.
void ssymboltype(int& value, const int& inter);
// Text alignment code (-11..11).
void stextalign(int& value, const int& inter);
// Text angle in degrees.
void stextangle(float& value, const int& inter);
// Text height in cm; reaches the device only while a plot is open.
void stextsize(float& value, const int& inter);
// Line width in cm; reaches the device in device units.
void slinewidth(float& value, const int& inter);
