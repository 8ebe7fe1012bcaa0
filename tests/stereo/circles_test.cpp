// Great circles, small circles, circles and arrows in user units: point counts and geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "anglerad.h"
#include "attrset.h"
#include "axsymbols.h"
#include "circles.h"
#include "devrec.h"
#include "expect_lines.h"
#include "plotrec.h"
#include "projection.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "stereotest.h"

namespace {

// Direction (unit vector, x north, y east, z down) of the Schmidt retrograde image (x, y).
void schmidt_inverse(double x, double y, double v[3]) {
    // This inverts r = sqrt(2) * sin(d / 2), where d is the angle from the vertical: r = 1 gives d
    // = 90 degrees and plunge 0. It also holds somewhat beyond the primitive circle, where the
    // plunge turns negative, and the small circle test needs that.
    const double r = std::hypot(x, y);
    const double d = 2.0 * std::asin(r / std::sqrt(2.0));
    const double plunge = kPi / 2 - d;
    // The arguments are x, then y, because azimuth is counted from north, which is the y axis of
    // the plot.
    const double az = std::atan2(x, y);
    v[0] = std::cos(plunge) * std::cos(az);
    v[1] = std::cos(plunge) * std::sin(az);
    v[2] = std::sin(plunge);
}

// Points of one drawing, joining the chunks that share their end points.
polyline whole_curve() {
    polyline all;
    // The record must hold a single drawing. A second, separate curve would lose its first point,
    // because it would be taken for a shared one.
    for (const polyline& p : recorded_polylines()) {
        // This has to be settled before points are added, or the first chunk would also skip one.
        size_t first = all.x.empty() ? 0 : 1;
        for (size_t i = first; i < p.x.size(); ++i) {
            all.x.push_back(p.x[i]);
            all.y.push_back(p.y[i]);
        }
    }
    return all;
}

// Tests change dspgcbk.ngcpts, the number of points per half great circle, and leave it changed.
// The set-up runs before each test, and many counts below build on the value 40 found there.
class Circles : public ::testing::Test {
protected:
    void SetUp() override {
        stereo_fresh();
        open_recorded_plot();
    }
};

// A full small circle takes twice ngcpts, here 80 points, and an arc its share, cut to a whole
// number but at least 2. For 100 to 170 degrees that is 80 * 70 / 360 = 15.6, so 15; for 5 degrees
// it is 1.1, raised to 2. The half circle from 90 to 270 is pinned at 39, one below the exact
// share, and swapping the limits gives the same count.
TEST_F(Circles, SmallCircleArcPointCounts) {
    struct arc {
        float t1, t2;
        int points;
    };
    const arc arcs[] = {{0, 360, 80},   {0, 180, 40}, {90, 270, 39}, {0, 90, 20},
                        {100, 170, 15}, {0, 13, 2},   {0, 5, 2},     {270, 90, 39}};
    for (const arc& a : arcs) {
        devrec_clear();
        transcript t = run_console("", [&] {
            dspscafaph(rad(30.0f), rad(20.0f), rad(25.0f), rad(a.t1), rad(a.t2));
        });
        std::vector<std::string> lines = devrec_lines("deline");
        ASSERT_EQ(lines.size(), 1u) << a.t1 << " to " << a.t2;
        EXPECT_EQ(devrec_calls()[0].x.size(), size_t(a.points)) << a.t1 << " to " << a.t2;
        // Raising a short arc to two points must happen without a warning.
        EXPECT_EQ(t.out, "");
    }
}

TEST_F(Circles, SmallCirclePointsLieAtTheHalfAngleFromTheAxis) {
    // With plunge 35 and half-angle 40 the circle reaches 5 degrees above the horizontal. Those
    // points are expected just outside the primitive circle, not folded to the other side, because
    // folding would make their angle from the axis 140 degrees.
    const float az = rad(120.0f), pl = rad(35.0f), h = rad(40.0f);
    dspscafaph(az, pl, h, 0.0f, rad(360.0f));
    polyline c = whole_curve();
    ASSERT_EQ(c.x.size(), 80u);
    const double axis[3] = {std::cos(35 * kPi / 180) * std::cos(120 * kPi / 180),
                            std::cos(35 * kPi / 180) * std::sin(120 * kPi / 180),
                            std::sin(35 * kPi / 180)};
    for (size_t i = 0; i < c.x.size(); ++i) {
        double v[3];
        schmidt_inverse(c.x[i], c.y[i], v);
        const double cosang = v[0] * axis[0] + v[1] * axis[1] + v[2] * axis[2];
        EXPECT_NEAR(std::acos(cosang) * 180 / kPi, 40.0, 1e-3) << "point " << i;
    }
    EXPECT_NEAR(c.x.front(), c.x.back(), 1e-5);  // the full circle closes
    EXPECT_NEAR(c.y.front(), c.y.back(), 1e-5);
}

TEST_F(Circles, ZeroHalfAngleDrawsEveryPointAtTheAxis) {
    const float az = rad(200.0f), pl = rad(60.0f);
    // With half-angle 0 the cone shrinks to its axis, so each point must agree with the image that
    // spron gives for the axis itself.
    dspscafaph(az, pl, 0.0f, 0.0f, rad(360.0f));
    float x, y;
    float a = az, p = pl;
    spron(&x, &y, &a, &p, 1);
    polyline c = whole_curve();
    for (size_t i = 0; i < c.x.size(); ++i) {
        EXPECT_NEAR(c.x[i], x, 1e-5);
        EXPECT_NEAR(c.y[i], y, 1e-5);
    }
}

TEST_F(Circles, HalfGreatCircleFollowsThePlane) {
    const double strike = 30.0, dip = 50.0;
    float az = rad(float(strike)), dp = rad(float(dip));
    dspgcfadn(&az, &dp, 1);
    polyline c = whole_curve();
    ASSERT_EQ(c.x.size(), 40u);
    const double s = strike * kPi / 180, d = dip * kPi / 180;
    // This is the unit normal of the plane in north, east, down coordinates. It is perpendicular
    // to the strike direction (cos s, sin s, 0), and a direction lies in the plane when its
    // product with the normal is 0.
    const double normal[3] = {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
    for (size_t i = 0; i < c.x.size(); ++i) {
        double v[3];
        schmidt_inverse(c.x[i], c.y[i], v);
        EXPECT_NEAR(v[0] * normal[0] + v[1] * normal[1] + v[2] * normal[2], 0.0, 2e-5) << i;
    }
    // From the strike direction to the opposite one.
    EXPECT_NEAR(c.x.front(), std::sin(s), 1e-5);
    // For strike 30 the curve starts at (0.5, 0.866) and ends at (-0.5, -0.866).
    EXPECT_NEAR(c.y.front(), std::cos(s), 1e-5);
    EXPECT_NEAR(c.x.back(), -std::sin(s), 1e-5);
    EXPECT_NEAR(c.y.back(), -std::cos(s), 1e-5);
}

TEST_F(Circles, HorizontalVerticalAndOverturnedPlanes) {
    float az = 0.0f;
    // With a north strike the arc starts on the eastern rim at dip 0, flattens to the diameter at
    // 90 and lies on the western side at 180.
    float dips[3] = {0.0f, rad(90.0f), rad(180.0f)};
    for (int k = 0; k < 3; ++k) {
        devrec_clear();
        dspgcfadn(&az, &dips[k], 1);
        polyline c = whole_curve();
        ASSERT_EQ(c.x.size(), 40u);
        for (size_t i = 0; i < c.x.size(); ++i) {
            if (k == 0) {
                EXPECT_NEAR(std::hypot(c.x[i], c.y[i]), 1.0, 1e-5);
                EXPECT_GE(c.x[i], -1e-5);  // the eastern half
            } else if (k == 1) {
                EXPECT_NEAR(c.x[i], 0.0, 1e-5);  // the north-south diameter
            } else {
                EXPECT_LE(c.x[i], 1e-5);  // the western half
            }
        }
    }
}

TEST_F(Circles, PointCountLimitsOfGreatAndSmallCircles) {
    dspgcbk.ngcpts = 600;
    float az = 0.3f, dp = 0.4f;
    dspgcfadn(&az, &dp, 1);
    std::vector<std::string> chunks = devrec_lines("deline");
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(whole_curve().x.size(), 600u);

    devrec_clear();
    transcript t = run_console("\n", [] { dspscafaph(0.0f, 0.5f, 0.3f, 0.0f, rad(360.0f)); });
    EXPECT_NE(t.out.find(expect::kNotAllData), std::string::npos);
    polyline c = whole_curve();
    EXPECT_EQ(c.x.size(), 1000u);
    EXPECT_NEAR(c.x.front(), c.x.back(), 1e-5);
    EXPECT_EQ(dspgcbk.ngcpts, 600);

    devrec_clear();
    dspgcbk.ngcpts = 0;
    t = run_console("\n", [&] { dspgcfadn(&az, &dp, 1); });
    EXPECT_NE(t.out.find(expect::kUpstream), std::string::npos);
    EXPECT_EQ(dspgcbk.ngcpts, 1);
    EXPECT_EQ(whole_curve().x.size(), 1u);

    devrec_clear();
    dspgcbk.ngcpts = 40;
    dspgcfadn(&az, &dp, 0);
    EXPECT_TRUE(devrec_calls().empty());
}

TEST_F(Circles, CirclesAndArcsInUserUnits) {
    uscircle(0.5f, -0.25f, 2.0f, 200);
    polyline c = whole_curve();
    ASSERT_EQ(c.x.size(), 200u);
    for (size_t i = 0; i < c.x.size(); ++i)
        EXPECT_NEAR(std::hypot(c.x[i] - 0.5, c.y[i] + 0.25), 2.0, 1e-5);
    EXPECT_NEAR(c.x.back(), c.x.front(), 1e-5);

    devrec_clear();
    uscircle(0.0f, 0.0f, 1.0f, 23);
    EXPECT_EQ(whole_curve().x.size(), 22u);

    devrec_clear();
    transcript t = run_console("\n", [] { usacircle(0.0f, 0.0f, 1.0f, 0.2f, 0.7f, 10); });
    EXPECT_NE(t.out.find(expect::kUpstream), std::string::npos);
    c = whole_curve();
    ASSERT_EQ(c.x.size(), 1u);
    EXPECT_NEAR(c.x[0], std::cos(0.2), 1e-5);
    EXPECT_NEAR(c.y[0], std::sin(0.2), 1e-5);
}

TEST_F(Circles, ArrowShaftAndOpenHead) {
    const float x1 = 0.0f, y1 = 0.0f, x2 = 1.0f, y2 = 0.0f;
    usarrow1(&x1, &y1, &x2, &y2, 1);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 2u);
    const float shaft[2][2] = {{0.0f, 0.0f}, {0.6f, 0.0f}};
    // The head is a closed triangle: left corner, right corner, tip, left corner again. It takes
    // up the last 0.4 of the arrow's length, with a half-width of 0.15 times that length, and the
    // shaft ends at its base.
    const float headp[4][2] = {{0.6f, 0.15f}, {0.6f, -0.15f}, {1.0f, 0.0f}, {0.6f, 0.15f}};
    ASSERT_EQ(p[0].x.size(), 2u);
    ASSERT_EQ(p[1].x.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(p[0].x[i], shaft[i][0], 1e-5);
        EXPECT_NEAR(p[0].y[i], shaft[i][1], 1e-5);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p[1].x[i], headp[i][0], 1e-5);
        EXPECT_NEAR(p[1].y[i], headp[i][1], 1e-5);
    }
}

