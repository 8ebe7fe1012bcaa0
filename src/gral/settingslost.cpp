// A device's settings file that could not be written: its error box and the run's note of it.
#include "settingslost.h"

#include "boxes.h"
#include "runend.h"
#include "say.h"

void settings_not_saved(const idtriple& id, const std::string& file) {
    errorhead(id);
    say("Could not write the settings file " + file);
    say("===> SETTINGS NOT SAVED");
    errortail00();
    endrun_note_lost("could not write the settings file " + file + "; the settings are not saved");
}
