// A device whose entries do nothing, built without entry number TAV_OMIT (1 to 10, in the
// order of device.h): a program over it must not link.
#include "device.h"

#if TAV_OMIT != 1
void intplinit(vtext name, const int& mode) {}
#endif
#if TAV_OMIT != 2
void intplend() {}
#endif
#if TAV_OMIT != 3
void intnewpage() {}
#endif
#if TAV_OMIT != 4
void scm2de() {}
#endif
#if TAV_OMIT != 5
void deline(const float* x, const float* y, const int& n) {}
#endif
#if TAV_OMIT != 6
void depolygon(const float* x, const float* y, const int& n) {}
#endif
#if TAV_OMIT != 7
void detext2(const float& x, const float& y, ctext text) {}
#endif
#if TAV_OMIT != 8
void intslinewidth(const float& width) {}
#endif
#if TAV_OMIT != 9
void intstextsize(const float& height) {}
#endif
#if TAV_OMIT != 10
void stextfont(int& font, const int& inter) {}
#endif
