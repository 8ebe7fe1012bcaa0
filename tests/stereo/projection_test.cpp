// Projections against the textbook formulas in double precision, and the projection settings.
#include <gtest/gtest.h>

#include <math.h>  // sincosf
#include <algorithm>
#include <cmath>
#include <cstring>

#include "anglerad.h"
#include "attrset.h"
#include "axsymbols.h"
#include "circles.h"
#include "console_run.h"
#include "devrec.h"
#include "expect_lines.h"
#include "plotrec.h"
#include "projection.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "stereotest.h"

namespace {

// Textbook image of (azimuth, plunge) in degrees for projection 1..4, in double precision.
void textbook(int proj, double az_deg, double pl_deg, double& x, double& y) {
    // The polar distance is 90 degrees minus the plunge, and both families use half of it. Plunge
    // 30 gives half = 30 degrees, hence tan 30 = 0.577 for projections 1 and 2 and sqrt(2) * sin
    // 30 = 0.707 for 3 and 4; plunge 0 gives radius 1 in both.
    const double half = (90.0 - pl_deg) / 2.0 * kPi / 180.0;
    const double r = proj <= 2 ? std::tan(half) : std::sqrt(2.0) * std::sin(half);
    const double a = az_deg * kPi / 180.0;
    // Odd numbers put the cosine in x (direct axes) and even ones put it in y (retrograde), so
    // azimuth 0 lies on +x or on +y.
    if (proj % 2 == 1) {
        x = r * std::cos(a);
        y = r * std::sin(a);
    } else {
        x = r * std::sin(a);
        y = r * std::cos(a);
    }
}

// Stores a projection through sspro in mode 1, which takes a valid number without asking, hence
// the empty input. sspro writes back through its first argument, so it gets a local copy of the
// captured constant.
void choose(int proj) {
    run_console("", [proj] {
        int n = proj;
        sspro(n, 1);
    });
}

class Projection : public ::testing::Test {
protected:
    // The projection number and the family caps are globals that tests overwrite; without this
    // reset a choice made in one test would carry over into the next.
    void SetUp() override { stereo_fresh(); }
};

TEST_F(Projection, MatchesTextbookFormulasInEveryProjection) {
    const double azimuths[] = {0.0, 37.0, 90.0, 135.5, 180.0, 251.0, 359.0};
    // Negative plunges map outside the unit circle: at -60 the half angle is 75 degrees and the
    // Wulff radius 3.73. Plunge 90 is the centre, radius 0.
    const double plunges[] = {0.0, 5.0, 30.0, 45.0, 60.0, 80.0, 89.5, 90.0, -30.0, -60.0};
    for (int proj = 1; proj <= 4; ++proj) {
        choose(proj);
        // Fatal on purpose: with another projection stored, the comparisons below would use the
        // wrong formula.
        ASSERT_EQ(sprojtype.iproj, proj);
        for (double az : azimuths)
            for (double pl : plunges) {
                float a = float(az * kPi / 180.0);
                float p = float(pl * kPi / 180.0);
                float x = 0.0f, y = 0.0f;
                spron(&x, &y, &a, &p, 1);
                double ex = 0.0, ey = 0.0;
                textbook(proj, az, pl, ex, ey);
                // The tolerance grows with the coordinate because float error is relative to size:
                // 2e-6 near the centre, about 9.5e-6 at 3.73.
                EXPECT_NEAR(x, ex, 2e-6 * (1.0 + std::fabs(ex)))
                    << "projection " << proj << " az " << az << " plunge " << pl;
                EXPECT_NEAR(y, ey, 2e-6 * (1.0 + std::fabs(ey)))
                    << "projection " << proj << " az " << az << " plunge " << pl;
            }
    }
}

TEST_F(Projection, FamilyParametersAfterStartUp) {
    EXPECT_EQ(sprojtype.iproj, 4);
    // Compared exactly, so the stored cap has to be this same float product; the next line checks
    // separately that it is close to pi.
    EXPECT_EQ(schmidtparams.cap, 180.0f * anglerad(8));
    EXPECT_NEAR(schmidtparams.cap, kPi, 1e-6);
    EXPECT_EQ(schmidtparams.factor, 1.4142135f);
    EXPECT_EQ(wulfparams.cap, 0.0f);  // set only when a Wulff projection is first chosen
    choose(2);
    EXPECT_EQ(wulfparams.cap, 180.0f * anglerad(8));
}

TEST_F(Projection, ZenithIsFiniteAndSchmidtRadiusIsSqrt2) {
    float a = 0.3f;
    // Plunge -90 makes the polar distance 180 degrees. Schmidt then gives sqrt(2) * sin 90 =
    // 1.414, but the tangent for Wulff has no finite value there, so the radius has to be limited.
    float p = -anglerad(3);
    float x = 0.0f, y = 0.0f;
    spron(&x, &y, &a, &p, 1);
    EXPECT_NEAR(std::hypot(x, y), std::sqrt(2.0), 1e-6);
    for (int proj : {1, 2}) {
        choose(proj);
        spron(&x, &y, &a, &p, 1);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
        // The factor leaves room for rounding in the coordinates and in hypot; the lower bound of
        // 100 rules out a zenith that collapsed towards the centre.
        EXPECT_LE(std::hypot(x, y), kWulffMaxRadius * 1.0001);
        EXPECT_GT(std::hypot(x, y), 100.0);
    }
}

TEST_F(Projection, PlungeBeyondVerticalLandsOppositeAndUpperHemisphereOutside) {
    // A plunge e past the vertical has polar distance -0.2 and radius sqrt(2) * sin(-0.1) =
    // -0.141. The negative radius carries the point across the centre, to where the azimuth plus
    // half a turn with plunge 90 degrees minus e lands.
    const float e = 0.2f;
    float a1 = 0.7f, p1 = anglerad(3) + e;
    float a2 = 0.7f + anglerad(5), p2 = anglerad(3) - e;
    float x1, y1, x2, y2;
    spron(&x1, &y1, &a1, &p1, 1);
    spron(&x2, &y2, &a2, &p2, 1);
    EXPECT_NEAR(x1, x2, 1e-6);
    EXPECT_NEAR(y1, y2, 1e-6);

    // The polar distance is pi/2 + 0.5 = 2.071, so the radius is sqrt(2) * sin(1.035) = 1.216, and
    // azimuth 0 lies on +y in projection 4.
    float a = 0.0f, p = -0.5f, x, y;
    spron(&x, &y, &a, &p, 1);
    EXPECT_NEAR(x, 0.0, 1e-7);
    EXPECT_NEAR(y, std::sqrt(2.0) * std::sin((kPi / 2 + 0.5) / 2), 1e-6);  // no folding
}

TEST_F(Projection, InPlaceSwappedAndEmptyCallsAgree) {
    float az[3] = {0.1f, 1.2f, 4.0f};
    float pl[3] = {0.3f, 0.9f, 1.5f};
    float x[3], y[3];
    spron(x, y, az, pl, 3);
    float a2[3] = {0.1f, 1.2f, 4.0f}, p2[3] = {0.3f, 0.9f, 1.5f};
    spron(a2, p2, a2, p2, 3);  // outputs over the inputs
    float a3[3] = {0.1f, 1.2f, 4.0f}, p3[3] = {0.3f, 0.9f, 1.5f};
    // Here x lands on the plunges and y on the azimuths, so storing x before the plunge is read
    // would spoil the radius; the straight call above need not notice that.
    spron(p3, a3, a3, p3, 3);  // outputs swapped over the inputs
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a2[i], x[i]);
        EXPECT_EQ(p2[i], y[i]);
        EXPECT_EQ(p3[i], x[i]);
        EXPECT_EQ(a3[i], y[i]);
    }
    float keep[1] = {7.0f};
    // A count of zero must leave the output untouched, even with valid inputs at hand.
    spron(keep, keep, az, pl, 0);
    EXPECT_EQ(keep[0], 7.0f);
}

