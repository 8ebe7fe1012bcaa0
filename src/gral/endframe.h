// End-of-run frame and its nine pictures, and the printer that every console picture shares.
#pragma once

#include "ftext.h"

// Prints the end-of-run frame on the standard output unit: program name (trimmed) and version,
// the time the run ended, and a picture chosen by the units digit of its seconds.
// name (11), version (4), date (10): the main program's identity triple (the date is not shown).
void maintail(ctext name, ctext version, ctext date);

// The end-of-run pictures, each printed on the standard output unit.
void happyface();
void tetrakis();
void tetratemple1();
void tetratemple2();
void endfun1();
void carmag33();
void offsetnf();
void offsetrf();
void sator();

// Prints a picture on the standard output unit: a line of `prefix` blanks and two blanks, each
// row blank-padded to `width` bytes after the prefix, then the line of blanks again.
// Byte 0xA4 of a row stands for the section sign and is written as UTF-8 "§".
void showpicture(const char* const* rows, int nrows, int width, int prefix);
