// Stereonet routines checked from the outside: settings modes, figures, symbols, frame, slips.
#include <gtest/gtest.h>

#include <cmath>

#include "anglerad.h"
#include "attrset.h"
#include "axsymbols.h"
#include "circles.h"
#include "devrec.h"
#include "plotrec.h"
#include "projection.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "stereotest.h"
#include "expect_lines.h"

using expect::count_of;

namespace {

constexpr double kPi = 3.14159265358979323846;
const std::string kDash(43, '-');

// The tests rely on the settings that SetUp leaves, such as 40 points per great circle and 200
// frame points, and on an open plot whose device calls are recorded.
class Accept : public ::testing::Test {
protected:
    void SetUp() override {
        stereo_fresh();
        open_recorded_plot();
    }
};

std::string wulff_init() {
    return head("swulf      ") + L("INITIALIZING WULFF PROJECTION") +
           L("Inversion or stereographic conformal");
}
std::string schmidt_init() {
    return head("sschmidt   ") + L("INITIALIZING SCHMIDT PROJECTION") +
           L("Azimuthal Equal Area (Lambert,1772)");
}
// The text names projection 4 whatever is chosen afterwards, because the initialisation reports
// its default before any menu answer is read.
std::string sspro_init() {
    return head("sspro      ") + L("INITIALIZING STEREOGRAPHIC PROJECTION") +
           L("projection number =    4") + L("projection = Schmidt, retrograde X,Y axis");
}

TEST_F(Accept, ProjectionSettingsByMode) {
    struct modecase {
        int mode, in;
        const char* reply;
        int out;         // projection stored and returned
        bool init, menu; // the initialisation lines, the menu
        int current;     // number the menu shows
    };
    // Modes 4, 6 and 7 start from the default 4 and drop the number passed in: mode 6 gets 2,
    // shows 4 and takes the typed 1. Modes 0 and -2 show the number passed, and an empty reply
    // keeps it. Mode 3 replaces the 9 with the stored 4, and mode 1 stores its argument without a
    // menu.
    const modecase cases[] = {
        {3, 9, "", 4, false, false, 0},  {7, 2, "", 4, true, false, 0},
        {6, 2, "1\n", 1, true, true, 4}, {4, 1, "\n", 4, true, true, 4},
        {-2, 2, "\n", 2, false, true, 2}, {0, 3, "2\n", 2, false, true, 3},
        {1, 1, "", 1, false, false, 0},
    };
    for (const modecase& c : cases) {
        // Each case starts with 4 stored, so that the result of one case cannot reach the next and
        // mode 3 has a known number to return.
        sprojtype.iproj = 4;
        transcript t = run_console(c.reply, [&] {
            int n = c.in;
            sspro(n, c.mode);
            EXPECT_EQ(n, c.out) << "mode " << c.mode;
        });
        EXPECT_EQ(sprojtype.iproj, c.out) << "mode " << c.mode;
        // Numbers 1 and 2 belong to the Wulff family, 3 and 4 to Schmidt. The lines of the family
        // finally chosen must close the transcript in every case, even when the mode itself prints
        // nothing else.
        const std::string family = c.out <= 2 ? wulff_init() : schmidt_init();
        EXPECT_EQ(t.out.compare(0, sspro_init().size(), sspro_init()) == 0, c.init) << c.mode;
        EXPECT_EQ(count_of(t.out, "STEREOGRAPHIC PROJECTION SET UP"), c.menu ? 1u : 0u) << c.mode;
        if (c.menu) {
            char line[40];
            std::snprintf(line, sizeof line, "current projection number = %4d", c.current);
            EXPECT_NE(t.out.find(L(line)), std::string::npos) << c.mode;
        }
        // The sizes are unsigned: with a transcript shorter than the family text the subtraction
        // below would wrap round and substr would throw, so the test stops here first.
        ASSERT_GE(t.out.size(), family.size());
        EXPECT_EQ(t.out.substr(t.out.size() - family.size()), family) << "mode " << c.mode;
    }
}

TEST_F(Accept, WulffFamilySettingsByMode) {
    const std::string display = head("swulf      ") + L("WULFF PROJECTION") +
                                L("Inversion or stereographic conformal") + tail();
    struct modecase {
        int mode;
        bool init, display;
    };
    // The cases share one stored cap, so their order counts. Mode 3 comes last, when mode 1 has
    // just stored the same 45 that is passed in.
    for (const modecase& c : {modecase{4, true, true}, modecase{5, true, false},
                              modecase{6, true, true}, modecase{7, true, false},
                              modecase{2, false, true}, modecase{0, false, true},
                              modecase{-2, false, true}, modecase{1, false, false},
                              modecase{3, false, false}}) {
        float cap = 45.0f;
        transcript t = run_console("", [&] { swulf(cap, c.mode); });
        EXPECT_EQ(t.out, (c.init ? wulff_init() : "") + (c.display ? display : "")) << c.mode;
        // The initialising modes 4 to 7 overwrite the caller's 45 with 180; the others leave 45 in
        // place.
        EXPECT_EQ(cap, c.init ? 180.0f : 45.0f) << c.mode;
        // The comparison is exact, so the stored cap has to be this same single-precision product,
        // not a value that is merely close.
        EXPECT_EQ(wulfparams.cap, cap * anglerad(8)) << c.mode;
    }
}

TEST_F(Accept, GreatCircleCountMenuDialogue) {
    // The answers in turn: 5 matches no entry and brings the same menu back, 10 chooses the number
    // of points, 0 is refused and followed by a Return, 1000 is accepted, and 99 stores and
    // leaves. The 3 passed in is lost, since mode 4 begins with 40.
    transcript t = run_console("5\n10\n0\n\n1000\n99\n", [] {
        int np = 3;
        sdspgc(np, 4);
        EXPECT_EQ(np, 1000);
    });
    EXPECT_EQ(dspgcbk.ngcpts, 1000);
    const std::string dots = L(std::string(42, '.'));
    const std::string menu40 = head("sdspgc     ") + L(kDash) + L("      GREAT CIRCLES PARAMETERS: ") +
                               L(kDash) + L("nb of points to draw ..........10 40") + L(kDash) +
                               L("EXIT ..........................99") + L(kDash);
    const std::string ask = dots + L("Enter your choice                        ") +
                            L("or return for default value") + L("Default =           99") + dots;
    // A find result of 0 means that the transcript begins with this text; what follows the second
    // question is left open here.
    EXPECT_EQ(t.out.find(head("sdspgc     ") + L("INITIALIZING GREAT CIRCLE PARAMETERS") + menu40 + ask +
                         menu40 + ask),
              0u)
        << t.out;
    EXPECT_NE(t.out.find(L("nb of points to draw ..........10 1000")), std::string::npos);

    // Mode 1 stores the number as given: the 0 that the menu refused goes in without a message.
    t = run_console("", [] {
        int np = 0;
        sdspgc(np, 1);
        EXPECT_EQ(np, 0);
    });
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(dspgcbk.ngcpts, 0);
}

TEST_F(Accept, AxisFrameColumns) {
    const float a = 0.3f, b = 0.4f;
    axfram(a, b);
    const double ca = std::cos(0.3), sa = std::sin(0.3), cb = std::cos(0.4), sb = std::sin(0.4);
    // Each row here is one column of axf, whose indices start at 1. The third is the unit vector
    // of azimuth a and plunge b with z down; the other two are unit vectors at right angles to it
    // and to each other, the second one horizontal.
    const double e[3][3] = {{ca * sb, sa * sb, -cb}, {-sa, ca, 0.0}, {ca * cb, sa * cb, sb}};
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) EXPECT_NEAR(axf.at(i, j), e[j - 1][i - 1], 1e-6) << i << j;
    const float h = 0.5f;
    // This call fills the same axf again, so the plain frame has to be checked before it. For a
    // cone of half-angle h about the third column, the first two are scaled by sin h and the third
    // by cos h, here 0.479 and 0.878.
    dspscafaph(a, b, h, 0.0f, 1.0f);
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(axf.at(i, j), e[j - 1][i - 1] * (j < 3 ? std::sin(0.5) : std::cos(0.5)), 1e-6);
}

