// Closing the plot window: the user's Return, then the context ended and the window disposed of.
#include "device.h"
#include "dialogs.h"
#include "frames.h"
#include "qzdev.h"
#include "qzrec.h"

// Waits for Return, then ends the drawing context and disposes of the plot window.
void intplend() {
    endpath();
    if (view.qzcontext) qz_flush(view.qzcontext);
    submenuhead(kQzIntplend);
    say("Ready to close the Quartz plot window");
    ftext<1> reply;
    int ierr = 0;
    inchar1(reply, "CR = Return to dispose of the plot", ierr);
    say("Ending QZ context");
    qzfinish();
    say("The plot window is closed");
    menutail();
}
