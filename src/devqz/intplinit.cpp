// Opening the plot window: settings file and its dialogue, window rectangle, window and context.
#include <string>

#include "device.h"
#include "dialogs.h"
#include "frames.h"
#include "qzdev.h"
#include "qzrec.h"
#include "qzsetup.h"
#include "runend.h"
#include "settingslost.h"
#include "textconv.h"
#include "units.h"

namespace {

// Shows the settings and lets the user change them; true when they were updated.
bool settings_dialogue(int& setup, int& alias) {
    int ierr = 0;
    say("             Default Settings:");
    say_dashes();
    say("Page setup = " + qzsetuplabel(setup).str());
    say(alias == 1 ? "Aliasing on" : "Aliasing off");
    say_dashes();
    int keep = 1;
    // A nonzero keep leaves setup and alias untouched and returns false, so the caller then writes
    // the settings file only if it could not be read.
    inlogicdef(keep, "Use default settings", 1, ierr);
    if (keep) return false;
    say_dashes();
    say("       Updating Default Settings:");
    say("         N.B. 100% scale is for");
    say("          90 dpi or 0.28 pitch");
    say_dashes();
    say("Page set up .................Command");
    for (int k = 0; k <= 4; ++k) say(qzsetupmenuline(k).str());
    say_dashes();
    // The bounds 0 and 4 match the five menu lines printed by the loop above; a further line needs
    // the upper bound moved with it.
    inintegvindef(setup, "page setup command", setup, 0, 4, ierr);
    say_dashes();
    say("Aliasing set up .............Command");
    say("Off ..............................0");
    say("On ...............................1");
    say_dashes();
    inintegvindef(alias, "aliasing set up", alias, 0, 1, ierr);
    return true;
}

// The bounds table of the new window.
void bounds_report(const qz_rect& screen) {
    // The longest label, "Obtained Window Title Bar", has exactly 25 characters; qzboundsrow cuts
    // longer ones. A row is then 1 + 25 + 1 + 4 * 6 = 51 characters, the length of the dashes.
    constexpr int kLabel = 25;
    const qz_rect requested{windevsize.iwtop, windevsize.iwleft, windevsize.iwbottom,
                            windevsize.iwright};
    say_dashes(51);
    // The 17 is the length of "Bounds in pixels:", so the title ends flush right in the 49 columns
    // between the bars.
    say("|" + std::string(49 - 17, ' ') + "Bounds in pixels:|");
    const std::string separator = "|" + std::string(49, '-') + "|";
    say(separator);
    qzboundsheader(kLabel);
    say(separator);
    qzboundsrow("Full screen", kLabel, screen);
    say(separator);
    qzboundsrow("Requested Window content", kLabel, requested);
    const struct {
        const char* label;
        int region;
    } obtained[4] = {{"Obtained Window content", kQzRegionContent},
                     {"Obtained Window Port", kQzRegionPort},
                     {"Obtained Full Window", kQzRegionWhole},
                     {"Obtained Window Title Bar", kQzRegionTitleBar}};
    for (const auto& o : obtained) {
        say(separator);
        qzboundsrow(ctext(o.label, int(std::char_traits<char>::length(o.label))), kLabel,
                    qz_window_bounds(view.qzwindow, o.region));
    }
    say_dashes(51);
}

}  // namespace

// Runs from intplend, before a new window is opened and at the end of a run. The context goes
// first because it points to the window. With the pointers nulled, a second call releases nothing,
// and the drawing entries that test view.qzcontext return early.
void qzfinish() {
    if (view.qzcontext) qz_context_end(view.qzport, view.qzcontext);
    if (view.qzwindow) qz_window_dispose(view.qzwindow);
    view.qzcontext = nullptr;
    view.qzport = nullptr;
    view.qzwindow = nullptr;
    console_set_wait(nullptr);
    atrunend_remove(qzfinish);
}

// Opens the plot window. name: not used; mode: even asks for the window name.
void intplinit(vtext name, const int& mode) {
    int ierr = 0;
    int setup = 1, alias = 1;
    bool read = qzreadsettings(setup, alias);
    if (!read) setup = 1, alias = 1;
    windevsize.ipagesetup = setup;

    submenuhead(kQzIntplinit);
    bool updated = settings_dialogue(windevsize.ipagesetup, alias);
    if (!read || updated) {
        if (qzwritesettings(windevsize.ipagesetup, alias)) {
            say_dashes();
            say("wendo1_ini_u.txt updated or created");
            say_dashes();
        } else {
            settings_not_saved(kQzIntplinit, "wendo1_ini_u.txt");
        }
    }

    const qz_rect screen = qz_screen_bounds();
    windevsize.pixpercm = 35.43307f;
    const qz_rect r = qzwinrect(screen, windevsize.ipagesetup, windevsize.pixpercm);
    windevsize.iwtop = r.top;
    windevsize.iwleft = r.left;
    windevsize.iwbottom = r.bottom;
    windevsize.iwright = r.right;

    say_dashes();
    say("OPENING QUARTZ WINDOW");
    ftext<25> cwinname = qzsetupwinname(windevsize.ipagesetup);
    if (mode % 2 == 0) inchardef(cwinname, "plot window name", cwinname, ierr);

    qzfinish();  // a window still open (never so from the plotting core) is not leaked
    view.qzwindow = qz_window_create(r);
    qz_window_set_title(view.qzwindow, trimmed(cwinname));
    qz_window_show(view.qzwindow);
    view.qzport = qz_window_port(view.qzwindow);
    atrunend(qzfinish);
    console_set_wait(qz_wait_input);

    bounds_report(screen);
    say("Obtained Window Content: Collapsed => 0 ?");
    say("Obtained Window Port   : Collapsed => not 0 ?");
    say_dashes();
    say("Starting QZ context");
    menutail();

    view.qzcontext = qz_context_begin(view.qzport);
    qz_set_antialias(view.qzcontext, alias == 1);
    view.iqzpath = 0;
}
