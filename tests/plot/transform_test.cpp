// Coordinate transforms: the scaling modes, composition with the device scale, conversions in
// place, and a singular scaling while a plot is open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "iocom.h"
#include "plot_util.h"
#include "plotrec.h"
#include "subplot.h"
#include "transform.h"

using namespace plt;

namespace {
// Field order matches the arguments of sus2cm1, which the brace initialisers below rely on: offset
// first, then the matrix row by row.
struct scaling {
    float x0, y0, xx, xy, yx, yy;
};
// Reads the scaling kept for subplot k from the shared block, whose indices start at 1, to compare
// it with what the caller passed or got back.
scaling stored(int k) {
    return {plt1blk.us0tocm1(1, k),   plt1blk.us0tocm1(2, k),   plt1blk.ustocm1(1, 1, k),
            plt1blk.ustocm1(1, 2, k), plt1blk.ustocm1(2, 1, k), plt1blk.ustocm1(2, 2, k)};
}
// Passes s by reference, so modes that read back or give defaults overwrite the caller's values.
transcript set(scaling& s, int mode, const std::string& input = "") {
    return run_console(input, [&] { sus2cm1(s.x0, s.y0, s.xx, s.xy, s.yx, s.yy, mode); });
}
}  // namespace

TEST(Transform, ComposedTransformMapsTheUserPointAsOnThePage) {
    open_plot();
    const float xu = 1.0f, yu = -1.0f;
    float xd = 0, yd = 0;
    // The subplot's scaling has offset (10.5, 12) and factor 8, so (1, -1) lies at (18.5, 4) cm;
    // times 28.35 that is (524.475, 113.4).
    us2de(&xd, &yd, &xu, &yu, 1);
    EXPECT_NEAR(xd, 524.475f, 1e-4f);
    EXPECT_NEAR(yd, 113.4f, 1e-4f);
    // The same point through centimetres: (18.5, 4.0) cm.
    const float xc = 18.5f, yc = 4.0f;
    cm2de(&xd, &yd, &xc, &yc, 1);
    EXPECT_NEAR(xd, 524.475f, 1e-3f);
    EXPECT_NEAR(yd, 113.4f, 1e-4f);
    float lde = 0;
    // A length takes only the scale and no origin, unlike a point.
    lengthcm2de(lde, 0.02f);
    EXPECT_EQ(lde, 0.02f * 28.35f);
}

TEST(Transform, ConversionsInPlaceAndWithNoPoints) {
    open_plot();
    float x[2] = {0, 1}, y[2] = {0, -1};
    // Input and output are the same arrays, so each point must be read in full before it is
    // overwritten.
    us2de(x, y, x, y, 2);
    EXPECT_NEAR(x[1], 524.475f, 1e-4f);
    EXPECT_NEAR(y[1], 113.4f, 1e-4f);
    EXPECT_NEAR(x[0], 297.675f, 1e-4f);
    float xo = 7, yo = 7;
    // Counts of zero and below must write nothing, so the sevens survive.
    us2de(&xo, &yo, x, y, 0);
    cm2de(&xo, &yo, x, y, -1);
    EXPECT_EQ(xo, 7.0f);
    EXPECT_EQ(yo, 7.0f);
}

