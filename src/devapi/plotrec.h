// The plotting records: transforms of the 35 subplots, colour table and drawing attributes,
// subplot titles and colour names, and the device-coordinate buffer of the drawing routines.
#pragma once

#include "ftext.h"

constexpr int kNsub = 35;       // number of subplots
constexpr int kNcolmax = 12;    // highest colour index (index 0 is the background)
constexpr int kNdevbuff = 501;  // points in the device buffer

// Coordinate transforms. Arrays a(i,j,k) are stored as a[k-1][j-1][i-1] (first index fastest).
struct plt1blk_t {
    float cm0tode[kNsub][2];    // cm-to-device offset per subplot, device units; scm2de
    float cmtode[2][2];         // cm-to-device matrix, [col-1][row-1], device units/cm; scm2de
    float cmtodelen;            // device units per cm; scm2de
    float us0tode[kNsub][2];    // user-to-device offset per subplot, device units; sus2de
    float ustode[kNsub][2][2];  // user-to-device matrix, [k-1][col-1][row-1]; sus2de
    float us0tocm[kNsub][2];    // page position of the user origin (xcm0, ycm0), cm; sus2cm1
    float ustocm[kNsub][2][2];  // user-to-cm matrix, [k-1][col-1][row-1], cm/user unit; sus2cm1
    float cm0tous[kNsub][2];    // cm-to-user offset per subplot, user units; scm2us
    float cmtous[kNsub][2][2];  // cm-to-user matrix, [k-1][col-1][row-1]; scm2us
    int isub;                   // current subplot 1..35, 0 before the first selection; ssubplot

    // 1-based accessors in the index order of the records: (i,k), (i,j) and (i,j,k).
    float& cm0tode1(int i, int k) { return cm0tode[k - 1][i - 1]; }
    float& cmtode1(int i, int j) { return cmtode[j - 1][i - 1]; }
    float& us0tode1(int i, int k) { return us0tode[k - 1][i - 1]; }
    float& ustode1(int i, int j, int k) { return ustode[k - 1][j - 1][i - 1]; }
    float& us0tocm1(int i, int k) { return us0tocm[k - 1][i - 1]; }
    float& ustocm1(int i, int j, int k) { return ustocm[k - 1][j - 1][i - 1]; }
    float& cm0tous1(int i, int k) { return cm0tous[k - 1][i - 1]; }
    float& cmtous1(int i, int j, int k) { return cmtous[k - 1][j - 1][i - 1]; }
};

// Colour table (indices 0..12, 0 the background) and drawing attributes.
struct plt2blk_t {
    float red[kNcolmax + 1];    // red component per colour index, percent 0..100; colour table
    float green[kNcolmax + 1];  // green component, percent; colour table
    float blue[kNcolmax + 1];   // blue component, percent; colour table
    float linewidth;            // line thickness, cm; slinewidth
    float txtheight;            // text height, cm; stextsize
    float txtangle;             // text angle, degrees; stextangle
    float symbsize;             // symbol size, cm; ssymbolsize
    int ncolor;                 // colours in use 1..12, background not counted; scolornb
    int devcolor;               // colour index last written by the PostScript device; devps
    int colorflag;              // 1: colour plot (several colours), 0: black and white; scolornb
    int linestyle;              // line style word, never written
    int linecolor;              // colour index of lines; slinecolor
    int fillstyle;              // polygon fill: 0 hollow, 1 filled; sfillstyle
    int fillcolor;              // colour index of fills; sfillcolor
    int just;                   // text alignment code; stextalign
    int txtfont;                // text font number; the device's stextfont
    int txtcolor;               // colour index of texts; stextcolor
    int symbtype;               // symbol type, negative draws filled; ssymboltype
};

// Texts of the plotting core.
struct pltcharblk_t {
    ftext<20> subplotitle[kNsub];     // subplot titles; never set, they keep their zero bytes
    ftext<8> colornam[kNcolmax + 1];  // colour names per index 0..12; colour table
};

// Device-coordinate buffer of the drawing routines (one chunk of a polyline, or a symbol).
struct pltbuff1_t {
    float xdevbuff[kNdevbuff];  // device x of the points in hand; usline, ussymbol
    float ydevbuff[kNdevbuff];  // device y of the same points
};

inline plt1blk_t plt1blk{};
inline plt2blk_t plt2blk{};
inline pltcharblk_t pltcharblk{};
inline pltbuff1_t pltbuff1{};

// The plotting core's records back to program start (all zero).
void plot_reset();
