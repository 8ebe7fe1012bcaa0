// Text lengths and number-to-text conversions for blank-padded texts.
#pragma once

#include "ftext.h"

// First and last non-blank positions (1-based) of a text; all blanks gives L and L, length 0
// gives 1 and 0. Only the blank (code 32) counts as blank.
void textlen(int& ifirst, int& ilast, ctext text);

// The trimmed span of a text, as textlen gives it.
ctext trimmed(ctext text);

// Number of characters of the decimal text of iv (1 to 11).
void integlen(int& nchar, const int& iv);

// Shortest decimal text of iv in at most nmax characters, then blanks; nchar its length.
// Too long: error box, positions 1..nmax set to '9', nchar = nmax.
void intg2char(vtext text, int& nchar, const int& nmax, const int& iv);
void carinm2(vtext text, int& nchar, const int& nmax, const int& iv);

// Shortest fixed-point text of x with ndec decimals in at most nmax characters, then blanks;
// nchar its length. No room for the digits: error box and a run of '9'.
void real2charf1(vtext text, int& nchar, const int& ndec, const int& nmax, const float& x);

// x as a fixed-point field of width m with n decimals (1 <= m <= 99, n < m), then blanks;
// an invalid pair gives an error box and "X".
void careafmpn(vtext text, const int& m, const int& n, const float& x);

// x as an exponent field of width m with n digits (7 <= m <= 99, n <= m - 7), then blanks;
// an invalid pair gives an error box and "X".
void careaempn(vtext text, const int& m, const int& n, const float& x);

// x in a field of width m, fixed-point or exponent form chosen by its magnitude; a width that
// cannot hold it gives a box on the console and "X".
void caream(vtext text, const int& m, const float& x);
