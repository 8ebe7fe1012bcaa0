// Symbol geometry of every type family through the recording device.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "plot_util.h"

using namespace plt;

namespace {
// Draws the symbol of the type at user point (0, 0) of a 1:1 subplot whose origin lies at the
// device point (100, 200); symbol size 0.4 cm, so r = 5.67 device units.
std::vector<devcall> symbol_calls(int type, float size = 0.4f) {
    // Drops earlier calls, so that the sizes checked by the tests count this symbol alone.
    devrec_clear();
    // Type and size are shared state that ussymbol reads, and both stay set after the return.
    plt2blk.symbtype = type;
    plt2blk.symbsize = size;
    const float x = 0, y = 0;
    run_console("", [&] { ussymbol(&x, &y, 1); });
    return devrec_calls();
}

// Opens the plot first, since a scaling is combined with the device scale only while a plot is
// open. The origin is given in centimetres, and 28.35 device units to the centimetre bring it to
// (100, 200).
void setup_symbols() {
    open_plot();
    float x0 = 100.0f / 28.35f, y0 = 200.0f / 28.35f, xx = 1, xy = 0, yx = 0, yy = 1;
    run_console("", [&] { sus2cm1(x0, y0, xx, xy, yx, yy, 1); });
}

// Takes the first word of the recorded line, so "deline n=2 ..." gives "deline".
std::string kind(const devcall& c) { return c.line.substr(0, c.line.find(' ')); }

// Expects point i of the call at offset (dx, dy) from the centre.
void expect_at(const devcall& c, size_t i, float dx, float dy) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
    ASSERT_LT(i, c.x.size());
    // Floats near 200 lie about 1.5e-5 apart, so the tolerance allows for some rounding in the sum
    // of centre and offset, but for no visible shift.
    EXPECT_NEAR(c.x[i] - 100.0f, dx, 2e-4f) << c.line;
    EXPECT_NEAR(c.y[i] - 200.0f, dy, 2e-4f) << c.line;
}
const float r = 5.67f;
}  // namespace

TEST(Symbol, RegularPolygonsStartAboveTheCentre) {
    setup_symbols();
    for (int t = 3; t <= 9; ++t) {
        std::vector<devcall> c = symbol_calls(t);
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(kind(c[0]), "deline");
        // One point more than there are corners, because the outline repeats its first vertex.
        ASSERT_EQ(c[0].x.size(), size_t(t + 1));
        expect_at(c[0], 0, 0, r);
        expect_at(c[0], size_t(t), 0, r);  // closes on the first vertex
        // Vertices run anticlockwise from 90 degrees in steps of 360/t; for t = 4 the next one
        // lies at 180 degrees.
        const double a = 2 * M_PI / t + M_PI / 2;
        expect_at(c[0], 1, float(r * std::cos(a)), float(r * std::sin(a)));
        // The sign of the type selects the filled form, which goes out as one depolygon call.
        c = symbol_calls(-t);
        EXPECT_EQ(kind(c[0]), "depolygon");
    }
    // The triangle of size 0.4 cm: vertices at 90, 210, 330 and 450 degrees.
    const std::vector<devcall> c = symbol_calls(3);
    expect_at(c[0], 1, -0.8660254f * r, -0.5f * r);
    expect_at(c[0], 2, 0.8660254f * r, -0.5f * r);
    // Type 4 stands on a corner, type 40 has sides parallel to the axes.
    expect_at(symbol_calls(4)[0], 1, -r, 0);
    const std::vector<devcall> sq = symbol_calls(40);
    ASSERT_EQ(sq[0].x.size(), 5u);
    // The corners lie on the same circle of radius r as those of the other polygons, so each
    // coordinate is r / sqrt(2), about 4.01.
    const float h = r / 1.4142135f;
    expect_at(sq[0], 0, h, h);
    expect_at(sq[0], 1, -h, h);
    expect_at(sq[0], 2, -h, -h);
    expect_at(sq[0], 3, h, -h);
    expect_at(sq[0], 4, h, h);
    EXPECT_EQ(kind(symbol_calls(-40)[0]), "depolygon");
}