TEST_F(Circles, GreatCirclePointCountSettings) {
    transcript t = run_console("", [] {
        int np = 0;
        sdspgc(np, 5);
        EXPECT_EQ(np, 40);
    });
    EXPECT_EQ(t.out, frame_head("sdspgc     ") + L(expect::kInitGreatCircles));

    t = run_console("10\n500\n99\n", [] {
        int np = 0;
        sdspgc(np, 2);
        EXPECT_EQ(np, 500);
    });
    EXPECT_EQ(dspgcbk.ngcpts, 500);
    const std::string menu40 = frame_head("sdspgc     ") + L(std::string(43, '-')) +
                               L("      GREAT CIRCLES PARAMETERS: ") + L(std::string(43, '-')) +
                               L("nb of points to draw ..........10 40") + L(std::string(43, '-')) +
                               L(expect::kMenuExit) + L(std::string(43, '-'));
    EXPECT_EQ(t.out.find(menu40), 0u) << t.out;
    EXPECT_NE(t.out.find(L("nb of points to draw ..........10 500")), std::string::npos);
    EXPECT_NE(t.out.find("nb of pts per great circle"), std::string::npos);

    t = run_console("", [] {
        int np = 7;
        sdspgc(np, 3);
        EXPECT_EQ(np, 500);
    });
    EXPECT_EQ(t.out, "");
}