// Several hundred directions over the storage of their input, straight and swapped, with the
// zenith and plunges past the vertical: bit for bit the point-by-point float values.
TEST_F(Projection, LongBuffersInPlaceMatchPointByPoint) {
    constexpr int n = 600;
    float az[n], pl[n];
    for (int i = 0; i < n; ++i) {
        // Azimuths run from -1 to 6.37 radians, below zero and past a full turn. The plunge
        // amplitude 1.7 exceeds pi/2 = 1.571, so some directions go beyond the vertical at both
        // ends.
        az[i] = 0.0123f * float(i) - 1.0f;
        pl[i] = 1.7f * std::sin(0.031f * float(i));
    }
    pl[7] = -anglerad(3);  // the zenith
    pl[300] = anglerad(3);
    for (int proj = 1; proj <= 4; ++proj) {
        SCOPED_TRACE(proj);
        choose(proj);
        float x[n], y[n];
        for (int i = 0; i < n; ++i) {
            // The expected values repeat the calculation in float, step by step; going through
            // double as textbook does could change the last bits and fail the exact comparison.
            const bool wulff = proj <= 2;
            float d = anglerad(3) - pl[i];
            const float cap = wulff ? wulfparams.cap : schmidtparams.cap;
            // The cap cuts only large distances: a plunge of -1.7 has distance 3.27, which becomes
            // pi. Negative distances pass through and give a negative radius.
            if (cap < d) d = cap;
            float r;
            if (wulff) {
                const float half = 0.5f * d;
                r = std::tan(half);
                // Written as a negated comparison so that NaN is caught too. Close to a quarter
                // turn the tangent can come out with either sign, so the limit takes its sign from
                // half.
                if (!(std::fabs(r) <= kWulffMaxRadius))
                    r = half < 0.0f ? -kWulffMaxRadius : kWulffMaxRadius;
            } else {
                r = schmidtparams.factor * std::sin(0.5f * d);
            }
            float s, c;
            sincosf(az[i], &s, &c);
            (proj % 2 == 1 ? x : y)[i] = c * r;
            (proj % 2 == 1 ? y : x)[i] = s * r;
        }
        // New copies for each projection, because both calls overwrite their inputs.
        float a2[n], p2[n], a3[n], p3[n];
        std::copy(az, az + n, a2);
        std::copy(pl, pl + n, p2);
        std::copy(az, az + n, a3);
        std::copy(pl, pl + n, p3);
        spron(a2, p2, a2, p2, n);
        spron(p3, a3, a3, p3, n);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            // Comparing bytes tells -0 from +0, which EXPECT_EQ does not. It matters at index 300:
            // the radius is 0 and azimuth 2.69 has a negative cosine, so that product is -0.
            EXPECT_EQ(std::memcmp(&a2[i], &x[i], sizeof(float)), 0) << a2[i] << " " << x[i];
            EXPECT_EQ(std::memcmp(&p2[i], &y[i], sizeof(float)), 0) << p2[i] << " " << y[i];
            EXPECT_EQ(std::memcmp(&p3[i], &x[i], sizeof(float)), 0);
            EXPECT_EQ(std::memcmp(&a3[i], &y[i], sizeof(float)), 0);
        }
    }
}

