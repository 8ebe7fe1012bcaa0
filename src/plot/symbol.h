// Symbols of the current type and size at points in user units.
#pragma once

// Draws the current symbol centred on each of the n points (user units of the current subplot).
void ussymbol(const float* x, const float* y, const int& n);