TEST_F(Accept, SeveralGreatCirclesInOneCall) {
    const float az[3] = {0.0f, rad(90.0f), rad(200.0f)};
    const float dip[3] = {0.0f, rad(90.0f), rad(30.0f)};
    // The angles are in radians, and each plane gives a polyline of its own in the order of the
    // arrays. Dip 0 and dip 90 are the limiting cases, the outer circle and a straight diameter.
    dspgcfadn(az, dip, 3);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(p[k].x.size(), 40u);
        // Retrograde axes: the strike direction at (sin az, cos az), the opposite one at the end.
        EXPECT_NEAR(p[k].x.front(), std::sin(az[k]), 1e-5) << k;
        // For the second plane, azimuth 90, the curve starts at (1, 0) and ends at (-1, 0).
        EXPECT_NEAR(p[k].y.front(), std::cos(az[k]), 1e-5) << k;
        EXPECT_NEAR(p[k].x.back(), -std::sin(az[k]), 1e-5) << k;
        EXPECT_NEAR(p[k].y.back(), -std::cos(az[k]), 1e-5) << k;
    }
    for (size_t i = 0; i < 40; ++i) EXPECT_NEAR(p[1].y[i], 0.0, 1e-5);  // the E-W diameter
}

TEST_F(Accept, OnePointGreatCircles) {
    dspgcbk.ngcpts = 1;
    const float az = rad(60.0f), dip = rad(40.0f);
    // The Return in the input answers the pause of the warning box; the drawing goes on after it.
    transcript t = run_console("\n", [&] { dspgcfadn(&az, &dip, 1); });
    EXPECT_NE(t.out.find("===> WILL PLOT ONLY ONE POINT"), std::string::npos);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 1u);
    ASSERT_EQ(p[0].x.size(), 1u);
    // The single point left is the start of the curve, the strike direction: for azimuth 60 it is
    // (0.866, 0.5).
    EXPECT_NEAR(p[0].x[0], std::sin(rad(60.0f)), 1e-5);
    EXPECT_NEAR(p[0].y[0], std::cos(rad(60.0f)), 1e-5);
}

