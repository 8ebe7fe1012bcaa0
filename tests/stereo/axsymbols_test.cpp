// Axis symbols and slip vectors: folding of upper-hemisphere axes, ticks, arrows, settings.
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

// The tests write straight into globals such as dspaxbk.istd, draw, and then read back the
// recorded device calls. The two set-up calls run before each test. SettingsMenuAndChecks relies
// on this, since it expects 1 and -1 to be the stored symbols when it starts.
class AxisSymbols : public ::testing::Test {
protected:
    void SetUp() override {
        stereo_fresh();
        open_recorded_plot();
    }
    // The angles are taken by value so that their addresses can be handed to spron, which works on
    // arrays; the count of 1 makes each of them an array of one element.
    static void project(float a, float p, float& x, float& y) { spron(&x, &y, &a, &p, 1); }
};

// Centre of the filled or outlined symbol recorded last (mean of its distinct points).
void symbol_centre(float& x, float& y, bool& filled) {
    // back() needs a non-empty record, so a caller must have drawn something first.
    const devcall& c = devrec_calls().back();
    // A line that starts with the nine letters of depolygon is a filled symbol; a line with
    // another start counts as outlined.
    filled = c.line.compare(0, 9, "depolygon") == 0;
    size_t n = c.x.size() - 1;  // the closing point repeats the first
    double sx = 0, sy = 0;
    for (size_t i = 0; i < n; ++i) sx += c.x[i], sy += c.y[i];
    // Dividing by plt1blk.cmtodelen brings the recorded device coordinates back to the scale of
    // spron, so the centre can be compared directly with project().
    x = float(sx / n / plt1blk.cmtodelen);
    y = float(sy / n / plt1blk.cmtodelen);
}

// A negative plunge points into the upper hemisphere. Such an axis is drawn at its opposite end,
// with the sign of the symbol number reversed: symbol 1 at plunge -0.3 comes out filled, as -1
// does at plunge 0.3. Plunge 0 is not folded, which the last case pins with an outlined symbol.
TEST_F(AxisSymbols, UpperHemisphereAxisIsFoldedWithTheReversedSymbol) {
    struct c {
        int symbol;
        float az, pl;
        bool filled;
    };
    for (const c& k : {c{1, 0.5f, -0.3f, true}, c{1, 0.5f, 0.3f, false}, c{-1, 0.5f, 0.3f, true},
                       c{-1, 0.5f, -0.3f, false}, c{1, 2.0f, 0.0f, false}}) {
        dspaxbk.istd = k.symbol;
        // Without clearing, a case that drew nothing would be judged by the symbol of the case
        // before it.
        devrec_clear();
        dspaxfapn(&k.az, &k.pl, 1);
        float x, y, ex, ey;
        bool filled;
        symbol_centre(x, y, filled);
        // The opposite end of an axis has its azimuth turned by half a circle and its plunge
        // negated, so azimuth 0.5 and plunge -0.3 become 0.5 plus a half turn and 0.3.
        if (k.pl < 0)
            project(k.az + anglerad(5), -k.pl, ex, ey);
        else
            project(k.az, k.pl, ex, ey);
        EXPECT_EQ(filled, k.filled) << k.symbol << " " << k.pl;
        EXPECT_NEAR(x, ex, 1e-4);
        EXPECT_NEAR(y, ey, 1e-4);
    }
    int type = 0;
    // Mode 3 reads the current type into the first argument; mode 1, used in a later test, sets
    // it.
    ssymboltype(type, 3);
    EXPECT_EQ(type, 1);  // the core's symbol type is restored
}

