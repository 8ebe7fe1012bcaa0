// Setters of the text alignment code and the text angle.
#include <string>

#include "attrset.h"
#include "dialogs.h"
#include "plotout.h"
#include "plotrec.h"

namespace {
// Holds the alignment code and the angle of plotted text in plt2blk. Each setter picks its
// starting value by mode (2 and 3 the stored one, 4 and 5 the default, otherwise the caller's),
// asks the user in modes 0, 2 and 4, and stores in modes 0 to 5. The alignment code is also
// checked on the way, since only some numbers in its range have a meaning; the angle is stored as
// given, without wrapping or limits.
const idtriple kStextalign{"stextalign ", " 2.3", "16-03-2009"};
const idtriple kStextangle{"stextangle ", " 2.1", "16-03-2009"};

// Box of a non-code (0, 4, 8 and their negatives) replaced by reset.
void just_reset_box(int& value, int reset) {
    warninghead(kStextalign);
    intline("just =", value, 6);
    // The old code must be printed before this assignment, or the box would show the new one
    // twice.
    value = reset;
    intline("===> RESET just =", value, 6);
    warningtail00();
}
}  // namespace

void stextalign(int& value, const int& inter) {
    if (inter == 2 || inter == 3) {
        value = plt2blk.just;
    } else if (inter == 4 || inter == 5) {
        value = -1;
        if (inter == 5) {
            submenuhead(kStextalign);
            say("INITIALISING TEXT ALIGNMENT TO: -1");
            say("=====> left-bottom trimmed");
        }
    } else if (value < -11 || value > 11) {
        // Only values supplied by the caller reach this test, not those of modes 2 to 5. In mode
        // 1, for example, 12 becomes -1 and is stored as such.
        warninghead(kStextalign);
        intline("trying to set justif =", value, 6);
        say("justif must be in [-11,11]");
        value = -1;
        intline("===> RESET justif =", value, 6);
        warningtail00();
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kStextalign);
        const char* const lines[] = {"-------------------------------------------",
                                     "          SETTING TEXT ALIGNMENT",
                                     "-------------------------------------------",
                                     " |just| indicates where the x,y point",
                                     "      is relative to the textstring",
                                     " if just < 0 leading and trailing blanks",
                                     "      will be ignored",
                                     "",
                                     "   9              10              11",
                                     "   |---------------|---------------|",
                                     "   5<==textstring==6==============>7",
                                     "   |---------------|---------------|",
                                     "   1               2               3",
                                     "",
                                     "-------------------------------------------"};
        for (const char* line : lines) say(padded(line, 43));
        intline("currently stored   :", plt2blk.just, 6);
        intline("suggested new value:", value, 6);
        menutail();
        int ierr = 0;
        const int lo = -11, hi = 11;
        // The limits still admit 0, 4, 8 and their negatives, which is why the codes are tested
        // again below.
        inintegvindef(value, "value of just", value, lo, hi, ierr);
    }
    if (inter < 0 || inter > 5) {
        noaction_box(kStextalign, inter, 6);
        return;
    }
    // Valid codes form three rows of three, 1-3, 5-7 and 9-11, so a multiple of 4 names no
    // position. The test follows the dialogue to cover typed values as well. The sign survives the
    // reset because it controls the trimming of blanks: -8 becomes -1 and 8 becomes 1, while 0
    // goes to -1.
    if (value == 0 || value == -4 || value == -8) just_reset_box(value, -1);
    if (value == 4 || value == 8) just_reset_box(value, 1);
    plt2blk.just = value;
}

void stextangle(float& value, const int& inter) {
    if (inter == 2 || inter == 3) {
        value = plt2blk.txtangle;
    } else if (inter == 4 || inter == 5) {
        value = 0.0f;
        if (inter == 5) {
            submenuhead(kStextangle);
            say("INITIALISING TEXT ANGLE TO: 0.0");
        }
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kStextangle);
        say_dashes();
        say("         TEXT ANGLE (degrees)");
        say_dashes();
        realline("currently stored   :", plt2blk.txtangle);
        realline("suggested new value:", value);
        menutail();
        int ierr = 0;
        inrealdef(value, "text angle in degrees", value, ierr);
    }
    // Other modes leave the stored angle untouched and only report that nothing was done.
    if (inter >= 0 && inter <= 5)
        plt2blk.txtangle = value;
    else
        noaction_box(kStextangle, inter, 6);
}
