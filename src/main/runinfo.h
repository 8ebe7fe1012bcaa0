// Run information: registration, start-up banner, run-information code and plot annotation.
#pragma once

#include "ftext.h"

struct runinfo2com_t {
    ftext<11> routname[3];  // routine name of each level (level 1 the main program); smaininfo2
    ftext<4> routvers[3];   // routine version of each level; smaininfo2
    ftext<10> routdate[3];  // routine date of each level; smaininfo2
    int rilevel;            // number of levels registered; smaininfo2
    int ricmnd;             // last command recorded; smaininfo2, scmndinfo
    int ricode;             // run-information code 0..3; swpinfo
    ftext<13> rios;         // operating-system text; smaininfo2
    ftext<15> ricpu;        // processor text; smaininfo2
    ftext<35> rihost;       // host name; smaininfo2
    ftext<10> riuser;       // login name; smaininfo2
    ftext<10> ridate;       // date yyyy-mm-dd; banner and annotation
    ftext<8> ritime;        // time hh:mm:ss; banner and annotation
};
inline runinfo2com_t runinfo2com{};

// Registers the main program (name, version, date) as level 1 and reads the system texts.
void smaininfo2(ctext name, ctext version, ctext date);

// Prints the start-up banner and waits for Return.
void progheadxq2();

// Settings of the run-information code (in and out) with the settings mode inter.
void swpinfo(int& code, const int& inter);

// Records the command number for the annotation.
void scmndinfo(const int& icmnd);

// Draws the run-information annotation, first line at (x, y) cm on the page.
void cmplotruninfo2(const float& x, const float& y);
