// A device's settings file that could not be written: its error box and the run's note of it.
#pragma once

#include <string>

#include "idtriple.h"

// The error box of the caller id saying that the settings file named file could not be written
// and the settings are not saved; the run notes the file as lost (endrun_note_lost).
void settings_not_saved(const idtriple& id, const std::string& file);
