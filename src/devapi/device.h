// The ten entries of the plot device. Each program links exactly one device library that
// defines all ten; the plotting core reaches the device only through them.
#pragma once

#include "ftext.h"

// Opens a new plot: device settings, the output (file or window), the start of the document.
// name: the plot name held by the caller (the PostScript device writes the chosen file back);
// mode: even = the user chooses, odd = silent.
void intplinit(vtext name, const int& mode);
// Lets the user confirm with Return, then finishes the output.
void intplend();
// Ends the current page and starts an empty one.
void intnewpage();
// Sets the centimetre-to-device scale in plt1blk.
void scm2de();
// Open polyline through n points, device units, 1 <= n <= 501.
void deline(const float* x, const float* y, const int& n);
// Closed polygon through n points, device units; filled when fillstyle is not 0.
void depolygon(const float* x, const float* y, const int& n);
// Text at an anchor point in device units.
void detext2(const float& x, const float& y, ctext text);
// Line width in device units for the following lines.
void intslinewidth(const float& width);
// Text height in centimetres for the following texts.
void intstextsize(const float& height);
// Font setter with the inter mode protocol; font in and out.
void stextfont(int& font, const int& inter);

// Not a drawing entry: the device's own records back to program start (an open window is
// disposed of first). Each device library defines it beside its records.
void device_reset();
