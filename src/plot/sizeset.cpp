// Setters of the text height and the line width, which hand the new value to the device.
#include <string>

#include "attrset.h"
#include "device.h"
#include "dialogs.h"
#include "plotout.h"
#include "plotrec.h"
#include "transform.h"

namespace {
const idtriple kStextsize{"stextsize  ", " 7.0", "21-05-2010"};
const idtriple kSlinewidth{"slinewidth ", " 5.2", "19-03-2009"};

// Label, a blank and the value with 2 decimals in 6 characters.
void shortline(const std::string& label, float v) { realline(label, v, 6, 2); }
}  // namespace

// The mode picks the starting value: the caller's (0, 1), the stored one (2, 3) or 0.5 cm (4, 5).
// The even ones then let the user change it, and the result goes back through value, into plt2blk
// and to the device.
void stextsize(float& value, const int& inter) {
    if (inter == 0 || inter == 1) {
        // The lower bound is exclusive: 0.02 itself is replaced by 0.5, while 1000 is accepted.
        if (value <= 0.02f || value > 1000.0f) {
            warninghead(kStextsize);
            say("TEXT SIZE OUT OF RANGE:");
            shortline(" txtheight =", value);
            shortline(" min =", 0.02f);
            // Written out because 1000.00 needs seven characters, one more than shortline's field.
            say(" max = 1000.00");
            value = 0.5f;
            shortline("==> RESET txtheight =", value);
            warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        value = plt2blk.txtheight;
    } else if (inter == 4 || inter == 5) {
        value = 0.5f;
        if (inter == 5) {
            submenuhead(kStextsize);
            say("INITIALISING TEXT SIZE TO: " + ff(value, 6, 2) + " cm");
        }
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kStextsize);
        say_dashes();
        say("                TEXT SIZE");
        say_dashes();
        shortline("present value in cm .......... ", value);
        menutail();
        int ierr = 0;
        const float lo = 0.02f, hi = 1000.0f;
        inrealvindef(value, "text height in cm", value, lo, hi, ierr);
    }
    // An unknown mode has matched none of the branches above, so value and the stored height are
    // both still unchanged here.
    if (inter < 0 || inter > 5) {
        noaction_box(kStextsize, inter, 6);
        return;
    }
    // Stored even when the plot is closed, but only until the next opening: plinit runs this
    // setter in mode 5, which puts 0.5 back.
    plt2blk.txtheight = value;
    if (iocom.lplotopen) {
        intstextsize(value);
        return;
    }
    warninghead(kStextsize);
    intline("inter =", inter, 6);
    say("Attempting to set textsize with");
    say("a closed plot file");
    say("===> Value stored but no further call to lib");
    warningtail00();
}

// Follows the same mode scheme as stextsize, with 0.02 cm as the initial thickness.
void slinewidth(float& value, const int& inter) {
    if (inter == 0 || inter == 1) {
        // 0.01 itself is rejected and becomes 0.02; 1000 is still allowed.
        if (value <= 0.01f || value > 1000.0f) {
            warninghead(kSlinewidth);
            say("LINE THICKNESS OUT OF RANGE:");
            realline(" line thickness (cm) =", value);
            realline(" min =", 0.01f);
            realline(" max =", 1000.0f);
            value = 0.02f;
            realline("==> RESET line thickness =", value);
            warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        value = plt2blk.linewidth;
    } else if (inter == 4 || inter == 5) {
        value = 0.02f;
        if (inter == 5) {
            submenuhead(kSlinewidth);
            say("INITIALISING LINE THICKNESS TO: " + ff(value, 8, 3) + " cm");
        }
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kSlinewidth);
        say_dashes();
        say("          LINE THICKNESS");
        say_dashes();
        realline("present value in cm ....... ", value);
        menutail();
        int ierr = 0;
        const float lo = 0.01f, hi = 1000.0f;
        inrealvindef(value, "line thickness in cm", value, lo, hi, ierr);
    }
    if (inter < 0 || inter > 5) {
        noaction_box(kSlinewidth, inter, 6);
        return;
    }
    plt2blk.linewidth = value;
    // The record keeps centimetres, while the device call gets the width in device units. The text
    // height, by contrast, is handed over in centimetres.
    float width = 0.0f;
    lengthcm2de(width, value);
    intslinewidth(width);
}