// Points of one drawing, joining chunks that share their end points.
polyline joined() {
    polyline all;
    // The inner loop fixes its start once per chunk, so two chunks of 3 points that share an end
    // give 5 points, not 6.
    for (const polyline& p : recorded_polylines())
        for (size_t i = all.x.empty() ? 0 : 1; i < p.x.size(); ++i) {
            all.x.push_back(p.x[i]);
            all.y.push_back(p.y[i]);
        }
    return all;
}

TEST_F(Circles, GreatCircleCountMenuDialogue) {
    transcript t = run_console("5\n10\n0\n\n1000\n99\n", [] {
        int np = 3;
        sdspgc(np, 4);
        EXPECT_EQ(np, 1000);
    });
    EXPECT_EQ(dspgcbk.ngcpts, 1000);
    const std::string dots = L(std::string(42, '.'));
    const std::string menu40 =
        frame_head("sdspgc     ") + dashes() + L("      GREAT CIRCLES PARAMETERS: ") + dashes() +
        L("nb of points to draw ..........10 40") + dashes() + L(expect::kMenuExit) + dashes();
    const std::string ask = dots + L("Enter your choice                        ") +
                            L("or return for default value") + L("Default =           99") + dots;
    EXPECT_EQ(t.out.find(frame_head("sdspgc     ") + L(expect::kInitGreatCircles) + menu40 + ask +
                         menu40 + ask),
              0u)
        << t.out;
    EXPECT_NE(t.out.find(L("nb of points to draw ..........10 1000")), std::string::npos);

    t = run_console("", [] {
        int np = 0;
        sdspgc(np, 1);
        EXPECT_EQ(np, 0);
    });
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(dspgcbk.ngcpts, 0);
}

