// The PostScript device's state record and its internal path, colour and document writers.
#pragma once

#include "ftext.h"
#include "idtriple.h"

// The unit of the settings file and the plot file (one after the other).
constexpr int kPsUnit = 50;
// Device units (PostScript points) per centimetre of the page: 72 / 2.54 rounded to 28.35.
constexpr float kPsPointsPerCm = 28.35f;

struct psparams_t {
    int ipsunit;          // unit of the settings file and the plot file (kPsUnit); intplinit
    int ipsfont;          // current font number 1..16, same as plt2blk.txtfont; stextfont
    int ipstype;          // flavour: 1 Compressed, 2 NeWS, 3 Illustrator 88; intplinit
    int ipspage;          // number of the current page of the plot file; intplinit, intnewpage
    int ipspath;          // 1 while a path is open and not yet stroked; path writers, stroker
    float pstextsize;     // text size in points; intstextsize
    ftext<22> fonts[16];  // font names or macro names of the flavour, font k at [k-1]; intplinit
    ftext<3> cpslayout;   // page layout: "P  ", "LUS" or "LA4"; intplinit
    ftext<22>& fonts1(int k) { return fonts[k - 1]; }
};

inline psparams_t psparams{};

// Identity of the device's opening routine, shown in its frames and boxes.
inline const idtriple kPsIntplinit{"intplinit  ", " 8.0", "19-03-2009"};

// Path and colour writers shared by the device entries (points; mode 0 move, 1 opening move).
void psmoveto(float& x, float& y, const int& mode);
void pslineto(float* x, float* y, const int& n);
void psstrokepath();
// kind: -1 colour 1 at document start, 0 recorded colour again, 1 line, 2 fill, 3 text colour.
void psrgbcolor(const int& kind);
// Writes the document end and closes the plot file.
void psend();
