// Polylines and texts in user units or centimetres, handed to the device.
#pragma once

#include "ftext.h"

// Draws the open polyline through n points in user units of the current subplot.
void usline(const float* x, const float* y, const int& n);
// Copies the next chunk of at most nb points of x, y (nx points), starting at index is (1-based),
// into xb, yb; nout receives the points copied, is the index of the last point copied.
void buffer2(float* xb, float* yb, const int& nb, int& nout, const float* x, const float* y,
             const int& nx, int& is);
// Draws a text at a point in user units of the current subplot.
void ustext2(const float& xu, const float& yu, ctext text);
// Draws a text at a point in centimetres on the page.
void cmtext2(const float& xcm, const float& ycm, ctext text);
