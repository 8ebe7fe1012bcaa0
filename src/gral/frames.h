// Console record set-up and report, and the menu frames that open and close every menu.
#pragma once

#include "ftext.h"
#include "idtriple.h"

// Fills the console record (units 5 and 6, pause on, output levels on/on/off) and announces it;
// with report switch 0 also prints the set-up report.
void initsio2(const int& ireport);

// Prints the "INPUT/OUTPUT SET UP:" report of the console record: its lines on unit iu, its frame
// on the standard output unit.
void writesio(const int& iu);

// Opens a menu frame on the standard output unit; prints the name as passed (all characters).
void submenuhead(ctext name, ctext version, ctext date);
inline void submenuhead(const idtriple& id) { submenuhead(id.name, id.version, id.date); }

// Closes a frame on the standard output unit.
void menutail();

// Exiting frame on the standard output unit, only when maximum output (lwito 3) is on.
void subtail(ctext name, ctext version, ctext date);
inline void subtail(const idtriple& id) { subtail(id.name, id.version, id.date); }