// Points of one drawing, joining chunks that share their end points.
polyline joined() {
    // The first point of every later chunk is dropped as a repeat of the point before it. Separate
    // figures would be run together in the same way, so the record must hold one drawing only,
    // hence the devrec_clear before each use.
    polyline all;
    for (const polyline& p : recorded_polylines())
        for (size_t i = all.x.empty() ? 0 : 1; i < p.x.size(); ++i) {
            all.x.push_back(p.x[i]);
            all.y.push_back(p.y[i]);
        }
    return all;
}

TEST_F(Accept, ArcsAndCirclesInUserUnits) {
    struct arccase {
        float a1, a2;
        int n;
    };
    // The second arc runs backwards, from 3.0 to 0.5: its count comes from the absolute
    // difference, while its first point must still lie at a1 and its last at a2.
    for (const arccase& c : {arccase{0.0f, 3.0f, 100}, arccase{3.0f, 0.5f, 50},
                             arccase{-1.0f, 1.0f, 360}}) {
        devrec_clear();
        usacircle(1.0f, 2.0f, 0.5f, c.a1, c.a2, c.n);
        const float diff = std::fabs(c.a2 - c.a1);
        // The product and the division stay in single precision before the cut to a whole number.
        // In double precision a quotient close to a whole number could fall on its other side and
        // change the expected count by one.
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
        // Both counts are pinned at one below the number asked for: 29 gives 28 points and 46
        // gives 45.
        EXPECT_EQ(joined().x.size(), size_t(n - 1)) << n;
    }
    devrec_clear();
    transcript t = run_console("\n", [] { uscircle(0.0f, 0.0f, 1.0f, 1200); });
    EXPECT_NE(t.out.find("===> WILL NOT PLOT ALL THE DATA"), std::string::npos);
    polyline p = joined();
    // The limit thins out the points and does not cut the circle short: the last of the 1000 is
    // back at the starting point (1, 0).
    ASSERT_EQ(p.x.size(), 1000u);
    EXPECT_NEAR(p.x.back(), 1.0, 1e-5);
    EXPECT_NEAR(p.y.back(), 0.0, 1e-5);

    devrec_clear();
    const float x1[2] = {0.0f, 1.0f}, y1[2] = {0.0f, 1.0f}, x2[2] = {0.0f, 1.0f},
                y2[2] = {1.0f, 3.0f};
    usarrow1(x1, y1, x2, y2, 2);
    std::vector<polyline> a = recorded_polylines();
    // Every arrow makes two polylines, so a[3] is the head of the second one, with the two base
    // corners first and then the tip.
    ASSERT_EQ(a.size(), 4u);
    // Second arrow, (1, 1) to (1, 3): base at (1, 2.2), head half-width 0.3.
    EXPECT_NEAR(a[3].x[0], 0.7f, 1e-5);
    EXPECT_NEAR(a[3].y[0], 2.2f, 1e-5);
    EXPECT_NEAR(a[3].x[1], 1.3f, 1e-5);
    EXPECT_NEAR(a[3].y[2], 3.0f, 1e-5);
    devrec_clear();
    usarrow1(x1, y1, x2, y2, 0);
    // A count of 0 leaves no device call at all, not even an empty polyline.
    EXPECT_TRUE(devrec_calls().empty());
}

