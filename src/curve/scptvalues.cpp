// Initial and final values, increment and name of the running point, with their menus.
#include "boxes.h"
#include "curvelines.h"
#include "dialogs.h"
#include "fields.h"
#include "frames.h"
#include "runpoint.h"

namespace {

// Three setters follow one scheme: inter 2 and 3 start from ptblock, 4 and 5 from a default, other
// values from the argument; an even inter then opens a menu that repeats until 99. The outcome is
// written to both ptblock and the argument, without a range check.
const idtriple kScptnam{"scptnam    ", " 1.0", "21-05-2008"};

// Head of the value menus: frame head naming the routine, title between dashes.
void valuemenuhead(const idtriple& id) {
    submenuhead(id);
    say_dashes();
    say("RUNNING POINT parameters :                 ");
    say_dashes();
}

// End of the value menus and the choice read from the user.
int valuemenutail() {
    say_dashes();
    say("EXIT ..........................99");
    menutail();
    return cvchoice();
}

}  // namespace

void scptif(float& pti, float& ptf, const int& inter) {
    float a = pti, b = ptf;
    if (inter == 2 || inter == 3) {
        a = ptblock.pti;
        b = ptblock.ptf;
    }
    if (inter == 4 || inter == 5) {
        a = 0.0f;
        b = 1.0f;
    }
    if (inter % 2 == 0) {
        for (;;) {
            valuemenuhead({"scptif     ", " 1.0", "21-05-2008"});
            say("initial value .................10 " + f83(a));
            say("final   value .................11 " + f83(b));
            int choice = valuemenutail();
            int ierr = 0;
            if (choice == 99) break;
            if (choice == 10) inrealdef(a, "initial value", a, ierr);
            if (choice == 11) inrealdef(b, "final value", b, ierr);
        }
    }
    // Stored on every call, so inter 1, which neither loads nor asks, is the way to put the
    // caller's own bounds into ptblock.
    ptblock.pti = a;
    ptblock.ptf = b;
    pti = a;
    ptf = b;
}

void scptd(float& ptd, const int& inter) {
    float d = ptd;
    if (inter == 2 || inter == 3) d = ptblock.ptd;
    // With the default bounds 0 and 1 this step gives 10 segments, which agrees with the 11 points
    // that scptnp sets for the same inter values.
    if (inter == 4 || inter == 5) d = 0.1f;
    if (inter % 2 == 0) {
        for (;;) {
            valuemenuhead({"scptd      ", " 1.0", "21-05-2008"});
            say("increment .....................10 " + f83(d));
            int choice = valuemenutail();
            int ierr = 0;
            if (choice == 99) break;
            if (choice == 10) inrealdef(d, "increment", d, ierr);
        }
    }
    ptblock.ptd = d;
    ptd = d;
}

void scptnam(vtext name, const int& inter) {
    // Unlike the numeric setters this one has no local copy: stored name, default and menu input
    // all go directly into the caller's text.
    if (inter == 2 || inter == 3) name.assign(ptblock.ptname);
    if (inter == 4 || inter == 5) name.assign("Point.parameter");
    if (inter % 2 == 0) {
        for (;;) {
            valuemenuhead(kScptnam);
            say("name ..........................10 " + ctext(name).str());
            int choice = valuemenutail();
            int ierr = 0;
            if (choice == 99) break;
            if (choice == 10) inchardef(name, "running point parameter name", name, ierr);
        }
    }
    ptblock.ptname = ctext(name);
    subtail(kScptnam);
}
