// Circles, circular arcs and arrows drawn directly in user units of the current subplot.
#include <cmath>

#include "anglerad.h"
#include "arccount.h"
#include "circles.h"
#include "drawline.h"
#include "runpoint.h"

void usacircle(const float& xc, const float& yc, const float& r, const float& a1, const float& a2,
               const int& n) {
    curve_setup(arc_count(a2 - a1, n, anglerad(7)), a1, a2);

    const int np = ptblock.np;
    const float ptd = ptblock.ptd;
    // Starting one step early makes the first addition in the loop land on pti: with pti = 0 and
    // ptd = 0.1, pt goes from -0.1 to 0.
    float pt = ptblock.pti - ptd;
    for (int ipt = 1; ipt <= np; ++ipt) {
        pt = ptd + pt;
        cc2dbuff.xp[ipt - 1] = std::cos(pt) * r + xc;
        cc2dbuff.yp[ipt - 1] = std::sin(pt) * r + yc;
    }
    // The record keeps the last angle and an index one past the last point.
    ptblock.pt = pt;
    ptblock.ipt = np + 1;
    usline(cc2dbuff.xp, cc2dbuff.yp, np);
}

void uscircle(const float& xc, const float& yc, const float& r, const int& n) {
    const float a1 = 0.0f;
    const float a2 = anglerad(7);
    usacircle(xc, yc, r, a1, a2, n);
}

// The shaft covers 60 percent of the length. From (0, 0) to (1, 0) the head's base is at (0.6, 0)
// with corners (0.6, 0.15) and (0.6, -0.15); its fourth point repeats the first to close the
// triangle.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, const int& n) {
    for (int i = 0; i < n; ++i) {
        const float dx = 0.6f * (x2[i] - x1[i]);
        const float dy = 0.6f * (y2[i] - y1[i]);
        const float bx = x1[i] + dx;
        const float by = y1[i] + dy;
        const float qx = -0.25f * dy;
        const float qy = 0.25f * dx;
        const float shaft_x[2] = {x1[i], bx};
        const float shaft_y[2] = {y1[i], by};
        const float head_x[4] = {bx + qx, bx - qx, x2[i], bx + qx};
        const float head_y[4] = {by + qy, by - qy, y2[i], by + qy};
        const int two = 2;
        const int four = 4;
        usline(shaft_x, shaft_y, two);
        usline(head_x, head_y, four);
    }
}
