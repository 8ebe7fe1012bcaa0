// Half great circles on the lower hemisphere and the settings of their point count.
#include <cmath>
#include <cstring>

#include "anglerad.h"
#include "circles.h"
#include "dialogs.h"
#include "drawline.h"
#include "frames.h"
#include "projection.h"
#include "runpoint.h"
#include "say.h"
#include "vecmath.h"

// Draws half great circles as projected polylines and keeps the number of points used for each.
// The count set by sdspgc goes through the running-point set-up, which yields the step from 0 to
// pi; the cosines and sines of those points are then shared by every circle of a call. A single
// set of points is kept, so a call with another count, start or step overwrites the arrays that
// earlier results point to. The count must not exceed mp, the size of these arrays and of the
// scratch buffers.
circle_points unit_circle_points(int np, float t0, float dt) {
    static float cos_t[mp], sin_t[mp], last_t;
    static int kept_np = 0;
    static float kept_t0, kept_dt;
    const int n = np < 0 ? 0 : np;
    // Compared bit for bit: every float, a NaN too, then gives the same points again.
    const bool same = kept_np == n && std::memcmp(&kept_t0, &t0, sizeof t0) == 0 &&
                      std::memcmp(&kept_dt, &dt, sizeof dt) == 0;
    if (!same) {
        last_t = t0;
        for (int i = 0; i < n; ++i) {
            // Multiplying from the start, rather than adding the step repeatedly, keeps rounding
            // errors from building up along the arc.
            last_t = t0 + dt * float(i);
            cos_t[i] = std::cos(last_t);
            sin_t[i] = std::sin(last_t);
        }
        kept_np = n;
        kept_t0 = t0;
        kept_dt = dt;
    }
    // The running point is set even when the kept values are reused, so its state does not depend
    // on whether they were recomputed.
    ptblock.pt = last_t;
    ptblock.ipt = np + 1;
    return {cos_t, sin_t};
}

void dspgcfadn(const float* az, const float* dip, const int& n) {
    float t0 = 0.0f;
    float tpi = anglerad(5);
    scptnp(dspgcbk.ngcpts, 1);
    scptif(t0, tpi, 1);
    scptend(101, 1);

    // Count and step are read only after the three set-up calls, which prepare them.
    const int np = ptblock.np;
    // From 0 with the non-negative step of 0 to pi: 0 + ptd * i is ptd * i.
    const circle_points c = unit_circle_points(np, 0.0f, ptblock.ptd);
    const float* xp = c.cos_t;
    const float* yp = c.sin_t;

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
        // The point is read once: the stores could otherwise change it, as far as the compiler
        // knows.
        for (int i = 0; i < np; ++i) {
            const float ct = xp[i], st = yp[i];
            // The point is cos t times the strike direction plus sin t times the dip direction.
            // For strike 0 and dip pi/2, t = 0 gives (1, 0, 0) and t = pi/2 gives (0, 0, 1),
            // straight down. With a dip from 0 to pi/2, z stays non-negative over the half turn,
            // which keeps the arc on the lower hemisphere.
            xe[i] = c1 * ct - p * st;
            ye[i] = q * st + s1 * ct;
            ze[i] = s2 * st;
        }
        // Both conversions overwrite their input, so their order is fixed and the directions must
        // be rebuilt for the next circle.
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
            // The limits 1 and 1000 apply to the typed count; v changes nothing outside until the
            // loop ends and it is stored.
            if (choice == 10) inintegvindef(v, "nb of pts per great circle", v, 1, 1000, ierr);
        }
    }
    dspgcbk.ngcpts = v;
    np = v;
}
