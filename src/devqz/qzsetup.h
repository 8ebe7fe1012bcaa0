// Page set-ups of the window device: labels, window rectangle, scale and the settings file.
#pragma once

#include "ftext.h"
#include "qzplat.h"

// Label of a page set-up code on the settings line ("ERROR: Unexpected set up" outside 0..4).
ctext qzsetuplabel(int setup);
// Default window name of a page set-up code.
ctext qzsetupwinname(int setup);
// Line of the page set-up update menu for a code 0..4.
ctext qzsetupmenuline(int setup);

// The window content rectangle for a page set-up on a screen rectangle (global pixels):
// 44 pixels left free at top and bottom, the bottom-right corner kept, cut from top or left.
qz_rect qzwinrect(const qz_rect& screen, int setup, float pixpercm);
// Device units (pixels) per centimetre of a page set-up for a window rectangle.
float qzscale(const qz_rect& win, int setup, float pixpercm);

constexpr const char* kQzSettingsFile = "wendo1_ini_u.txt";

// Reads the first record of the settings file: true with both digits read (a blank reads 0),
// false when the file is missing, empty or unreadable (setup and alias then untouched).
bool qzreadsettings(int& setup, int& alias);
// Writes the settings file afresh through a temporary file and a rename; false on failure
// (the old file is then left as it was).
bool qzwritesettings(int setup, int alias);
