// Opening a file on a unit, by the file-choosing dialog, by prompt or silently (opef2).
#pragma once

#include "ftext.h"

// Opens a file on `unit` and returns with it open. flag 0 with iocom.iuin 5: the file-choosing
// dialog (the chosen path is written back into fname); flag 0 with another input unit: the name
// is asked with fname as default; any other flag: fname is opened silently. status "old" needs an
// existing readable regular file; any other status creates or replaces the file. A written file
// replaces the earlier one only when it is closed complete (uway::replace).
// A failed open warns and starts again, except with flag 1, where it ends the run.
void opef2(vtext fname, ctext descr, const int& unit, ctext status, const int& flag);

// The platform open: opens path (leading and trailing blanks dropped) on unit with the status
// (trailing blanks dropped, any case); false when it cannot. An empty path (length 0 or a first
// byte 0) runs the file-choosing dialog: one console line names the file, an empty line cancels.
bool unitopen(const int& unit, ctext path, ctext status);

// The name of the file open on unit, as given when it was opened, cut or blank-filled into name.
void unitname(const int& unit, vtext name);
