// Routines with their descriptions and without.
#pragma once

// Described by the block above it, which the next declaration shares.
void described();
void shares();
void trailing();  // Described after it, on its line.

void bare();

#include <string>
std::string after_directive(int n);