TEST_F(Accept, SymbolSettingsByMode) {
    // The text must match to the blank, so the numbers are passed as strings already padded to
    // four characters, and "Standard " carries a blank to be as long as "Alternate".
    auto box = [](const char* which, const std::string& bad, const std::string& reset) {
        return warning_head("sdspaxsymb ") + L(std::string(which) + " symbol = " + bad) +
               L("outside [  -99 ,  101 ]") + L("==> RESETTING TO:") +
               L(std::string(which) + " symbol = " + reset) + warning_tail();
    };
    // Only the value out of range is replaced, in the caller's variable as well as in dspaxbk; the
    // valid 5 stays. The box takes one Return.
    transcript t = run_console("\n", [] {
        int s = 5, a = -150;
        sdspaxsymb(s, a, 1);
        EXPECT_EQ(s, 5);
        EXPECT_EQ(a, -1);
    });
    EXPECT_EQ(t.out, box("Alternate", "-150", "  -1"));
    EXPECT_EQ(dspaxbk.istd, 5);
    EXPECT_EQ(dspaxbk.ialt, -1);

    // Both values lie one step outside the range of -99 to 101. Each gets its own box and Return,
    // the standard symbol first.
    t = run_console("\n\n", [] {
        int s = -100, a = 102;
        sdspaxsymb(s, a, 1);
    });
    EXPECT_EQ(t.out, box("Standard ", "-100", "   1") + box("Alternate", " 102", "  -1"));

    // Mode 4 announces, shows the menu before every question, refuses 102, stores on 99.
    t = run_console("20\n102\n\n-7\n5\n99\n", [] {
        int s = 30, a = 40;
        sdspaxsymb(s, a, 4);
        // The 30 and 40 passed in are gone: mode 4 starts from 1 and -1, and only the alternate
        // symbol was changed.
        EXPECT_EQ(s, 1);
        EXPECT_EQ(a, -7);
    });
    EXPECT_EQ(t.out.find(head("sdspaxsymb ") + L("INITIALIZING STEREOPLOT AXIS SYMBOLS") +
                         head("sdspaxsymb ")),
              0u)
        << t.out;
    // The three menus come at the start, after the alternate symbol is set, and after the 5, which
    // matches no entry. The refused 102 asks for the number again without a menu.
    EXPECT_EQ(count_of(t.out, "\n STEREOPLOT AXIS SYMBOLS\n"), 3u);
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
    // Mode 3 copies the stored pair into the caller's variables. The 150, left there by the mode 7
    // call above, shows that nothing was brought into range on the way in or out.
    t = run_console("", [] {
        int s = 0, a = 0;
        sdspaxsymb(s, a, 3);
        EXPECT_EQ(s, 150);
        EXPECT_EQ(a, 3);
    });
    EXPECT_EQ(t.out, "");
}

