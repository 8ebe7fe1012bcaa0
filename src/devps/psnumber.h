// Number texts of the plot file: coordinates and widths with two decimals, integers.
#pragma once

// Writes x as the shortest fixed-point text with two decimals in at most 10 characters (the
// text of real2charf1 with 2 decimals and 10 characters) at out; returns its length. It stores
// nothing beyond the 10 characters from out. Finite values up to 9.9e7 in magnitude take a fast
// path without allocation.
int ps_fix2(char* out, float x);

// The most characters of a line of ps_fix2_lines, and the furthest from a line's start that its
// stores for the line reach.
constexpr int kPsLineMax = 29;

// Writes the lines "x y op" of the points (x[i], y[i]) from i = 0 on, at most n of them, from
// out on, and moves out to their end; stops before a point with a coordinate beyond +-limit
// (limit >= 0) or not a number. tail holds the line's end, a blank, the operator and the
// newline, in taillen <= 8 characters (padded to 8). Returns the count of points written.
int ps_fix2_lines(char*& out, const float* x, const float* y, int n, float limit,
                  const char (&tail)[8], int taillen);

// The same text through the general conversion real2charf1, for any value.
int ps_fix2_general(char* out, float x);
