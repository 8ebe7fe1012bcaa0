// The fixed parameters of a curve family: the record pfixblock and its two settings routines.
#pragma once

#include "ftext.h"

// Largest number of fixed parameters.
inline constexpr int mparfix = 4;

struct pfixblock_t {
    float pfix[4];           // real value of each slot; scparfix1
    int nparfix;             // number of slots in use, 0..4; scparfixnb
    ftext<5> pfixname[4];    // name of each slot; scparfix1
    ftext<12> pfixvalue[4];  // value of each slot as text; scparfix1
    ftext<17> pfixinfo[4];   // "name = value" of each slot; scparfix1
    int ipfix[4];            // integer value of each slot; scparfix1
    int ipfixtype[4];        // type: 0 name only, 1 real, 2 integer, 3 character; scparfix1
};

inline pfixblock_t pfixblock{};

// Number of fixed parameters in use (0..4; outside: error box and 4).
void scparfixnb(int& nparfixa, const int& inter);

// One fixed parameter, slot ifix1 (1..nparfix): name, type, real, integer and text value;
// derives the value and info texts and stores the slot.
void scparfix1(vtext pfixnamea, int& ipfixtypea, float& pfixa, int& ipfixa, vtext pfixvaluea,
               int& ifix1, const int& inter);
