// Console lines shared by the curve-parameter routines, on the standard output unit.
#pragma once

#include <string>

#include "ftext.h"
#include "say.h"

// Reads a menu choice with the old-style dialogue: "your choice" (35 characters), default 99.
int cvchoice();

// Fixed-point field of a real, 8 wide with 3 decimals.
std::string f83(float x);

// Truncates a real toward zero; NaN gives 0 and values beyond the integer range its bound.
int cvtrunc(float x);
