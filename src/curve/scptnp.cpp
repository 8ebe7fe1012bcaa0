// Number of points of the running point: menu, range checks and warnings.
#include <climits>

#include "boxes.h"
#include "curvelines.h"
#include "dialogs.h"
#include "fields.h"
#include "frames.h"
#include "runpoint.h"

namespace {

// Settles the number of points n: it starts from the caller's np, the stored ptblock.np or a fixed
// 11, goes through npmenu when inter is even, and is then forced into range. The checks come after
// the menu, so they cover stored and caller values as well as typed ones. The result goes to both
// ptblock.np and np.
const idtriple kScptnp{"scptnp     ", " 1.0", "20-05-2008"};

// Menu of the number of points; n is edited in place until the user leaves with 99.
void npmenu(int& n) {
    for (;;) {
        submenuhead(kScptnp);
        say_dashes();
        say("RUNNING POINT PARAMETERS:                  ");
        say_dashes();
        say("max nb of points ................ " + fi(mp, 7));
        say("nb of points ..................10 " + fi(n, 7));
        // n arrives here before any range check, and INT_MIN - 1 would overflow, so that one value
        // is shown as it is. Otherwise 11 points show as 10 segments.
        say("nb of segments .................. " + fi(n == INT_MIN ? n : n - 1, 7));
        say_dashes();
        say("EXIT ..........................99");
        menutail();
        int choice = cvchoice();
        if (choice == 99) return;
        if (choice == 10) {
            int ierr = 0;
            inintegvindef(n, "nb of pts per curve", n, 1, mp, ierr);
        }
    }
}

}  // namespace

void scptnp(int& np, const int& inter) {
    int n = np;
    if (inter == 2 || inter == 3) n = ptblock.np;
    if (inter == 4 || inter == 5) {
        n = 11;
        submenuhead(kScptnp);
        say("INITIALIZING NUMBER OF POINTS TO: " + fi(n, 7));
    }
    if (inter % 2 == 0) npmenu(n);

    if (n > mp) {
        warninghead(kScptnp);
        say("nb of points = " + fi(n, 7) + " > curve buffer size = " + fi(mp, 7));
        n = mp;
        say("===> reset nb of points = " + fi(n, 7));
        say("===> WILL NOT PLOT ALL THE DATA");
        warningtail00();
    } else if (n == 1 && inter != 6 && inter != 7) {
        // A single point is accepted and kept; this is only a notice, which inter 6 and 7
        // suppress.
        warninghead(kScptnp);
        say("nb of points = " + fi(n, 7));
        say("===> WILL PLOT ONLY ONE POINT");
        warningtail00();
    } else if (n < 1) {
        errorhead(kScptnp);
        say("nb of points np = " + fi(n, 7));
        say("===> UPSTREAM PROBLEM ?");
        say("Increment inconsistent with bounds ?");
        n = 1;
        say("===> RESETTING np = " + fi(n, 7));
        errortail00();
    }
    ptblock.np = n;
    np = n;
}