TEST_F(Circles, AxisFrameColumns) {
    const float a = 0.3f, b = 0.4f;
    axfram(a, b);
    const double ca = std::cos(0.3), sa = std::sin(0.3), cb = std::cos(0.4), sb = std::sin(0.4);
    // Each row here is one column of axf. The third is the axis direction itself; the second is
    // horizontal and the first completes the perpendicular set.
    const double e[3][3] = {{ca * sb, sa * sb, -cb}, {-sa, ca, 0.0}, {ca * cb, sa * cb, sb}};
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(axf.at(i, j), e[j - 1][i - 1], 1e-6) << i << j;
    const float h = 0.5f;
    // The call leaves axf scaled: the two perpendicular columns by sin(h), the axis column by
    // cos(h). The first two combined with cos(t) and sin(t), plus the third, give a unit vector at
    // angle h from the axis. The columns are no longer unit vectors afterwards, so code that needs
    // those must call axfram again.
    dspscafaph(a, b, h, 0.0f, 1.0f);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(axf.at(i, j), e[j - 1][i - 1] * (j < 3 ? std::sin(0.5) : std::cos(0.5)),
                        1e-6);
}

TEST_F(Circles, SeveralGreatCirclesInOneCall) {
    const float az[3] = {0.0f, rad(90.0f), rad(200.0f)};
    const float dip[3] = {0.0f, rad(90.0f), rad(30.0f)};
    dspgcfadn(az, dip, 3);
    // The curves are kept apart here, because joining them would drop the first point of the
    // second and third.
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(p[k].x.size(), 40u);
        // Retrograde axes: the strike direction at (sin az, cos az), the opposite one at the end.
        EXPECT_NEAR(p[k].x.front(), std::sin(az[k]), 1e-5) << k;
        EXPECT_NEAR(p[k].y.front(), std::cos(az[k]), 1e-5) << k;
        EXPECT_NEAR(p[k].x.back(), -std::sin(az[k]), 1e-5) << k;
        EXPECT_NEAR(p[k].y.back(), -std::cos(az[k]), 1e-5) << k;
    }
    for (size_t i = 0; i < 40; ++i) EXPECT_NEAR(p[1].y[i], 0.0, 1e-5);  // the E-W diameter
}