TEST_F(Accept, SymbolsRestoreTheCoreSymbolType) {
    int core = 3;
    ssymboltype(core, 1);
    // The axis symbol is made different from the core type 3, so that a type left behind by the
    // drawing would show when mode 3 reads it back.
    dspaxbk.istd = 5;
    const float az[2] = {0.2f, 1.0f}, pl[2] = {0.5f, -0.5f};
    dspaxfapn(az, pl, 2);
    int now = 0;
    ssymboltype(now, 3);
    EXPECT_EQ(now, 3);
    int fills = 0;
    // The comparison adds 1 for each recorded line that begins with "depolygon", the call that
    // stands for a filled symbol.
    for (const devcall& c : devrec_calls()) fills += c.line.compare(0, 9, "depolygon") == 0;
    EXPECT_EQ(fills, 1);  // the folded axis, with symbol -5
}

TEST_F(Accept, FoldedTickThroughTheCentre) {
    dspaxbk.istd = 100;
    // Plunge whose Schmidt radius is 0.1, upward: drawn at the opposite azimuth, tick inward.
    const float pl = -(anglerad(3) - 2.0f * std::asin(0.1f / 1.4142135f));
    const float az = rad(90.0f);
    dspaxfapn(&az, &pl, 1);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 1u);
    // Azimuth 90 would lie at x = 0.1; folded to the other side it starts at -0.1. The tick is 0.2
    // long and points inward, so it passes through the centre and ends at 0.1 instead of stopping
    // at 0.
    EXPECT_NEAR(p[0].x[0], -0.1f, 1e-5);
    EXPECT_NEAR(p[0].y[0], 0.0f, 1e-5);
    EXPECT_NEAR(p[0].x[1], 0.1f, 1e-5);
    EXPECT_NEAR(p[0].y[1], 0.0f, 1e-5);
}

// Retrograde Schmidt image of the lower-hemisphere direction v (x north, y east, z down).
void image(const double v[3], double& x, double& y) {
    // The vector must have unit length and z of 0 or more, so an upward one has to be reversed by
    // the caller.
    const double pl = std::asin(v[2]);
    const double az = std::atan2(v[1], v[0]);
    // The radius is 1 for a horizontal direction and 0 for a vertical one; a plunge of 30 degrees
    // gives 1.414 * sin 30 = 0.707.
    const double r = std::sqrt(2.0) * std::sin((kPi / 2 - pl) / 2);
    x = r * std::sin(az);
    y = r * std::cos(az);
}