TEST(Transform, ModesOfTheScaling) {
    startup();
    plt1blk.isub = 1;
    // 3 reads back and changes nothing.
    scaling s{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(set(s, 3).out, "");
    EXPECT_EQ(s.x0, 10.5f);
    EXPECT_EQ(s.xx, 8.0f);
    EXPECT_EQ(s.yy, 8.0f);
    EXPECT_EQ(stored(1).xx, 8.0f);
    // 1, -1 and 9 store the caller's values silently.
    for (int mode : {1, -1, 9}) {
        // yy carries the mode number, so a value left over from the previous mode can't pass for
        // this one.
        s = {1, 2, 3, 4, 5, float(mode)};
        EXPECT_EQ(set(s, mode).out, "") << mode;
        EXPECT_EQ(stored(1).yy, float(mode));
        EXPECT_EQ(stored(1).xy, 4.0f);
    }
    // 5 gives the defaults to the current subplot only.
    EXPECT_EQ(set(s, 5).out, "");
    // The defaults are offset 10 and factor 1. Subplot 2 keeps its starting factor of 3 until mode
    // 7 below.
    EXPECT_EQ(stored(1).x0, 10.0f);
    EXPECT_EQ(stored(1).yy, 1.0f);
    EXPECT_EQ(stored(2).xx, 3.0f);
    // 7 gives the defaults to all 35.
    set(s, 7);
    for (int k : {2, 3, 35}) EXPECT_EQ(stored(k).xx, 1.0f) << k;
    EXPECT_EQ(stored(35).y0, 10.0f);
    // Even modes -2 and 8 run the dialogue on the caller's values.
    for (int mode : {-2, 8, 0}) {
        // The empty answer means No, yet the caller's values are still stored, as the 4 in xy
        // shows.
        s = {1, 2, 3, 4, 5, 6};
        const transcript t = set(s, mode, "\n");
        EXPECT_NE(t.out.find(" Do you want to alter this ?\n"), std::string::npos) << mode;
        EXPECT_EQ(stored(1).xy, 4.0f) << mode;
    }
    // 6: the dialogue once per subplot, each from the defaults.
    s = {1, 2, 3, 4, 5, 6};
    // One empty line answers the question for each of the 35 subplots.
    const transcript t = set(s, 6, std::string(35, '\n'));
    EXPECT_FALSE(t.ended);
    size_t count = 0;
    // The search resumes one character past each hit; from the hit itself it would never end.
    for (size_t p = t.out.find("Do you want"); p != std::string::npos;
         p = t.out.find("Do you want", p + 1))
        ++count;
    EXPECT_EQ(count, 35u);
    EXPECT_EQ(s.xx, 1.0f);
    EXPECT_EQ(stored(20).x0, 10.0f);
}

TEST(Transform, OpenPlotRecomposesTheCurrentSubplot) {
    open_plot();
    scaling s{1, 2, 2, 0, 0, 4};
    set(s, 1);
    // Centimetre values are multiplied by 28.35 on the way to the device.
    EXPECT_FLOAT_EQ(plt1blk.ustode1(1, 1, 1), 2 * 28.35f);
    EXPECT_FLOAT_EQ(plt1blk.us0tode1(2, 1), 2 * 28.35f);
    // The inverse mapping is built too: 1 / yy = 0.25, and the offset is -x0 / xx = -1 / 2.
    EXPECT_FLOAT_EQ(plt1blk.cmtous1(2, 2, 1), 0.25f);
    EXPECT_FLOAT_EQ(plt1blk.cm0tous1(1, 1), -0.5f);
}

TEST(Transform, SingularScalingWithAnOpenPlot) {
    open_plot();
    // [[1, 2], [2, 4]]: the box, the STOP question answered No, and drawing still works.
    scaling s{10.5f, 12.0f, 1, 2, 2, 4};
    const transcript t = set(s, 1, "n\n\n");
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(error_head("minv2d     ")), std::string::npos);
    EXPECT_NE(t.out.find(expect::L(expect::kCannotInvert)), std::string::npos);
    EXPECT_NE(t.out.find("STOP ?"), std::string::npos);
    EXPECT_EQ(stored(1).xy, 2.0f);
    EXPECT_FLOAT_EQ(plt1blk.ustode1(1, 2, 1), 2 * 28.35f);
    EXPECT_FLOAT_EQ(plt1blk.us0tode1(1, 1), 10.5f * 28.35f);
    const float xu = 1, yu = 1;
    float xd = 0, yd = 0;
    us2de(&xd, &yd, &xu, &yu, 1);
    EXPECT_TRUE(std::isfinite(xd) && std::isfinite(yd));
    EXPECT_FLOAT_EQ(xd, (10.5f + 3.0f) * 28.35f);

    // Answered Yes, the run ends.
    const transcript stop = set(s, 1, "y\n");
    EXPECT_TRUE(stop.ended);
}

TEST(Transform, SingularScalingWithThePlotClosedIsStoredSilently) {
    startup();
    plt1blk.isub = 1;
    scaling s{0, 0, 0, 0, 0, 0};
    // With the plot closed nothing is composed or inverted, so even an all-zero matrix raises no
    // error.
    EXPECT_EQ(set(s, 1).out, "");
    EXPECT_EQ(stored(1).xx, 0.0f);
}