TEST_F(Projection, StartUpAnnouncesProjectionAndSchmidtFamily) {
    sprojtype = {};
    transcript t = run_console("", [] {
        int n = 0;
        sspro(n, 5);
        EXPECT_EQ(n, 4);
    });
    EXPECT_EQ(t.out, frame_head("sspro      ") + L(expect::kInitStereographic) +
                         L("projection number =    4") +
                         L("projection = Schmidt, retrograde X,Y axis") +
                         frame_head("sschmidt   ") + L(expect::kInitSchmidt) +
                         L("Azimuthal Equal Area (Lambert,1772)"));
}

std::string projection_menu(int current) {
    std::string s = frame_head("sspro      ") + L(expect::kProjectionMenu) +
                    L("(azimuth,plunge) ---> (x,y) in plane") + L(std::string(43, '-'));
    for (const char* row :
         {"          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
          "             &&&&&#&                ", "               &&& .                ",
          "                    .               ", "     /***************.*************/",
          "    /                 .           / ", "   /                  |          /  ",
          "  /                   V         /   ", " /                    #        /    ",
          "/*****************************/     "})
        s += L(row);
    char num[8];
    std::snprintf(num, sizeof num, "%4d", current);
    s += L(std::string(43, '-')) + L(std::string("current projection number = ") + num) +
         L(std::string(43, '-')) + L("Projection                   command") +
         L("Wulff = conformal = Inversion") + L("   direct     X,Y axis ............1") +
         L("   retrograde X,Y axis ............2") + L("Schmidt = Lambert Azimuthal equal area") +
         L("   direct     X,Y axis ............3") + L("   retrograde X,Y axis ............4") +
         frame_tail();
    return s;
}

