// Range checks of integers and reals, with their error and warning boxes.
#include "rangecheck.h"

#include <string>

#include "boxes.h"
#include "fields.h"
#include "iocom.h"
#include "stopdialog.h"
#include "textconv.h"
#include "units.h"

// Tests a number against inclusive bounds and, on a miss, sets ierr to 1 and reports it in a
// console box. cinvin has a single ending, the STOP question, while crevin2 picks its ending by
// gravity and can write a bound back into the caller's variable. Either call may not return,
// because the stop dialogue can end the run by throwing run_end.
void cinvin(const int& value, const int& vmin, const int& vmax, ctext routine, ctext valname,
            int& ierr) {
    static const idtriple kId{"cinvin     ", " 3.1", "11-03-2000"};
    ierr = 0;
    if (vmin <= value && value <= vmax) return;
    ierr = 1;
    errorhead(kId);
    const int out = iocom.iuout;
    uwrite(out, " " + trimmed(valname).str() + " = " + fi(value, 12));
    uwrite(out, " outside [ " + fi(vmin, 12) + " , " + fi(vmax, 12) + " ]");
    uwrite(out, " Problem originated in :");
    uwrite(out, " subroutine: " + trimmed(routine).str());
    const int gravity = 1;
    errortail01(gravity);
}

void crevin2(ctext valname, float& value, const float& vmin, const float& vmax, ctext routine,
             const int& gravity, int& ierr) {
    static const idtriple kId{"crevin     ", " 3.0", "29-11-2001"};
    ierr = 0;
    // Both comparisons are false for a NaN, so the negated test lets it through unchanged.
    if (!(vmin > value || value > vmax)) return;
    ierr = 1;
    const int g = gravity;
    if (g == 0)
        warninghead(kId);
    else
        errorhead(kId);
    const int out = iocom.iuout;
    const std::string vname = trimmed(valname).str();
    uwrite(out, " Problem in subroutine: " + trimmed(routine).str());
    // Printed before the reset below, while value still holds what the caller passed.
    uwrite(out, " " + vname + " = " + ff(value, 15, 6) + " outside [ " + ff(vmin, 15, 6) + " , " +
                    ff(vmax, 15, 6) + " ]");
    if (g != 4) {
        // For 12 in [0, 10], vmin > value is false, so value becomes vmax, 10.
        value = vmin > value ? vmin : vmax;
        uwrite(out, " ==> RESET " + vname + " = " + ff(value, 15, 6));
    }
    // errorstop counts on its own scale: gravity 2, 3 and 4 here become its 0, 1 and 2.
    static const int resume = 0, stop = 1, halt = 2;
    switch (g) {
        case 0: warningtail00(); break;
        case 1: errortail00(); break;
        case 2:
            errorstop(resume);
            errortail00();
            break;
        case 3:
            errorstop(stop);
            errortail00();
            break;
        // No box tail follows, since errorstop(halt) throws instead of returning.
        case 4: errorstop(halt); break;
        default:
            uwrite(out, " unknown  gravity = " + fi(g, 12));
            uwrite(out, " ==> RESET gravity = " + fi(3, 12));
            errorstop(stop);
            errortail00();
            break;
    }
}