TEST(Symbol, StrokesAndRaysAreNeverFilled) {
    setup_symbols();
    struct strokes {
        int type;
        std::vector<std::vector<std::pair<float, float>>> calls;
    };
    // a is r times the cosine of 45 degrees; b and c are r times the cosine and sine of 30
    // degrees.
    const float a = 0.70710677f * r, b = 0.8660254f * r, c = 0.5f * r;
    // The angles are 54 and 18 degrees in radians. With the signs in the table they give five rays
    // at -54, 18, 90, 162 and 234 degrees, 72 degrees apart.
    const float c54 = std::cos(0.9424778f) * r, s54 = std::sin(0.9424778f) * r;
    const float c18 = std::cos(0.31415927f) * r, s18 = std::sin(0.31415927f) * r;
    // Order and direction both count, as the calls are compared one by one and start point before
    // end point. Types 11 to 15 are full lines through the centre, 16 and 17 are rays from it, and
    // 10 is a line of zero length at the centre.
    const strokes cases[] = {
        {10, {{{0, 0}, {0, 0}}}},
        {11, {{{-r, 0}, {r, 0}}}},
        {12, {{{0, -r}, {0, r}}}},
        {13, {{{-r, 0}, {r, 0}}, {{0, -r}, {0, r}}}},
        {14, {{{a, a}, {-a, -a}}, {{-a, a}, {a, -a}}}},
        {15, {{{b, c}, {-b, -c}}, {{0, r}, {0, -r}}, {{-b, c}, {b, -c}}}},
        {16, {{{0, 0}, {b, -c}}, {{0, 0}, {0, r}}, {{0, 0}, {-b, -c}}}},
        {17,
         {{{0, 0}, {c54, -s54}},
          {{0, 0}, {c18, s18}},
          {{0, 0}, {0, r}},
          {{0, 0}, {-c18, s18}},
          {{0, 0}, {-c54, -s54}}}},
    };
    for (const strokes& s : cases)
        for (int sign : {1, -1}) {
            // Both signs must give the same open lines, since a stroke has no area to fill.
            const std::vector<devcall> calls = symbol_calls(sign * s.type);
            ASSERT_EQ(calls.size(), s.calls.size()) << s.type;
            for (size_t k = 0; k < calls.size(); ++k) {
                EXPECT_EQ(kind(calls[k]), "deline") << s.type;
                ASSERT_EQ(calls[k].x.size(), 2u);
                for (size_t i = 0; i < 2; ++i)
                    expect_at(calls[k], i, s.calls[k][i].first, s.calls[k][i].second);
            }
        }
}

