// Prompted dialogues: integers, the old-style menu choice, reals, texts and yes/no answers.
// Every dialogue asks again until it holds a valid value; the error flag is always returned 0.
// Value and default may be one variable: the default is read afresh at every prompt.
#pragma once

#include "ftext.h"

// Integers, read from the standard input unit of the console record: without a default, with
// the default idef, inside [ivmin, ivmax], and inside the range with a default.
void ininteg1(int& iv, ctext question, int& ierr);
void inintegdef(int& iv, ctext question, const int& idef, int& ierr);
void inintegvin1(int& iv, ctext question, const int& ivmin, const int& ivmax, int& ierr);
void inintegvindef(int& iv, ctext question, const int& idef, const int& ivmin, const int& ivmax,
                   int& ierr);

// Old-style menu choice with a default: untrimmed question, no echo, no output-level gating.
void inintegdefnp(int& iv, ctext question, const int& idef, int& ierr);

// Reals (single precision) with the default xdef, and inside [xmin, xmax] with a default.
void inrealdef(float& x, ctext question, const float& xdef, int& ierr);
void inrealvindef(float& x, ctext question, const float& xdef, const float& xmin, const float& xmax,
                  int& ierr);

// Texts, without and with a default: the reply is cut to the text's length or filled with
// blanks.
void inchar1(vtext text, ctext question, int& ierr);
void inchardef(vtext text, ctext question, ctext deftext, int& ierr);

// Yes/no answers as flags (1 yes, 0 no; any non-zero default is yes), with a help table.
void inlogicdef(int& answer, ctext question, const int& ldef, int& ierr);
// The same on the given input and output units, with every line always shown.
void inlogicdef2(int& answer, ctext question, const int& ldef, const int& iuin, const int& iuout,
                 int& ierr);