TEST_F(Accept, SlipVectorsInGeneralPosition) {
    dspaxbk.istd = 100;
    struct slip {
        double az, dip, rake;  // degrees
    };
    for (const slip& s : {slip{30, 60, -45}, slip{30, 60, 45}, slip{250, 20, -120}, slip{0, 90, -90}}) {
        devrec_clear();
        const float a = rad(float(s.az)), d = rad(float(s.dip)), k = rad(float(s.rake));
        dspaxfadrn(&a, &d, &k, 1);
        const double ca = std::cos(s.az * kPi / 180), sa = std::sin(s.az * kPi / 180);
        const double cd = std::cos(s.dip * kPi / 180), sd = std::sin(s.dip * kPi / 180);
        const double ck = std::cos(s.rake * kPi / 180), sk = std::sin(s.rake * kPi / 180);
        // The slip is cos(rake) times the strike direction minus sin(rake) times the down-dip
        // direction, with the dip to the right of the strike. A positive rake therefore points up:
        // dip 60 and rake 45 give z = -0.866 * 0.707 = -0.612.
        double v[3] = {ca * ck + cd * sa * sk, sa * ck - cd * ca * sk, -sd * sk};
        const bool up = v[2] < 0;
        // All three components change sign, which keeps the line and takes its lower end, as image
        // needs.
        if (up) v[0] = -v[0], v[1] = -v[1], v[2] = -v[2];
        double x, y;
        image(v, x, y);
        std::vector<polyline> p = recorded_polylines();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_NEAR(p[0].x[0], x, 1e-5) << s.rake;
        EXPECT_NEAR(p[0].y[0], y, 1e-5) << s.rake;
        const double r0 = std::hypot(p[0].x[0], p[0].y[0]), r1 = std::hypot(p[0].x[1], p[0].y[1]);
        // Near the centre an inward tick can cross to the other side, where the distances no
        // longer show its length: from 0.1 it ends at 0.1 again, a difference of 0. The vertical
        // slip of the last case starts at radius 0 and is left out here.
        if (r0 > 0.3) {
            EXPECT_NEAR(r1 - r0, up ? -0.2 : 0.2, 1e-5) << s.rake;
        }
    }
    // More than 1000 slip vectors: the count is held to 1000 with the warning.
    static float az[1001], dip[1001], rake[1001];
    devrec_clear();
    // The arrays are static, so the lambda can use them without a capture, and they hold zeros.
    // One slip over the limit is enough for the warning.
    transcript t = run_console("\n", [] { dspaxfadrn(az, dip, rake, 1001); });
    EXPECT_NE(t.out.find("===> WILL NOT PLOT ALL THE DATA"), std::string::npos);
    EXPECT_EQ(recorded_polylines().size(), 1000u);
    // The count in the shared block is lowered too, not just the number of ticks drawn.
    EXPECT_EQ(ptblock.np, 1000);
}

TEST_F(Accept, TicksInTheirOrder) {
    repstereo();
    std::vector<polyline> p = recorded_polylines();
    // The frame circle and the two axes come first, then 5 angles times 8 directions make 40
    // ticks.
    ASSERT_EQ(p.size(), 43u);
    size_t k = 3;
    // The order is part of the check. For a = 10 it is 10, 80, 170, 280, 190, 260, 350, 100. For a
    // = 0 the four axis directions come up twice, so the 40 ticks stand at 36 places, ten degrees
    // apart.
    for (int a = 0; a <= 40; a += 10)
        for (int dir : {a, 90 - a, 180 - a, 270 + a, 180 + a, 270 - a, 360 - a, 90 + a}) {
            const double t = dir * kPi / 180;
            EXPECT_NEAR(p[k].x[0], 1.02 * std::cos(t), 1e-5) << dir;
            EXPECT_NEAR(p[k].y[0], 1.02 * std::sin(t), 1e-5) << dir;
            EXPECT_NEAR(p[k].x[1], 1.08 * std::cos(t), 1e-5) << dir;
            EXPECT_NEAR(p[k].y[1], 1.08 * std::sin(t), 1e-5) << dir;
            ++k;
        }
    EXPECT_NEAR(p[1].x[0], -1.0, 1e-6);
    EXPECT_NEAR(p[1].x[1], 1.0, 1e-6);
    EXPECT_NEAR(p[2].y[0], -1.0, 1e-6);
    EXPECT_NEAR(p[2].y[1], 1.0, 1e-6);
}

TEST_F(Accept, LabelsInTheDirectProjectionAndTheCorners) {
    run_console("", [] {
        int n = 3;
        sspro(n, 1);
    });
    // Indices 3 to 5 are three of the corners. The upper right one, index 2, stays off, so five
    // texts are expected with the two axis labels.
    for (int i = 3; i < 6; ++i) stefram2.llabel[i] = 1;
    stefram2.label[3] = "Lower right 15c";
    stefram2.label[4] = "LL";
    stefram2.label[5] = "  UL";
    repstereo();
    struct anchor {
        const char* text;
        float x, y;
    };
    // With projection 3 north lies along x and east along y. Corner labels are cut or filled to 10
    // characters, so "Lower right 15c" loses its end, while axis labels keep 15; leading blanks
    // stay.
    const anchor want[] = {{"North          ", 1.1f, 0.0f}, {"East           ", 0.0f, 1.1f},
                           {"Lower righ", 0.5f, -1.0f},    {"LL        ", -0.5f, -1.0f},
                           {"  UL      ", -0.5f, 1.0f}};
    std::vector<const devcall*> texts;
    // The pointers lead into the recorder's own list, so nothing may be drawn or cleared until the
    // checks below are done.
    for (const devcall& c : devrec_calls())
        if (c.line.compare(0, 7, "detext2") == 0) texts.push_back(&c);
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(texts[i]->line.find(std::string("\"") + want[i].text + "\""), std::string::npos)
            << texts[i]->line;
        EXPECT_NEAR(texts[i]->x[0] / plt1blk.cmtodelen, want[i].x, 1e-5) << i;
        EXPECT_NEAR(texts[i]->y[0] / plt1blk.cmtodelen, want[i].y, 1e-5) << i;
    }
}

