// Old-style menu-choice dialogue: an integer with a default, untrimmed question, no echo.
#include "dialogs.h"

#include "dlgcommon.h"

void inintegdefnp(int& iv, ctext question, const int& idef, int& ierr) {
    ierr = 0;
    // Printed once before the loop, so a retry repeats the prompt lines but not this dotted line.
    dlg_out(dlg_dots());
    for (;;) {
        dlg_out(" Enter " + question.str());
        dlg_out(" or return for default value");
        dlg_out(" Default = " + fi(idef, 12));
        ftext<20> reply;
        dlg_read(iocom.iuin, reply);
        // A leading blank takes the default even when digits follow, so " 7" gives idef, not 7. A
        // lone comma or slash is accepted as well and leaves iv unchanged.
        if (dlg_takes_default(reply)) {
            iv = idef;
        } else if (free_int(reply, iv) == freeval::bad) {
            errorhead("inintegdefn", "1.10", "07-10-96  ");
            dlg_out(" could not read " + question.str());
            dlg_out("              RETRYING              ");
            errortail0();
            continue;
        }
        dlg_out(dlg_dots());
        return;
    }
}
