// Symbol points in single precision, every point of every shape, centred on the device origin.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "plot_util.h"

using namespace plt;

namespace {

using pts = std::vector<std::pair<float, float>>;

// One expected device call: polygon selects the "depolygon " prefix over "deline ", and p lists
// its points in drawing order.
struct call {
    bool polygon;
    pts p;
};

// Degrees to radians as the angle constants give it: (2 * pi/2) / 180.
float rd(float deg) {
    // pi / 180 is rounded before deg multiplies it. Regrouping to deg * pi / 180 could change the
    // last bit, and the test compares floats exactly.
    const float pi = 2.0f * 1.5707964f;
    return deg * (pi / 180.0f);
}

// The 20-point circle of radius r.
pts circle(float r) {
    pts p;
    // 18.947369 is 360 / 19, so twenty points make nineteen steps and the last lands back on the
    // first, up to rounding.
    const float step = rd(18.947369f);
    for (int i = 1; i <= 20; ++i) {
        const float a = float(i - 1) * step;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// The regular polygon of t sides, first vertex above the centre, closed.
pts polygon(int t, float r) {
    pts p;
    // For t = 3 the step is 120 degrees and the vertices lie at 90, 210, 330 and 450, the last
    // repeating the first.
    const float step = rd(360.0f / float(t)), start = rd(90.0f);
    for (int i = 1; i <= t + 1; ++i) {
        const float a = float(i - 1) * step + start;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

std::vector<call> expected(int type, float r) {
    // std::abs(INT_MIN) has no representable result, so INT_MAX stands in and falls through to the
    // default circle, still filled because type is negative.
    const int t = type == INT_MIN ? INT_MAX : std::abs(type);
    const bool fill = type < 0;
    // a and h are both r over the square root of two, one by multiplication and one by division.
    // They can differ in the last bit, so they are not interchangeable here.
    const float a = 0.70710677f * r, b = 0.8660254f * r, c = 0.5f * r, h = r / 1.4142135f;
    const float c54 = r * std::cos(rd(54.0f)), s54 = r * std::sin(rd(54.0f));
    const float c18 = r * std::cos(rd(18.0f)), s18 = r * std::sin(rd(18.0f));
    const float o = 0.0f;
    if (t >= 3 && t <= 9) return {{fill, polygon(t, r)}};
    switch (t) {
        case 10: return {{false, {{o, o}, {o, o}}}};
        case 11: return {{false, {{-r, o}, {r, o}}}};
        case 12: return {{false, {{o, -r}, {o, r}}}};
        case 13: return {{false, {{-r, o}, {r, o}}}, {false, {{o, -r}, {o, r}}}};
        case 14: return {{false, {{a, a}, {-a, -a}}}, {false, {{-a, a}, {a, -a}}}};
        case 15:
            return {{false, {{b, c}, {-b, -c}}}, {false, {{o, r}, {o, -r}}},
                    {false, {{-b, c}, {b, -c}}}};
        case 16:
            return {{false, {{o, o}, {b, -c}}}, {false, {{o, o}, {o, r}}},
                    {false, {{o, o}, {-b, -c}}}};
        // Five spokes from the centre, 72 degrees apart: at -54, 18, 90, 162 and 234 degrees.
        case 17:
            return {{false, {{o, o}, {c54, -s54}}}, {false, {{o, o}, {c18, s18}}},
                    {false, {{o, o}, {o, r}}},      {false, {{o, o}, {-c18, s18}}},
                    {false, {{o, o}, {-c54, -s54}}}};
        case 20: return {{fill, circle(r)}, {false, {{o, o}, {o, o}}}};
        case 21: return {{fill, circle(r)}, {false, {{-r, o}, {r, o}}}};
        case 22: return {{fill, circle(r)}, {false, {{o, -r}, {o, r}}}};
        case 23:
            // Vertical stroke first, the reverse of case 13; the order counts because calls are
            // matched by position.
            return {{fill, circle(r)}, {false, {{o, -r}, {o, r}}}, {false, {{-r, o}, {r, o}}}};
        // Corners at (h, h) lie at distance r from the centre, and the first is repeated to close
        // the square.
        case 40: return {{fill, {{h, h}, {-h, h}, {-h, -h}, {h, -h}, {h, h}}}};
        default: return {{fill, circle(r)}};
    }
}

}  // namespace

TEST(AcceptSymbol, EveryShapeInSinglePrecision) {
    open_plot();
    // Subplot 1 with its user origin on the device origin, so points are the bare offsets.
    float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
    run_console("", [&] { sus2cm1(x0, y0, xx, xy, yx, yy, 1); });
    // 28.35 * 0.4 = 11.34 device units across, so r is 5.67.
    const float size = 0.4f, r = 0.5f * (28.35f * size);
    std::vector<int> types = {0, 1, 2, 18, 19, 24, 39, 41, 1000, INT_MAX};
    for (int t = 3; t <= 17; ++t) types.push_back(t);
    for (int t = 20; t <= 23; ++t) types.push_back(t);
    types.push_back(40);
    std::vector<int> signed_types = {INT_MIN};  // no positive counterpart: the filled circle
    // Zero gets in twice, as -0 is 0 for an int; -INT_MAX still fits.
    for (int t : types) signed_types.insert(signed_types.end(), {t, -t});
    for (int st : signed_types) {
        SCOPED_TRACE(st);
        plt2blk.symbtype = st;
        plt2blk.symbsize = size;
        // Clearing here leaves only this symbol's calls in the record.
        devrec_clear();
        const float ux = 0, uy = 0;
        run_console("", [&] { ussymbol(&ux, &uy, 1); });
        const std::vector<call> want = expected(st, r);
        const std::vector<devcall>& got = devrec_calls();
        // Stops before got[k] could be indexed past its end.
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(got[k].line.rfind(want[k].polygon ? "depolygon " : "deline ", 0), 0u)
                << got[k].line;
            ASSERT_EQ(got[k].x.size(), want[k].p.size());
            for (size_t i = 0; i < want[k].p.size(); ++i) {
                EXPECT_EQ(got[k].x[i], want[k].p[i].first) << "call " << k << " point " << i;
                EXPECT_EQ(got[k].y[i], want[k].p[i].second) << "call " << k << " point " << i;
            }
        }
    }
}