TEST_F(Accept, FramePointCountBeyondTheBuffer) {
    stefram2.npts = 5000;
    transcript t = run_console("\n", [] { repstereo(); });
    EXPECT_NE(t.out.find("===> WILL NOT PLOT ALL THE DATA"), std::string::npos);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_GE(p.size(), 2u);
    // The circle is drawn before the axes, so its chunks are the first two polylines; the point
    // they share is counted once.
    EXPECT_EQ(p[0].x.size() + p[1].x.size() - 1, 1000u);  // two chunks sharing a point
}

TEST_F(Accept, LabelSettingsByMode) {
    // Mode 5 replaces both the text and the flag passed in with the defaults of label 2. The index
    // starts at 1, so the result is in label[1], cut from 20 to 15 characters.
    transcript t = run_console("", [] {
        ftext<20> text("xyz");
        int flag = 0, index = 2;
        srepstereolabel1(text, flag, index, 5);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(text, ctext("East                "));
    });
    EXPECT_EQ(t.out, head("srepstereol") + L("INITIALIZING STEREO FRAME LABEL"));
    EXPECT_EQ(stefram2.label[1], ctext("East           "));

    // The index is moved from 3 to 5 before the text and the flag are set, so 99 stores them in
    // label[4] and label[2] keeps "None". The 7 matches no entry.
    t = run_console("1\n5\n2\nHello world\n3\n1\n7\n99\n", [] {
        ftext<35> text;
        int flag = 0, index = 3;
        srepstereolabel1(text, flag, index, 2);
        EXPECT_EQ(index, 5);
    });
    const std::string menu3 = head("srepstereol") + L(kDash) + L("STEREO FRAME LABELS") + L(kDash) +
                              L("label position        : Upper Right") +
                              L("label index...........1    3") +
                              L("label text............2 None                               ") +
                              L("draw label (0/1)......3    0") + L(kDash) +
                              L("EXIT ................99") + tail();
    EXPECT_EQ(t.out.find(menu3), 0u) << t.out;
    EXPECT_NE(t.out.find(L("label position        : Lower Left ")), std::string::npos);
    EXPECT_EQ(stefram2.label[4], ctext("Hello world    "));
    EXPECT_EQ(stefram2.llabel[4], 1);
    EXPECT_EQ(stefram2.label[2], ctext("None           "));

    // The limit is 1000: 1001 is refused and followed by a Return, then 300 is taken. The menu
    // shows 200 and not the 0 passed in, since mode 4 sets the default first.
    t = run_console("10\n1001\n\n300\n99\n", [] {
        int np = 0;
        srepstereonp(np, 4);
        EXPECT_EQ(np, 300);
    });
    EXPECT_EQ(t.out.find(head("srepstereon") + L("INITIALIZING STEREO FRAME: number of points") +
                         head("srepstereon") + L(kDash) +
                         L("STEREO FRAME NUMBER OF POINT:              ") + L(kDash) +
                         L("nb of points to draw ..........10   200") + L(kDash) +
                         L("EXIT ..........................99") + tail()),
              0u)
        << t.out;
    EXPECT_EQ(stefram2.npts, 300);
}