TEST_F(Projection, MenuChoiceStoresProjectionAndInitialisesItsFamily) {
    transcript t = run_console("1\n", [] {
        int n = 0;
        sspro(n, 2);
        EXPECT_EQ(n, 1);
    });
    EXPECT_EQ(sprojtype.iproj, 1);
    EXPECT_EQ(t.out.find(projection_menu(4)), 0u) << t.out;
    EXPECT_NE(t.out.find("projection number"), std::string::npos);
    const std::string wulff = frame_head("swulf      ") + L(expect::kInitWulff) +
                              L("Inversion or stereographic conformal");
    ASSERT_GE(t.out.size(), wulff.size());
    EXPECT_EQ(t.out.substr(t.out.size() - wulff.size()), wulff);
}

TEST_F(Projection, UnknownNumberInSilentModeForcesTheMenu) {
    // The offered default 7 is refused, so an empty reply asks again; 3 is taken.
    transcript t = run_console("\n3\n", [] {
        int n = 7;
        sspro(n, 1);
        EXPECT_EQ(n, 3);
    });
    EXPECT_EQ(sprojtype.iproj, 3);
    const std::string box = error_head("sspro      ") + L("iproj =     7") +
                            L("NO SUCH PROJECTION AVALAIBLE") + error_tail();
    EXPECT_EQ(t.out.find(box), 0u) << t.out;
    EXPECT_NE(t.out.find(projection_menu(7)), std::string::npos);
    EXPECT_NE(t.out.find(expect::kInitSchmidt), std::string::npos);
}

TEST_F(Projection, UninitialisedProjectionAsksAndProjectsWithTheChoice) {
    // spron checks the number before it projects and runs the menu itself. The empty replies
    // accept the offered 4, and the same call then projects azimuth 0, plunge 0 to radius 1 on +y.
    sprojtype.iproj = 0;
    float x = 0.0f, y = 0.0f;
    transcript t = run_console("\n\n", [&] {
        float a = 0.0f, p = 0.0f;
        spron(&x, &y, &a, &p, 1);
    });
    const std::string box = error_head("spron      ") + L("iproj =      0") +
                            L("NO SUCH PROJECTION AVALAIBLE") + error_tail();
    EXPECT_EQ(t.out.find(box), 0u) << t.out;
    EXPECT_NE(t.out.find(projection_menu(4)), std::string::npos);
    EXPECT_EQ(sprojtype.iproj, 4);
    EXPECT_NEAR(x, 0.0f, 1e-7);
    EXPECT_NEAR(y, 1.0f, 1e-6);
}

TEST_F(Projection, SchmidtDisplayModeWithCapOf90Degrees) {
    transcript t = run_console("", [] {
        float cap = 90.0f;
        sschmidt(cap, 2);
    });
    EXPECT_EQ(t.out, frame_head("sschmidt   ") + L("SCHMIDT PROJECTION") +
                         L("Azimuthal Equal Area (Lambert,1772)") + frame_tail());
    EXPECT_EQ(schmidtparams.cap, 90.0f * anglerad(8));
    // The polar distance 1.571 + 0.8 = 2.371 exceeds the 90 degree cap and is cut to it, so the
    // radius is sqrt(2) * sin 45 = 1.
    float a = 0.0f, p = -0.8f, x, y;
    spron(&x, &y, &a, &p, 1);
    EXPECT_NEAR(std::hypot(x, y), std::sqrt(2.0) * std::sin(schmidtparams.cap / 2), 1e-6);
}