// Symbol 100 is a tick and 101 an arrow, both 0.2 long and lying along the radius. They point
// outward for a lower-hemisphere axis and inward for a folded one.
TEST_F(AxisSymbols, RadialTickAndArrow) {
    // Plunge giving a Schmidt radius of 0.5.
    const float pl = anglerad(3) - 2.0f * std::asin(0.5f / 1.4142135f);
    // Azimuth 0 puts the image on the positive y axis, so radii can be read straight from the y
    // coordinates.
    const float az = 0.0f;
    dspaxbk.istd = 101;
    dspaxfapn(&az, &pl, 1);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 2u);  // shaft and head
    EXPECT_NEAR(p[0].y[0], 0.5f, 1e-5);
    // The third point of the head is the tip: radius 0.5 plus the length 0.2.
    EXPECT_NEAR(p[1].y[2], 0.7f, 1e-5);

    devrec_clear();
    const float up = -pl;
    dspaxfapn(&az, &up, 1);  // folded: from 0.5 on the other side inward to 0.3
    p = recorded_polylines();
    EXPECT_NEAR(p[0].y[0], -0.5f, 1e-5);
    EXPECT_NEAR(p[1].y[2], -0.3f, 1e-5);

    devrec_clear();
    dspaxbk.istd = 100;
    const float vertical = anglerad(3);
    dspaxfapn(&az, &vertical, 1);
    p = recorded_polylines();
    ASSERT_EQ(p.size(), 1u);
    // The comparison is exact on purpose of the geometry: at radius 0 there is no radial
    // direction, so both ends must be the same point, not just close ones.
    EXPECT_EQ(p[0].x[0], p[0].x[1]);  // zero-length tick at the centre
    EXPECT_EQ(p[0].y[0], p[0].y[1]);

    devrec_clear();
    dspaxbk.istd = 150;  // stored unchecked: nothing drawn
    dspaxfapn(&az, &pl, 1);
    EXPECT_TRUE(devrec_calls().empty());
}

TEST_F(AxisSymbols, SlipVectors) {
    dspaxbk.istd = 100;
    const float az = 0.0f, dip = anglerad(3);
    float rake = -anglerad(3);
    dspaxfadrn(&az, &dip, &rake, 1);  // straight down: the centre
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].x[0], 0.0f, 1e-5);
    EXPECT_NEAR(p[0].y[0], 0.0f, 1e-5);

    devrec_clear();
    rake = 0.0f;  // the strike direction, north on the primitive circle
    dspaxfadrn(&az, &dip, &rake, 1);
    p = recorded_polylines();
    EXPECT_NEAR(p[0].x[0], 0.0f, 1e-5);
    EXPECT_NEAR(p[0].y[0], 1.0f, 1e-5);

    devrec_clear();
    transcript t = run_console("\n", [&] { dspaxfadrn(&az, &dip, &rake, 0); });
    EXPECT_NE(t.out.find(expect::kUpstream), std::string::npos);
    EXPECT_TRUE(devrec_calls().empty());
}

TEST_F(AxisSymbols, SettingsMenuAndChecks) {
    transcript t = run_console("10\n-5\n99\n", [] {
        int s = 0, a = 0;
        sdspaxsymb(s, a, 2);
        EXPECT_EQ(s, -5);
    });
    EXPECT_EQ(dspaxbk.istd, -5);
    EXPECT_EQ(dspaxbk.ialt, -1);
    const std::string dash(43, '-');
    const std::string menu =
        frame_head("sdspaxsymb ") + L(dash) + L(expect::kAxisSymbolMenu) +
        L("Standard  symbol <-> standard hemisphere") +
        L("Alternate symbol <-> opposite hemisphere") + L(dash) + L("currently stored:") +
        L("standard  type =    1") + L("alternate type =   -1") + L("---------------------") +
        L("ready to store:") + L("standard  type =    1") + L("alternate type =   -1") + L(dash) +
        L("Axis symbol ... symbol number") + L("arrow    ................ 101") +
        L("line     ................ 100") + L("circle   .................. 0");
    EXPECT_EQ(t.out.find(menu), 0u) << t.out;
    EXPECT_NE(t.out.find(L("circle   ....... other values") + L(dash) + L("MODIFY:") +
                         L(" standard type ............... 10") +
                         L(" alternate type .............. 20") +
                         L("STORE AND EXIT ............... 99") + frame_tail()),
              std::string::npos);

    t = run_console("\n\n", [] {
        int s = 150, a = -1;
        sdspaxsymb(s, a, 200);
        EXPECT_EQ(s, 1);
    });
    EXPECT_EQ(t.out.find(warning_head("sdspaxsymb ") + L("Standard  symbol =  150") +
                         L("outside [  -99 ,  101 ]") + L("==> RESETTING TO:") +
                         L("Standard  symbol =    1") + warning_tail()),
              0u)
        << t.out;
    EXPECT_NE(t.out.find(L("set up:")), std::string::npos);
    EXPECT_NE(t.out.find(L("SET UP IS OK ==> EXIT ........ 99")), std::string::npos);
    EXPECT_EQ(dspaxbk.istd, -5);  // mode 200 stores nothing
}