TEST_F(Circles, OnePointGreatCircles) {
    dspgcbk.ngcpts = 1;
    const float az = rad(60.0f), dip = rad(40.0f);
    transcript t = run_console("\n", [&] { dspgcfadn(&az, &dip, 1); });
    EXPECT_NE(t.out.find(expect::kOnlyOnePoint), std::string::npos);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].x.size(), 1u);
    EXPECT_NEAR(p[0].x[0], std::sin(rad(60.0f)), 1e-5);
    EXPECT_NEAR(p[0].y[0], std::cos(rad(60.0f)), 1e-5);
}

TEST_F(Circles, ArcsAndCirclesInUserUnits) {
    struct arccase {
        float a1, a2;
        int n;
    };
    for (const arccase& c :
         {arccase{0.0f, 3.0f, 100}, arccase{3.0f, 0.5f, 50}, arccase{-1.0f, 1.0f, 360}}) {
        devrec_clear();
        usacircle(1.0f, 2.0f, 0.5f, c.a1, c.a2, c.n);
        const float diff = std::fabs(c.a2 - c.a1);
        const float prod = diff * float(c.n);
        const int count = int(prod / anglerad(7));
        polyline p = joined();
        ASSERT_EQ(p.x.size(), size_t(count)) << c.a1 << " " << c.a2;
        EXPECT_NEAR(p.x.front(), 1.0 + 0.5 * std::cos(c.a1), 1e-5);
        EXPECT_NEAR(p.y.front(), 2.0 + 0.5 * std::sin(c.a1), 1e-5);
        EXPECT_NEAR(p.x.back(), 1.0 + 0.5 * std::cos(c.a2), 1e-4);
        EXPECT_NEAR(p.y.back(), 2.0 + 0.5 * std::sin(c.a2), 1e-4);
    }
    for (int n : {29, 46}) {
        devrec_clear();
        uscircle(0.0f, 0.0f, 1.0f, n);
        EXPECT_EQ(joined().x.size(), size_t(n - 1)) << n;
    }
    devrec_clear();
    transcript t = run_console("\n", [] { uscircle(0.0f, 0.0f, 1.0f, 1200); });
    EXPECT_NE(t.out.find(expect::kNotAllData), std::string::npos);
    polyline p = joined();
    ASSERT_EQ(p.x.size(), 1000u);
    EXPECT_NEAR(p.x.back(), 1.0, 1e-5);
    EXPECT_NEAR(p.y.back(), 0.0, 1e-5);

    devrec_clear();
    const float x1[2] = {0.0f, 1.0f}, y1[2] = {0.0f, 1.0f}, x2[2] = {0.0f, 1.0f},
                y2[2] = {1.0f, 3.0f};
    usarrow1(x1, y1, x2, y2, 2);
    std::vector<polyline> a = recorded_polylines();
    ASSERT_EQ(a.size(), 4u);
    // Second arrow, (1, 1) to (1, 3): base at (1, 2.2), head half-width 0.3.
    EXPECT_NEAR(a[3].x[0], 0.7f, 1e-5);
    EXPECT_NEAR(a[3].y[0], 2.2f, 1e-5);
    EXPECT_NEAR(a[3].x[1], 1.3f, 1e-5);
    EXPECT_NEAR(a[3].y[2], 3.0f, 1e-5);
    devrec_clear();
    usarrow1(x1, y1, x2, y2, 0);
    EXPECT_TRUE(devrec_calls().empty());
}

}  // namespace