std::string wulff_init() {
    return frame_head("swulf      ") + L(expect::kInitWulff) +
           L("Inversion or stereographic conformal");
}
std::string schmidt_init() {
    return frame_head("sschmidt   ") + L(expect::kInitSchmidt) +
           L("Azimuthal Equal Area (Lambert,1772)");
}
std::string sspro_init() {
    return frame_head("sspro      ") + L(expect::kInitStereographic) +
           L("projection number =    4") + L("projection = Schmidt, retrograde X,Y axis");
}

TEST_F(Projection, ProjectionSettingsByMode) {
    open_recorded_plot();
    struct modecase {
        int mode, in;
        const char* reply;
        int out;          // projection stored and returned
        bool init, menu;  // the initialisation lines, the menu
        int current;      // number the menu shows
    };
    const modecase cases[] = {
        {3, 9, "", 4, false, false, 0},   {7, 2, "", 4, true, false, 0},
        {6, 2, "1\n", 1, true, true, 4},  {4, 1, "\n", 4, true, true, 4},
        {-2, 2, "\n", 2, false, true, 2}, {0, 3, "2\n", 2, false, true, 3},
        {1, 1, "", 1, false, false, 0},
    };
    for (const modecase& c : cases) {
        sprojtype.iproj = 4;
        transcript t = run_console(c.reply, [&] {
            int n = c.in;
            sspro(n, c.mode);
            EXPECT_EQ(n, c.out) << "mode " << c.mode;
        });
        EXPECT_EQ(sprojtype.iproj, c.out) << "mode " << c.mode;
        const std::string family = c.out <= 2 ? wulff_init() : schmidt_init();
        EXPECT_EQ(t.out.compare(0, sspro_init().size(), sspro_init()) == 0, c.init) << c.mode;
        EXPECT_EQ(count_of(t.out, expect::kProjectionMenu), c.menu ? 1u : 0u) << c.mode;
        if (c.menu) {
            char line[40];
            std::snprintf(line, sizeof line, "current projection number = %4d", c.current);
            EXPECT_NE(t.out.find(L(line)), std::string::npos) << c.mode;
        }
        ASSERT_GE(t.out.size(), family.size());
        EXPECT_EQ(t.out.substr(t.out.size() - family.size()), family) << "mode " << c.mode;
    }
}

TEST_F(Projection, WulffFamilySettingsByMode) {
    open_recorded_plot();
    const std::string display = frame_head("swulf      ") + L("WULFF PROJECTION") +
                                L("Inversion or stereographic conformal") + frame_tail();
    struct modecase {
        int mode;
        bool init, display;
    };
    // In this table modes 4 to 7 initialise, replacing the caller's 45 with 180, and the even
    // modes print the display block. Modes 1 and 3 must print nothing at all.
    for (const modecase& c :
         {modecase{4, true, true}, modecase{5, true, false}, modecase{6, true, true},
          modecase{7, true, false}, modecase{2, false, true}, modecase{0, false, true},
          modecase{-2, false, true}, modecase{1, false, false}, modecase{3, false, false}}) {
        float cap = 45.0f;
        transcript t = run_console("", [&] { swulf(cap, c.mode); });
        EXPECT_EQ(t.out, (c.init ? wulff_init() : "") + (c.display ? display : "")) << c.mode;
        EXPECT_EQ(cap, c.init ? 180.0f : 45.0f) << c.mode;
        // The caller's cap is in degrees and the stored one in radians, so both must describe the
        // same angle after the call.
        EXPECT_EQ(wulfparams.cap, cap * anglerad(8)) << c.mode;
    }
}

}  // namespace