// Retrograde Schmidt image of the lower-hemisphere direction v (x north, y east, z down).
void image(const double v[3], double& x, double& y) {
    // v must be a unit vector with z not negative, since the plunge is taken directly from z.
    const double pl = std::asin(v[2]);
    const double az = std::atan2(v[1], v[0]);
    // The radius runs from 0 for a vertical direction to 1 for a horizontal one, where it is
    // sqrt(2) * sin(45 degrees).
    const double r = std::sqrt(2.0) * std::sin((kPi / 2 - pl) / 2);
    x = r * std::sin(az);
    y = r * std::cos(az);
}

TEST_F(AxisSymbols, SymbolSettingsByMode) {
    auto box = [](const char* which, const std::string& bad, const std::string& reset) {
        return warning_head("sdspaxsymb ") + L(std::string(which) + " symbol = " + bad) +
               L("outside [  -99 ,  101 ]") + L("==> RESETTING TO:") +
               L(std::string(which) + " symbol = " + reset) + warning_tail();
    };
    transcript t = run_console("\n", [] {
        int s = 5, a = -150;
        sdspaxsymb(s, a, 1);
        EXPECT_EQ(s, 5);
        EXPECT_EQ(a, -1);
    });
    EXPECT_EQ(t.out, box("Alternate", "-150", "  -1"));
    EXPECT_EQ(dspaxbk.istd, 5);
    EXPECT_EQ(dspaxbk.ialt, -1);

    t = run_console("\n\n", [] {
        int s = -100, a = 102;
        sdspaxsymb(s, a, 1);
    });
    EXPECT_EQ(t.out, box("Standard ", "-100", "   1") + box("Alternate", " 102", "  -1"));

    // Mode 4 announces, shows the menu before every question, refuses 102, stores on 99.
    t = run_console("20\n102\n\n-7\n5\n99\n", [] {
        int s = 30, a = 40;
        sdspaxsymb(s, a, 4);
        EXPECT_EQ(s, 1);
        EXPECT_EQ(a, -7);
    });
    EXPECT_EQ(t.out.find(frame_head("sdspaxsymb ") + L(expect::kInitAxisSymbols) +
                         frame_head("sdspaxsymb ")),
              0u)
        << t.out;
    EXPECT_EQ(count_of(t.out, "\n" + L(expect::kAxisSymbolMenu)), 3u);
    EXPECT_NE(t.out.find("alternate symbol type"), std::string::npos);
    EXPECT_EQ(dspaxbk.istd, 1);
    EXPECT_EQ(dspaxbk.ialt, -7);

    // Odd modes outside 1, 3, 5 store the values as passed, unchecked and silently.
    t = run_console("", [] {
        int s = 150, a = 3;
        sdspaxsymb(s, a, 7);
    });
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(dspaxbk.istd, 150);
    t = run_console("", [] {
        int s = 0, a = 0;
        sdspaxsymb(s, a, 3);
        EXPECT_EQ(s, 150);
        EXPECT_EQ(a, 3);
    });
    EXPECT_EQ(t.out, "");
}

