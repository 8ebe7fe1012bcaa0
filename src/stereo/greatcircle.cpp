// Half great circles on the lower hemisphere and the settings of their point count.
#include <cmath>

#include "anglerad.h"
#include "circles.h"
#include "dialogs.h"
#include "drawline.h"
#include "frames.h"
#include "projection.h"
#include "runpoint.h"
#include "say.h"
#include "vecmath.h"

void dspgcfadn(const float* az, const float* dip, const int& n) {
    float t0 = 0.0f;
    float tpi = anglerad(5);
    scptnp(dspgcbk.ngcpts, 1);
    scptif(t0, tpi, 1);
    scptend(101, 1);

    const int np = ptblock.np;
    float* xp = cc2dbuff.xp;
    float* yp = cc2dbuff.yp;
    const float ptd = ptblock.ptd;
    float t = 0.0f;
    for (int ipt = 1; ipt <= np; ++ipt) {
        t = ptd * float(ipt - 1);
        xp[ipt - 1] = std::cos(t);
        yp[ipt - 1] = std::sin(t);
    }
    ptblock.pt = t;
    ptblock.ipt = np + 1;

    float* xe = cc3dbuff.xe;
    float* ye = cc3dbuff.ye;
    float* ze = cc3dbuff.ze;
    const int ncircles = n;
    for (int k = 0; k < ncircles; ++k) {
        const float c1 = std::cos(az[k]);
        const float s1 = std::sin(az[k]);
        const float c2 = std::cos(dip[k]);
        const float s2 = std::sin(dip[k]);
        const float p = s1 * c2;
        const float q = c1 * c2;
        for (int i = 0; i < np; ++i) {
            xe[i] = c1 * xp[i] - p * yp[i];
            ye[i] = q * yp[i] + s1 * xp[i];
            ze[i] = s2 * yp[i];
        }
        cc2lln(xe, ye, xe, ye, ze, np);
        spron(xe, ye, xe, ye, np);
        usline(xe, ye, np);
    }
}

void sdspgc(int& np, const int& inter) {
    static const idtriple kId{"sdspgc     ", " 1.1", "12-04-2000"};
    int v = np;
    if (inter == 2 || inter == 3) {
        v = dspgcbk.ngcpts;
    } else if (inter == 4 || inter == 5) {
        submenuhead(kId);
        say("INITIALIZING GREAT CIRCLE PARAMETERS");
        v = 40;
    }
    if (inter % 2 == 0) {
        const ftext<35> choice_question("your choice");
        for (;;) {
            submenuhead(kId);
            say("-------------------------------------------");
            say("      GREAT CIRCLES PARAMETERS: ");
            say("-------------------------------------------");
            say("nb of points to draw ..........10 " + std::to_string(v));
            say("-------------------------------------------");
            say("EXIT ..........................99");
            say("-------------------------------------------");
            int choice = 99;
            int ierr = 0;
            inintegdefnp(choice, choice_question, 99, ierr);
            if (choice == 99) break;
            if (choice == 10) inintegvindef(v, "nb of pts per great circle", v, 1, 1000, ierr);
        }
    }
    dspgcbk.ngcpts = v;
    np = v;
}
