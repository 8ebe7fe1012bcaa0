// Message boxes: error and warning headers and their closing routines with the pause.
#pragma once

#include "ftext.h"
#include "idtriple.h"

// Error box header (9 lines) on the error output unit, naming the caller.
void errorhead(ctext name, ctext version, ctext date);
inline void errorhead(const idtriple& id) { errorhead(id.name, id.version, id.date); }

// Warning box header (4 lines) on the error output unit, naming the caller.
void warninghead(ctext name, ctext version, ctext date);
inline void warninghead(const idtriple& id) { warninghead(id.name, id.version, id.date); }

// Closes an error box: the pause when lpause is on, then the star line.
void errortail00();

// Closes a warning box: the pause when lpause is on, then the slash line.
void warningtail00();

// The outdated-routine marker, then errortail00.
void errortail0();

// The outdated-routine marker, then warningtail00.
void warningtail0();

// The pause: "===> HIT RETURN TO CONTINUE" (or "... RESUME COMMANDS" with a command file) on the
// error output unit, then one line read from the error input unit.
void boxpause();
