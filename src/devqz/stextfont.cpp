// Font setter of the window device: every font number draws with Geneva.
#include "boxes.h"
#include "device.h"
#include "dialogs.h"
#include "fields.h"
#include "frames.h"
#include "plotrec.h"
#include "qzdev.h"
#include "qzrec.h"

// Font setter with the inter protocol; font number 1..15 in and out.
void stextfont(int& font, const int& inter) {
    // Values 2 and 3 start from the stored font, 4 and 5 from font 1, 0 and 1 from the caller's;
    // the even ones then ask the user.
    if (inter == 2 || inter == 3) font = plt2blk.txtfont;
    if (inter == 4 || inter == 5) {
        font = 1;
        if (inter == 5) {
            submenuhead(kQzStextfont);
            say("INITIALISING TEXT FONT TO: 1 =  Geneva");
        }
    }
    // A path still open is stroked before the font changes, even when the call is rejected below.
    endpath();
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kQzStextfont);
        say_dashes();
        say("SETTING TEXT FONT");
        say_dashes();
        say("present value..............  " + fi(font, 6));
        say("Geneva.....................1");
        menutail();
        int ierr = 0;
        inintegvindef(font, "your choice", font, 1, 15, ierr);
    }
    if (inter >= 0 && inter <= 5 && font >= 1 && font <= 15) {
        plt2blk.txtfont = font;
        // Without a context the number is still stored, but no font is selected. The size follows
        // the page scale: cmtodelen / pixpercm is 1 in the 100% set-ups and about 0.77 at 27.3
        // pixels per cm.
        if (view.qzcontext)
            qz_select_font(view.qzcontext, "Geneva",
                           kQzPointsPerCm * plt2blk.txtheight * plt1blk.cmtodelen /
                               windevsize.pixpercm);
        return;
    }
    warninghead(kQzStextfont);
    if (font < 1 || font > 15)
        say("font number = " + fi(font, 6));
    else
        say("inter = " + fi(inter, 6));
    say("===> NO ACTION");
    warningtail00();
}
