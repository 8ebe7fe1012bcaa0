// The frame of an axis and arcs of small circles (cones) about it.
#include <cmath>

#include "anglerad.h"
#include "arccount.h"
#include "circles.h"
#include "drawline.h"
#include "projection.h"
#include "runpoint.h"
#include "vecmath.h"

void axfram(const float& a, const float& b) {
    const float ca = std::cos(a);
    const float sa = std::sin(a);
    const float cb = std::cos(b);
    const float sb = std::sin(b);
    axf.at(1, 1) = ca * sb;
    axf.at(2, 1) = sa * sb;
    axf.at(3, 1) = -cb;
    axf.at(1, 2) = -sa;
    axf.at(2, 2) = ca;
    axf.at(3, 2) = 0.0f;
    axf.at(1, 3) = ca * cb;
    axf.at(2, 3) = sa * cb;
    axf.at(3, 3) = sb;
}

void dspscafaph(const float& az, const float& pl, const float& h, const float& t1,
                const float& t2) {
    axfram(az, pl);
    const float sh = std::sin(h);
    const float ch = std::cos(h);
    for (int i = 1; i <= 3; ++i) {
        axf.at(i, 1) = axf.at(i, 1) * sh;
        axf.at(i, 2) = axf.at(i, 2) * sh;
        axf.at(i, 3) = axf.at(i, 3) * ch;
    }

    int count = arc_count(t2 - t1, dspgcbk.ngcpts, anglerad(5));
    if (count < 2) count = 2;
    curve_setup(count, t1, t2);

    const int np = ptblock.np;
    const circle_points points = unit_circle_points(np, ptblock.pti, ptblock.ptd);
    const float* xp = points.cos_t;
    const float* yp = points.sin_t;

    // One pass for the three components. The frame and each point are read once: the stores
    // could otherwise change them, as far as the compiler knows.
    const axf_t f = axf;
    const float(&e)[3][3] = f.a;  // e[j][i] = row i of column j
    float* xe = cc3dbuff.xe;
    float* ye = cc3dbuff.ye;
    float* ze = cc3dbuff.ze;
    for (int k = 0; k < np; ++k) {
        const float ct = xp[k], st = yp[k];
        xe[k] = (e[1][0] * st + e[0][0] * ct) + e[2][0];
        ye[k] = (e[1][1] * st + e[0][1] * ct) + e[2][1];
        ze[k] = (e[1][2] * st + e[0][2] * ct) + e[2][2];
    }
    cc2lln(cc3dbuff.xe, cc3dbuff.ye, cc3dbuff.xe, cc3dbuff.ye, cc3dbuff.ze, np);
    spron(cc3dbuff.xe, cc3dbuff.ye, cc3dbuff.xe, cc3dbuff.ye, np);
    usline(cc3dbuff.xe, cc3dbuff.ye, np);
}