TEST(Symbol, CirclesWithMarksAndTheDefaultCircle) {
    setup_symbols();
    // Apart from 1, these types have no shape of their own and fall back to the circle. They
    // include the neighbours of the special ranges: 18 and 19 between strokes and marked circles,
    // 24 just after those, and 39 and 41 around the upright square.
    for (int t : {1, 0, 2, 18, 19, 24, 39, 41, 1000}) {
        const std::vector<devcall> c = symbol_calls(t);
        ASSERT_EQ(c.size(), 1u) << t;
        EXPECT_EQ(kind(c[0]), "deline");
        ASSERT_EQ(c[0].x.size(), 20u);
        expect_at(c[0], 0, r, 0);
        expect_at(c[0], 19, r, 0);  // 19 steps of 360/19 degrees close the circle
        // Point 5 lies at 5 * 360/19, about 94.7 degrees, which pins down the anticlockwise
        // direction as well as the step.
        expect_at(c[0], 5, float(r * std::cos(5 * 2 * M_PI / 19)),
                  float(r * std::sin(5 * 2 * M_PI / 19)));
    }
    EXPECT_EQ(kind(symbol_calls(-1)[0]), "depolygon");

    struct marks {
        int type;
        std::vector<std::vector<std::pair<float, float>>> calls;
    };
    // Type 23 draws its vertical line first, the reverse of the plain cross of type 13.
    const marks cases[] = {{20, {{{0, 0}, {0, 0}}}},
                           {21, {{{-r, 0}, {r, 0}}}},
                           {22, {{{0, -r}, {0, r}}}},
                           {23, {{{0, -r}, {0, r}}, {{-r, 0}, {r, 0}}}}};
    for (const marks& m : cases) {
        // The negative type fills only the circle; the marks remain deline calls. The circle comes
        // first, so that its filling can't cover them.
        const std::vector<devcall> c = symbol_calls(-m.type);
        ASSERT_EQ(c.size(), 1 + m.calls.size()) << m.type;
        EXPECT_EQ(kind(c[0]), "depolygon");
        EXPECT_EQ(c[0].x.size(), 20u);
        for (size_t k = 0; k < m.calls.size(); ++k) {
            EXPECT_EQ(kind(c[k + 1]), "deline");
            for (size_t i = 0; i < 2; ++i)
                expect_at(c[k + 1], i, m.calls[k][i].first, m.calls[k][i].second);
        }
    }
}

TEST(Symbol, EveryPointGetsItsSymbolAndNoPointsDrawNothing) {
    setup_symbols();
    plt2blk.symbtype = 13;
    const float x[2] = {0, 1}, y[2] = {0, 2};
    devrec_clear();
    run_console("", [&] { ussymbol(x, y, 2); });
    // Each point's symbol is finished before the next begins. The second centre is (100 + 28.35,
    // 200 + 2 * 28.35) = (128.35, 256.70), and the ends lie 5.67 to either side.
    EXPECT_EQ(devrec_log(),
              "deline n=2 (94.33,200.00) (105.67,200.00)\n"
              "deline n=2 (100.00,194.33) (100.00,205.67)\n"
              "deline n=2 (122.68,256.70) (134.02,256.70)\n"
              "deline n=2 (128.35,251.03) (128.35,262.37)\n");
    // Without this the four lines above would still be in the log, and the empty check would fail.
    devrec_clear();
    run_console("", [&] { ussymbol(x, y, 0); });
    EXPECT_EQ(devrec_log(), "");
    // A negative size mirrors the shape through the centre.
    expect_at(symbol_calls(3, -0.4f)[0], 0, 0, -r);
}

