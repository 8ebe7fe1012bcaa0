// The running-point parameter: its record ptblock and the routines that set it up for a curve.
#pragma once

#include "ftext.h"

// Largest number of points of a curve: the size of the curve buffers.
inline constexpr int mp = 1000;

struct ptblock_t {
    float pt;           // current value of the running point; drawing loops
    float pti;          // initial value; scptif
    float ptf;          // final value; scptif
    float ptd;          // increment between consecutive points; scptd, scptend
    float rnp;          // number of points as a real; scptend
    float rnseg;        // number of segments, rnp - 1; scptend
    int np;             // number of points, 1..mp once scptnp has run; scptnp
    int ipt;            // index of the current point, 1..np in a loop; drawing loops
    ftext<5> ptname;    // name of the running point; scptnam
    ftext<51> ptinfo;   // " init = " v " final = " v " inc = " v; scptend
    ftext<56> ptlabel;  // trimmed name followed by ptinfo; scptend
};

inline ptblock_t ptblock{};

// Number of points: settles np within 1..mp (warnings for >mp, one point, <1) and stores it.
// inter: even shows the menu; 2,3 start from the stored value; 4,5 from 11 (announced);
// 6,7 as 0,1 without the one-point warning.
void scptnp(int& np, const int& inter);

// Initial and final values of the running point (any units; no check).
void scptif(float& pti, float& ptf, const int& inter);

// Increment of the running point (no check; scptend judges it).
void scptd(float& ptd, const int& inter);

// Name of the running point; name has the caller's length, ptname keeps its first 5 characters.
void scptnam(vtext name, const int& inter);

// Ends a set-up: types 0/1 increment from np, 2 np from the increment (increment recomputed
// on a remainder), 3 np from the increment (kept); +100 builds no texts. Even inter opens the
// overview menu first. Errors open the overview menu and retry until corrected.
void scptend(const int& pcalctype, const int& inter);
