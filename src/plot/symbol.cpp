// Symbols: the shape of every symbol type, computed once per call, drawn at each point.
#include "symbol.h"

#include <cmath>
#include <limits>

#include "anglerad.h"
#include "device.h"
#include "iocom.h"
#include "plotrec.h"
#include "transform.h"

namespace {

// One device call of a symbol: count offsets (device units) drawn as an open line or a polygon.
struct stroke {
    const float* xs;
    const float* ys;
    int count;
    bool polygon;
};

// The 20-point circle of radius r (device units): 19 steps of 360/19 degrees, so that the last
// point closes the circle on the first.
void circle_offsets(float r, float* xs, float* ys) {
    constexpr float kStepDegrees = 360.0f / 19.0f;
    static_assert(kStepDegrees == 18.947369f, "the step of the plots drawn so far");
    const float step = rad(kStepDegrees);
    for (int i = 1; i <= 20; ++i) {
        const float a = float(i - 1) * step;
        xs[i - 1] = r * std::cos(a);
        ys[i - 1] = r * std::sin(a);
    }
}

// Fills the device buffer with the centre plus the offsets and hands it to the device.
void draw_stroke(const stroke& s, float xc, float yc) {
    for (int i = 0; i < s.count; ++i) {
        pltbuff1.xdevbuff[i] = xc + s.xs[i];
        pltbuff1.ydevbuff[i] = yc + s.ys[i];
    }
    if (s.polygon)
        depolygon(pltbuff1.xdevbuff, pltbuff1.ydevbuff, s.count);
    else
        deline(pltbuff1.xdevbuff, pltbuff1.ydevbuff, s.count);
}

}  // namespace

void ussymbol(const float* x, const float* y, const int& n) {
    if (n <= 0 || !iocom.lplotopen) return;
    float r = 0.0f;
    const float half = 0.5f * plt2blk.symbsize;
    lengthcm2de(r, half);
    const int type = plt2blk.symbtype;
    // The most negative type has no positive counterpart; like every type without a shape of
    // its own it draws the circle.
    const int t = type == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                          : (type < 0 ? -type : type);
    const bool filled = type < 0;

    // Shape offsets: xs1/ys1 the outline or the strokes, xs2/ys2 the marks of circles with marks.
    float xs1[20] = {}, ys1[20] = {}, xs2[4] = {}, ys2[4] = {};
    stroke strokes[5];
    int nstrokes = 0;
    auto add = [&](const float* xs, const float* ys, int count, bool polygon) {
        strokes[nstrokes++] = stroke{xs, ys, count, polygon};
    };
    // Strokes of two points each, from pairs of offsets in xs1/ys1.
    auto pairs = [&](int npairs) {
        for (int p = 0; p < npairs; ++p) add(xs1 + 2 * p, ys1 + 2 * p, 2, false);
    };

    if (t >= 3 && t <= 9) {
        const float step = rad(360.0f / float(t));
        const float up = rad(90.0f);
        for (int i = 1; i <= t + 1; ++i) {
            const float a = float(i - 1) * step + up;
            xs1[i - 1] = r * std::cos(a);
            ys1[i - 1] = r * std::sin(a);
        }
        add(xs1, ys1, t + 1, filled);
    } else if (t == 10) {
        add(xs1, ys1, 2, false);  // the centre twice
    } else if (t == 11 || t == 13) {
        xs1[0] = -r;
        xs1[1] = r;
        if (t == 13) {
            ys1[2] = -r;
            ys1[3] = r;
        }
        pairs(t == 11 ? 1 : 2);
    } else if (t == 12) {
        ys1[0] = -r;
        ys1[1] = r;
        pairs(1);
    } else if (t == 14) {
        const float a = 0.70710677f * r;
        xs1[0] = a, ys1[0] = a, xs1[1] = -a, ys1[1] = -a;
        xs1[2] = -a, ys1[2] = a, xs1[3] = a, ys1[3] = -a;
        pairs(2);
    } else if (t == 15) {
        const float b = 0.8660254f * r, c = 0.5f * r;
        xs1[0] = b, ys1[0] = c, xs1[1] = -b, ys1[1] = -c;
        xs1[2] = 0, ys1[2] = r, xs1[3] = 0, ys1[3] = -r;
        xs1[4] = -b, ys1[4] = c, xs1[5] = b, ys1[5] = -c;
        pairs(3);
    } else if (t == 16 || t == 17) {
        // Rays from the centre: pairs (centre, end).
        float ex[5], ey[5];
        int nrays;
        if (t == 16) {
            const float b = 0.8660254f * r, c = -0.5f * r;
            ex[0] = b, ey[0] = c, ex[1] = 0, ey[1] = r, ex[2] = -b, ey[2] = c;
            nrays = 3;
        } else {
            const float c54 = std::cos(rad(54.0f)), s54 = std::sin(rad(54.0f));
            const float c18 = std::cos(rad(18.0f)), s18 = std::sin(rad(18.0f));
            ex[0] = r * c54, ey[0] = -(r * s54);
            ex[1] = r * c18, ey[1] = r * s18;
            ex[2] = 0, ey[2] = r;
            ex[3] = -(r * c18), ey[3] = r * s18;
            ex[4] = -(r * c54), ey[4] = -(r * s54);
            nrays = 5;
        }
        for (int p = 0; p < nrays; ++p) {
            xs1[2 * p + 1] = ex[p];
            ys1[2 * p + 1] = ey[p];
        }
        pairs(nrays);
    } else if (t == 40) {
        const float h = r / 1.4142135f;
        const float sx[5] = {h, -h, -h, h, h}, sy[5] = {h, h, -h, -h, h};
        for (int i = 0; i < 5; ++i) xs1[i] = sx[i], ys1[i] = sy[i];
        add(xs1, ys1, 5, filled);
    } else {
        circle_offsets(r, xs1, ys1);
        add(xs1, ys1, 20, filled);
        if (t == 20) {
            add(xs2, ys2, 2, false);  // the centre dot
        } else if (t == 21) {
            xs2[0] = -r, xs2[1] = r;
            add(xs2, ys2, 2, false);
        } else if (t == 22) {
            ys2[0] = -r, ys2[1] = r;
            add(xs2, ys2, 2, false);
        } else if (t == 23) {
            ys2[0] = -r, ys2[1] = r;
            xs2[2] = -r, xs2[3] = r;
            add(xs2, ys2, 2, false);
            add(xs2 + 2, ys2 + 2, 2, false);
        }
    }

    const int one = 1;
    for (int j = 0; j < n; ++j) {
        float xc = 0.0f, yc = 0.0f;
        us2de(&xc, &yc, &x[j], &y[j], one);
        for (int s = 0; s < nstrokes; ++s) draw_stroke(strokes[s], xc, yc);
    }
}
