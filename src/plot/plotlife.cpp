// Plot life cycle: opening (plinit), new page (newpage) and closing (plend) through the device.
#include "plotlife.h"

#include "device.h"
#include "dialogs.h"
#include "plotout.h"

namespace {
const idtriple kPlinit{"plinit     ", " 6.1", "14-05-2010"};
const idtriple kPlend{"plend      ", " 6.0", "17-03-2009"};
const idtriple kNewpage{"newpage    ", " 6.0", "17-03-2009"};
}  // namespace

// An open plot is kept as it is: the call only warns, and leaves the name and the plot parameters
// as they were.
void plinit(vtext name, const int& mode) {
    if (iocom.lplotopen) {
        warninghead(kPlinit);
        say("Plot file or window is already opened");
        say("==> appending to current plot file/window");
        warningtail00();
        return;
    }
    intplinit(name, mode);
    // Must be set before splotparam2, which skips the device scaling and the drawing attributes
    // while the flag is 0.
    iocom.lplotopen = 1;
    // Modes 2 and 3 keep the user scaling and the colour table (7); other modes initialise both
    // (5). Both values are odd, so the attribute menu doesn't open.
    const int setup = (mode == 2 || mode == 3) ? 7 : 5;
    splotparam2(setup);
}

void plend() {
    if (iocom.lplotopen) {
        intplend();
        iocom.lplotopen = 0;
        return;
    }
    warninghead(kPlend);
    say("The plot window or file is already closed");
    warningtail00();
}

void newpage() {
    submenuhead(kNewpage);
    say("IT IS SUGGESTED TO CLEAR THE PLOT");
    say("You can:");
    say("clear the window / add a page to the file ..0");
    say("close the window / file and open a new one .1");
    say("append to the current window / file ........2");
    menutail();
    const ftext<20> question("your choice");
    int choice = 0, ierr = 0;
    const int def = 0, lo = 0, hi = 2;
    inintegvindef(choice, question, def, lo, hi, ierr);
    if (choice == 0) {
        // Only an open plot has a page to add.
        if (iocom.lplotopen) intnewpage();
    } else if (choice == 1) {
        // plend has to come first, since plinit only appends while a plot is open. Mode 2 then
        // carries the user scaling over to the new plot.
        plend();
        ftext<20> next("Next_plot");
        const int mode = 2;
        plinit(next, mode);
    }
}

void slinestyle(int& code, const int& inter) {}