namespace {

using pts = std::vector<std::pair<float, float>>;

// One expected device call: polygon picks depolygon over deline, and p holds the points in drawing
// order.
struct call {
    bool polygon;
    pts p;
};

// Degrees to radians as the angle constants give it: (2 * pi/2) / 180.
float rd(float deg) {
    // Stays in float throughout. The results are compared for exact equality, and a double pi
    // could change the last bit.
    const float pi = 2.0f * 1.5707964f;
    return deg * (pi / 180.0f);
}

// The 20-point circle of radius r.
pts circle(float r) {
    pts p;
    // 18.947369 is 360/19, so the twentieth point comes round to the first. It is computed from
    // its own angle, not copied, and may differ from the first in the last bits.
    const float step = rd(18.947369f);
    for (int i = 1; i <= 20; ++i) {
        // Multiplies instead of adding up the step, because a running sum would round differently.
        const float a = float(i - 1) * step;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// The regular polygon of t sides, first vertex above the centre, closed.
pts polygon(int t, float r) {
    pts p;
    const float step = rd(360.0f / float(t)), start = rd(90.0f);
    for (int i = 1; i <= t + 1; ++i) {
        // The closing vertex is computed at 450 degrees rather than copied from the one at 90.
        const float a = float(i - 1) * step + start;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// Gives the calls a type must produce, with points as offsets from the centre. Only closed shapes
// use fill; lines and marks carry a fixed false, so for them the sign changes nothing.
std::vector<call> expected(int type, float r) {
    // INT_MIN has no positive counterpart in int, so std::abs must not see it; INT_MAX leads to
    // the same default circle.
    const int t = type == INT_MIN ? INT_MAX : std::abs(type);
    const bool fill = type < 0;
    // h is divided where a is multiplied. Both are about 0.707 * r, but they can differ in the
    // last bit, so neither can stand in for the other.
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
            return {{false, {{b, c}, {-b, -c}}},
                    {false, {{o, r}, {o, -r}}},
                    {false, {{-b, c}, {b, -c}}}};
        case 16:
            return {{false, {{o, o}, {b, -c}}},
                    {false, {{o, o}, {o, r}}},
                    {false, {{o, o}, {-b, -c}}}};
        case 17:
            return {{false, {{o, o}, {c54, -s54}}},
                    {false, {{o, o}, {c18, s18}}},
                    {false, {{o, o}, {o, r}}},
                    {false, {{o, o}, {-c18, s18}}},
                    {false, {{o, o}, {-c54, -s54}}}};
        case 20: return {{fill, circle(r)}, {false, {{o, o}, {o, o}}}};
        case 21: return {{fill, circle(r)}, {false, {{-r, o}, {r, o}}}};
        case 22: return {{fill, circle(r)}, {false, {{o, -r}, {o, r}}}};
        case 23: return {{fill, circle(r)}, {false, {{o, -r}, {o, r}}}, {false, {{-r, o}, {r, o}}}};
        case 40: return {{fill, {{h, h}, {-h, h}, {-h, -h}, {h, -h}, {h, h}}}};
        // Takes in type 1 and the types without a shape of their own.
        default: return {{fill, circle(r)}};
    }
}

}  // namespace

TEST(Symbol, EveryShapeInSinglePrecision) {
    open_plot();
    // Subplot 1 with its user origin on the device origin, so points are the bare offsets.
    float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
    run_console("", [&] { sus2cm1(x0, y0, xx, xy, yx, yy, 1); });
    // Keeps the grouping 0.5 * (28.35 * size), as another order of the products might round to a
    // neighbouring float.
    const float size = 0.4f, r = 0.5f * (28.35f * size);
    std::vector<int> types = {0, 1, 2, 18, 19, 24, 39, 41, 1000, INT_MAX};
    for (int t = 3; t <= 17; ++t) types.push_back(t);
    for (int t = 20; t <= 23; ++t) types.push_back(t);
    types.push_back(40);
    std::vector<int> signed_types = {INT_MIN};  // no positive counterpart: the filled circle
    // Thirty types in both signs plus INT_MIN make 61 runs; type 0 simply runs twice.
    for (int t : types) signed_types.insert(signed_types.end(), {t, -t});
    for (int st : signed_types) {
        SCOPED_TRACE(st);
        plt2blk.symbtype = st;
        plt2blk.symbsize = size;
        devrec_clear();
        const float ux = 0, uy = 0;
        run_console("", [&] { ussymbol(&ux, &uy, 1); });
        const std::vector<call> want = expected(st, r);
        const std::vector<devcall>& got = devrec_calls();
        // Must stop the test on a mismatch, because the loop below indexes got by the size of
        // want.
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            // rfind from position 0 tests for a prefix, and the trailing space makes it match the
            // whole word.
            EXPECT_EQ(got[k].line.rfind(want[k].polygon ? "depolygon " : "deline ", 0), 0u)
                << got[k].line;
            ASSERT_EQ(got[k].x.size(), want[k].p.size());
            for (size_t i = 0; i < want[k].p.size(); ++i) {
                // Exact equality is possible because the origin is zero and adds no rounding; 0.0
                // and -0.0 still compare equal.
                EXPECT_EQ(got[k].x[i], want[k].p[i].first) << "call " << k << " point " << i;
                EXPECT_EQ(got[k].y[i], want[k].p[i].second) << "call " << k << " point " << i;
            }
        }
    }
}
