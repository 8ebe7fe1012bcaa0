// The PostScript device's settings: the settings file "vekto7_ini.txt" and its dialogue.
#pragma once

#include "ftext.h"

// Overlay and copies live only while a plot opens; layout and flavour are kept in psparams.
struct pssettings_t {
    int overlay;      // 1: the plot is an overlay (no header in flavours 1 and 2)
    int ncopies;      // number of copies (Compressed flavour)
    ftext<3> layout;  // page layout code "P  ", "LUS", "LA4" (or what the file held)
    int flavour;      // 1 Compressed, 2 NeWS, 3 Illustrator 88
};

// The defaults: no overlay, 1 copy, portrait, NeWS.
pssettings_t pssettings_default();

// Reads the 14-column record, a shorter one filled with blanks; false when it is unreadable (s is
// then unchanged). A flavour outside 1..3 becomes 2.
bool pssettings_parse(ctext record, pssettings_t& s);

// The record of the settings, 14 characters.
ftext<14> pssettings_record(const pssettings_t& s);

// Reads the settings file on unit; false (and the defaults) when it is missing or unreadable.
bool pssettings_read(int unit, pssettings_t& s);

// Replaces the settings file safely (a temporary file renamed over it); false on failure.
bool pssettings_write(int unit, const pssettings_t& s);

// Shows the settings table inside a menu frame (lines only with the more-output level).
void pssettings_show(const pssettings_t& s);

// The settings dialogue: overlay, copies, page layout, flavour.
void pssettings_dialogue(pssettings_t& s);

// The settings file's name in the current folder.
constexpr const char* kPsSettingsFile = "vekto7_ini.txt";
