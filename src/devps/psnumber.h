// Number texts of the plot file: coordinates and widths with two decimals, integers.
#pragma once

// Writes x as the shortest fixed-point text with two decimals in at most 10 characters (the
// text of real2charf1 with 2 decimals and 10 characters) at out; returns its length.
// Finite values up to 9.9e7 in magnitude take a fast path without allocation.
int ps_fix2(char* out, float x);

// The texts of x and y with one blank between them (at most 21 characters); returns the length.
int ps_fix2_pair(char* out, float x, float y);

// The same text through the general conversion real2charf1, for any value.
int ps_fix2_general(char* out, float x);