TEST_F(AxisSymbols, SymbolsRestoreTheCoreSymbolType) {
    int core = 3;
    // The core type 3 differs from the plot symbol 5, so a type that was not put back would show.
    ssymboltype(core, 1);
    dspaxbk.istd = 5;
    const float az[2] = {0.2f, 1.0f}, pl[2] = {0.5f, -0.5f};
    dspaxfapn(az, pl, 2);
    int now = 0;
    ssymboltype(now, 3);
    EXPECT_EQ(now, 3);
    int fills = 0;
    for (const devcall& c : devrec_calls()) fills += c.line.compare(0, 9, "depolygon") == 0;
    EXPECT_EQ(fills, 1);  // the folded axis, with symbol -5
}

// The tick is longer than the radius here, so it must run on past the centre: from -0.1 inward by
// 0.2 to 0.1.
TEST_F(AxisSymbols, FoldedTickThroughTheCentre) {
    dspaxbk.istd = 100;
    // Plunge whose Schmidt radius is 0.1, upward: drawn at the opposite azimuth, tick inward.
    const float pl = -(anglerad(3) - 2.0f * std::asin(0.1f / 1.4142135f));
    const float az = rad(90.0f);
    dspaxfapn(&az, &pl, 1);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].x[0], -0.1f, 1e-5);
    EXPECT_NEAR(p[0].y[0], 0.0f, 1e-5);
    EXPECT_NEAR(p[0].x[1], 0.1f, 1e-5);
    EXPECT_NEAR(p[0].y[1], 0.0f, 1e-5);
}

TEST_F(AxisSymbols, SlipVectorsInGeneralPosition) {
    dspaxbk.istd = 100;
    struct slip {
        double az, dip, rake;  // degrees
    };
    for (const slip& s :
         {slip{30, 60, -45}, slip{30, 60, 45}, slip{250, 20, -120}, slip{0, 90, -90}}) {
        devrec_clear();
        const float a = rad(float(s.az)), d = rad(float(s.dip)), k = rad(float(s.rake));
        dspaxfadrn(&a, &d, &k, 1);
        const double ca = std::cos(s.az * kPi / 180), sa = std::sin(s.az * kPi / 180);
        const double cd = std::cos(s.dip * kPi / 180), sd = std::sin(s.dip * kPi / 180);
        const double ck = std::cos(s.rake * kPi / 180), sk = std::sin(s.rake * kPi / 180);
        double v[3] = {ca * ck + cd * sa * sk, sa * ck - cd * ca * sk, -sd * sk};
        const bool up = v[2] < 0;
        if (up) v[0] = -v[0], v[1] = -v[1], v[2] = -v[2];
        double x, y;
        image(v, x, y);
        std::vector<polyline> p = recorded_polylines();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_NEAR(p[0].x[0], x, 1e-5) << s.rake;
        EXPECT_NEAR(p[0].y[0], y, 1e-5) << s.rake;
        const double r0 = std::hypot(p[0].x[0], p[0].y[0]), r1 = std::hypot(p[0].x[1], p[0].y[1]);
        if (r0 > 0.3) {
            EXPECT_NEAR(r1 - r0, up ? -0.2 : 0.2, 1e-5) << s.rake;
        }
    }
    // More than 1000 slip vectors: the count is held to 1000 with the warning.
    static float az[1001], dip[1001], rake[1001];
    devrec_clear();
    transcript t = run_console("\n", [] { dspaxfadrn(az, dip, rake, 1001); });
    EXPECT_NE(t.out.find(expect::kNotAllData), std::string::npos);
    EXPECT_EQ(recorded_polylines().size(), 1000u);
    EXPECT_EQ(ptblock.np, 1000);
}

}  // namespace