TEST_F(Accept, FrameMenuReachesLabelsAndTicks) {
    // The first 3 opens the upper right label; there 3 and 1 turn its drawing on and the first 99
    // goes back to the frame menu. Then 30 and n turn the ticks off, and the last 99 leaves.
    transcript t = run_console("3\n3\n1\n99\n30\nn\n99\n", [] { srepstereo0(4); });
    EXPECT_EQ(t.out.find(head("srepstereo0") + L("INITIALIZING STEREO FRAME") + head("srepstereo0") +
                         L(kDash) + L("STEREO FRAME PARAMETERS") + L(kDash) +
                         L("position   :     label     :?:command") +
                         L(" X axis     :North          :T:..1") +
                         L(" Y axis     :East           :T:..2") +
                         L(" Upper Right:None           :F:..3") +
                         L(" Lower Right:None           :F:..4") +
                         L(" Lower Left :None           :F:..5") +
                         L(" Upper Left :None           :F:..6") +
                         L("nb of points to draw ..........10     200") +
                         L("draw axis......................20 T") +
                         L("draw tics......................30 T") + L(kDash) +
                         L("EXIT ..........................99") + tail()),
              0u)
        << t.out;
    EXPECT_EQ(stefram2.llabel[2], 1);
    EXPECT_EQ(stefram2.ltics, 0);
    // The first menu showed F for this label, so the T can only come from a menu shown again after
    // the change.
    EXPECT_NE(t.out.find(L(" Upper Right:None           :T:..3")), std::string::npos);
    EXPECT_NE(t.out.find("whether to draw ticks"), std::string::npos);
}

TEST_F(Accept, EvenModesShowTheMenusOddModesAreSilent) {
    struct modecase {
        int mode;
        bool menu;
    };
    // Both signs are tried, since the remainder of -3 by 2 is -1 in C++ and a test for 1 would
    // take it for even. Mode 6 does not initialise here as it does in sspro: the numbers passed in
    // are kept and stored.
    for (const modecase& c : {modecase{-2, true}, modecase{-3, false}, modecase{6, true},
                              modecase{9, false}}) {
        // An empty line takes the default answer 99 and leaves the menu; the odd modes show no
        // menu.
        transcript t = run_console("\n", [&] {
            int np = 77;
            sdspgc(np, c.mode);
        });
        EXPECT_EQ(t.out.find("GREAT CIRCLES PARAMETERS") != std::string::npos, c.menu) << c.mode;
        EXPECT_EQ(dspgcbk.ngcpts, 77) << c.mode;

        t = run_console("\n", [&] {
            int s = 7, a = 8;
            sdspaxsymb(s, a, c.mode);
        });
        EXPECT_EQ(t.out.find("STORE AND EXIT") != std::string::npos, c.menu) << c.mode;
        EXPECT_EQ(dspaxbk.istd, 7) << c.mode;
        EXPECT_EQ(dspaxbk.ialt, 8) << c.mode;

        t = run_console("\n", [&] {
            int np = 33;
            srepstereonp(np, c.mode);
        });
        EXPECT_EQ(t.out.find("STEREO FRAME NUMBER OF POINT") != std::string::npos, c.menu) << c.mode;
        EXPECT_EQ(stefram2.npts, 33) << c.mode;

        t = run_console("99\n", [&] { srepstereo0(c.mode); });
        EXPECT_EQ(t.out.find("STEREO FRAME PARAMETERS") != std::string::npos, c.menu) << c.mode;
    }
    // Mode 0 shows what is stored next to what the caller passed.
    dspaxbk = {1, -1};
    // The stored pair was set back to 1 and -1 just above. Without that it would still be the 7
    // and 8 of the loop, and the two halves of the menu could not be told apart.
    transcript t = run_console("\n", [] {
        int s = 7, a = 8;
        sdspaxsymb(s, a, 0);
    });
    EXPECT_NE(t.out.find(L("currently stored:") + L("standard  type =    1") +
                         L("alternate type =   -1") + L("---------------------") +
                         L("ready to store:") + L("standard  type =    7") +
                         L("alternate type =    8")),
              std::string::npos)
        << t.out;
}

}  // namespace