namespace {

// The PostScript device's centimetre-to-device scale, set by hand.
void ps_scale() {
    // The scale is shared by all subplots, while the device offset is kept for each one and has to
    // be cleared in a loop.
    plt1blk.cmtodelen = 28.35f;
    plt1blk.cmtode1(1, 1) = 28.35f;
    plt1blk.cmtode1(2, 2) = 28.35f;
    plt1blk.cmtode1(1, 2) = 0;
    plt1blk.cmtode1(2, 1) = 0;
    for (int k = 1; k <= kNsub; ++k) plt1blk.cm0tode1(1, k) = plt1blk.cm0tode1(2, k) = 0;
}

TEST(Transform, DialogueStartsFromStoredOrDefaults) {
    fresh();
    int sub = 6;
    ssubplot(sub, 1);
    float v[6] = {1, 2, 3, 4, 5, 6};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
    // The nines show that mode 2 replaces the caller's values with the stored ones before the
    // dialogue; mode 4 then starts from the defaults and stores them.
    float w[6] = {9, 9, 9, 9, 9, 9};
    std::string out = plt::out_of("\n", [&] { sus2cm1(w[0], w[1], w[2], w[3], w[4], w[5], 2); });
    EXPECT_NE(out.find(" |xcm|   |  3.000   4.000|   |xu|   |  1.000|\n"), std::string::npos);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w[i], v[i]) << i;
    out = plt::out_of("\n", [&] { sus2cm1(w[0], w[1], w[2], w[3], w[4], w[5], 4); });
    EXPECT_NE(out.find(" |xcm|   |  1.000   0.000|   |xu|   | 10.000|\n"), std::string::npos);
    EXPECT_EQ(plt1blk.us0tocm1(1, 6), 10.0f);
    EXPECT_EQ(plt1blk.ustocm1(1, 2, 6), 0.0f);
}

TEST(Transform, OpenPlotRecomposesOnlyTheCurrentSubplot) {
    fresh();
    ps_scale();
    int sub = 2;
    ssubplot(sub, 1);
    float v[6] = {1, 2, 3, 0, 0, 4};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 2), 0.0f);  // plot closed: nothing composed
    iocom.lplotopen = 1;
    // Mode 3 changes no scaling, but it does compose the stored one now that the plot counts as
    // open.
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 3);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 2), 28.35f * 3.0f);
    EXPECT_EQ(plt1blk.us0tode1(2, 2), 28.35f * 2.0f);
    EXPECT_EQ(plt1blk.cmtous1(2, 2, 2), 0.25f);
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 7);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 2), 28.35f);  // current: defaults composed
    EXPECT_EQ(plt1blk.us0tode1(1, 2), 28.35f * 10.0f);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 1), 0.0f);  // the others wait for the opening
    EXPECT_EQ(plt1blk.us0tocm1(1, 1), 10.0f);
}

TEST(Transform, FullMatrixConvertsInPlaceAndEmptyCounts) {
    fresh();
    int sub = 5;
    ssubplot(sub, 1);
    plt1blk.us0tode1(1, 5) = 1;
    plt1blk.us0tode1(2, 5) = 2;
    plt1blk.ustode1(1, 1, 5) = 2;
    plt1blk.ustode1(1, 2, 5) = 3;
    plt1blk.ustode1(2, 1, 5) = 5;
    plt1blk.ustode1(2, 2, 5) = 7;
    float x[2] = {1, 10}, y[2] = {100, 1000};  // every coefficient apart, so a swap shows
    us2de(x, y, x, y, 2);
    // The first point gives 1 + 2 + 300 = 303 and 2 + 5 + 700 = 707. If y were computed from the
    // new x, it would be 2 + 5 * 303 + 700 = 2217.
    EXPECT_EQ(x[0], (1.0f + 2.0f * 1) + 3.0f * 100);
    EXPECT_EQ(y[0], (2.0f + 5.0f * 1) + 7.0f * 100);
    EXPECT_EQ(x[1], (1.0f + 2.0f * 10) + 3.0f * 1000);
    EXPECT_EQ(y[1], (2.0f + 5.0f * 10) + 7.0f * 1000);
    float a = 4, b = 4;
    const float u = 1;
    us2de(&a, &b, &u, &u, 0);
    cm2de(&a, &b, &u, &u, -1);
    EXPECT_EQ(a, 4.0f);
    EXPECT_EQ(b, 4.0f);
}

}  // namespace
