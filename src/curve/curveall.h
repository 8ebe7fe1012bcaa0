// The curve-parameter overview: initialises, lists and edits fixed, level and running-point
// parameters.
#pragma once

// inter 4: initialise with menus, then menu; 5: initialise silently; 6: listing;
// other even: menu; other odd: nothing.
void scall(const int& inter);

// The curve records (ptblock, plevblock, pfixblock) back to program start (all zero).
void curve_reset();
