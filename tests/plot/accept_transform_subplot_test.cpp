// Scaling modes that start the dialogue from stored values or defaults, recomposition with a
// plot open, off-diagonal conversions, subplot numbers out of range, and the whole dialogue.
#include <gtest/gtest.h>

#include <string>

#include "accept_util.h"
#include "iocom.h"
#include "plotrec.h"
#include "subplot.h"
#include "transform.h"

namespace {

using expect::rep;

// The PostScript device's centimetre-to-device scale, set by hand.
void ps_scale() {
    // Equal diagonal scales and zero cross terms make each composed coefficient a plain product
    // with 28.35.
    plt1blk.cmtodelen = 28.35f;
    plt1blk.cmtode1(1, 1) = 28.35f;
    plt1blk.cmtode1(2, 2) = 28.35f;
    plt1blk.cmtode1(1, 2) = 0;
    plt1blk.cmtode1(2, 1) = 0;
    // With zero device origins in each subplot, a composed offset is just 28.35 times the
    // centimetre offset.
    for (int k = 1; k <= kNsub; ++k) plt1blk.cm0tode1(1, k) = plt1blk.cm0tode1(2, k) = 0;
}

// The blocks are globals shared by the tests, so each test starts by clearing them. lpause is
// zeroed after iocom_standard so that the standard settings cannot override it.
void reset() {
    plt1blk = {};
    plt2blk = {};
    pltcharblk = {};
    iocom_standard();
    iocom.lpause = 0;
}

TEST(AcceptTransform, DialogueStartsFromStoredOrDefaults) {
    reset();
    int sub = 6;
    ssubplot(sub, 1);
    float v[6] = {1, 2, 3, 4, 5, 6};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
    // The nines differ from each stored value, so they would show if mode 2 started from the
    // caller's arguments.
    float w[6] = {9, 9, 9, 9, 9, 9};
    // A lone Return takes the default answer and keeps the values shown. The row holds xx = 3, xy
    // = 4 and the offset 1, as stored by mode 1.
    std::string out = plt::out_of("\n", [&] { sus2cm1(w[0], w[1], w[2], w[3], w[4], w[5], 2); });
    EXPECT_NE(out.find(" |xcm|   |  3.000   4.000|   |xu|   |  1.000|\n"), std::string::npos);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w[i], v[i]) << i;
    out = plt::out_of("\n", [&] { sus2cm1(w[0], w[1], w[2], w[3], w[4], w[5], 4); });
    EXPECT_NE(out.find(" |xcm|   |  1.000   0.000|   |xu|   | 10.000|\n"), std::string::npos);
    // Accepting the defaults in mode 4 also stores them, replacing the 1 and 4 that mode 1 left in
    // these two places.
    EXPECT_EQ(plt1blk.us0tocm1(1, 6), 10.0f);
    EXPECT_EQ(plt1blk.ustocm1(1, 2, 6), 0.0f);
}

TEST(AcceptTransform, OpenPlotRecomposesOnlyTheCurrentSubplot) {
    reset();
    ps_scale();
    int sub = 2;
    ssubplot(sub, 1);
    float v[6] = {1, 2, 3, 0, 0, 4};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 2), 0.0f);  // plot closed: nothing composed
    iocom.lplotopen = 1;
    // With the plot open, xx = 3 gives 28.35 * 3, the y offset 2 gives 28.35 * 2, and the inverse
    // of yy = 4 gives 0.25.
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 3);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 2), 28.35f * 3.0f);
    EXPECT_EQ(plt1blk.us0tode1(2, 2), 28.35f * 2.0f);
    EXPECT_EQ(plt1blk.cmtous1(2, 2, 2), 0.25f);
    // Mode 7 puts the defaults into the other subplots too, as us0tocm1(1, 1) shows, but composes
    // the device matrix for subplot 2 alone.
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 7);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 2), 28.35f);          // current: defaults composed
    EXPECT_EQ(plt1blk.us0tode1(1, 2), 28.35f * 10.0f);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 1), 0.0f);            // the others wait for the opening
    EXPECT_EQ(plt1blk.us0tocm1(1, 1), 10.0f);
}

TEST(AcceptTransform, FullMatrixConvertsInPlaceAndEmptyCounts) {
    reset();
    int sub = 5;
    ssubplot(sub, 1);
    plt1blk.us0tode1(1, 5) = 1;
    plt1blk.us0tode1(2, 5) = 2;
    plt1blk.ustode1(1, 1, 5) = 2;
    plt1blk.ustode1(1, 2, 5) = 3;
    plt1blk.ustode1(2, 1, 5) = 5;
    plt1blk.ustode1(2, 2, 5) = 7;
    float x[2] = {1, 10}, y[2] = {100, 1000};  // every coefficient apart, so a swap shows
    // Input and output are the same arrays, so y must be computed from the old x. The first point
    // gives x = 1 + 2 + 300 = 303 and y = 2 + 5 + 700 = 707; using the new x would give y = 2217.
    us2de(x, y, x, y, 2);
    EXPECT_EQ(x[0], (1.0f + 2.0f * 1) + 3.0f * 100);
    EXPECT_EQ(y[0], (2.0f + 5.0f * 1) + 7.0f * 100);
    EXPECT_EQ(x[1], (1.0f + 2.0f * 10) + 3.0f * 1000);
    EXPECT_EQ(y[1], (2.0f + 5.0f * 10) + 7.0f * 1000);
    float a = 4, b = 4;
    const float u = 1;
    // Counts of zero and below must leave the outputs untouched, so a and b keep their 4.
    us2de(&a, &b, &u, &u, 0);
    cm2de(&a, &b, &u, &u, -1);
    EXPECT_EQ(a, 4.0f);
    EXPECT_EQ(b, 4.0f);
}

// Numbers that fail the range check, from the caller (mode 0) or read back before any
// selection (modes 2 and 3): the box (in even modes) shows the number, then the range error,
// and answering No selects subplot 1 through the announced retry.
TEST(AcceptSsubplot, NumbersOutsideRangeFallBackToSubplotOne) {
    // In modes 2 and 3 the number tested is start, not number: the last two rows fail on 0
    // although the caller passes 5. The box field is two characters wide, so 100 prints as stars.
    struct Case {
        int start, number, inter;
        const char* shown;  // the number line of the box, or "" when no box comes first
    } cases[] = {
        {3, 36, 0, " |number .......... 36\n"},
        {3, -4, 0, " |number .......... -4\n"},
        {3, 100, 0, " |number .......... **\n"},
        {0, 5, 2, " |number ..........  0\n"},
        {0, 5, 3, ""},
    };
    const std::string retry = expect::frame_head("ssubplot   ") + " INITIALISING SUBPLOT =  1\n";
    for (const Case& c : cases) {
        reset();
        plt1blk.isub = c.start;
        int number = c.number;
        transcript t = run_console("n\n\n", [&] { ssubplot(number, c.inter); });
        EXPECT_FALSE(t.ended);
        const size_t err = t.out.find(expect::error_head("cinvin     "));
        ASSERT_NE(err, std::string::npos) << c.number;
        // An error at position 0 means that nothing was printed before it, which must hold exactly
        // when no box is expected.
        EXPECT_EQ(err == 0, c.shown[0] == '\0') << c.number;
        if (c.shown[0]) {
            // A missing number line gives npos, which is larger than err, so this also checks that
            // the line is there.
            EXPECT_LT(t.out.find(c.shown), err) << c.number;
        }
        EXPECT_LT(err, t.out.find(retry)) << c.number;
        EXPECT_EQ(plt1blk.isub, 1);
        // The caller's variable is updated along with the stored subplot.
        EXPECT_EQ(number, 1);
    }
}

TEST(AcceptMus2cm1, DiagramThenSixNewValues) {
    reset();
    // The values strain the number fields: 1000.000 needs eight characters where the diagram has
    // seven, hence the stars, while -0.25 is echoed without its leading zero.
    float v[6] = {10.5f, 12.0f, 8.0f, 0.0f, -0.25f, 1000.0f};
    // After the y, the answers follow the argument order: both offsets, then xx, xy, yx and yy.
    std::string out = plt::out_of("y\n1.5\n2\n3\n4\n5\n-100\n", [&] {
        mus2cm1(v[0], v[1], v[2], v[3], v[4], v[5]);
    });
    const std::string eq = " " + rep(42, '=') + "\n";
    const std::string want =
        expect::frame_head("mus2cm1    ") + eq + "           CONVERSION SET UP               \n" +
        eq + " |  cm  |                   |user units|\n" +
        " |  on  | <---------------- |   used   |\n" +
        " | plot |                   | in calls |\n" + " \n" +
        "  |xcm|                         |xu|\n" + "  |   | <---------------------- |  |\n" +
        "  |ycm|                         |yu|\n" + " \n" +
        "  |xcm|     |xx   xy|   |xu|   |xcm0|\n" + "  |   |  =  |       | * |  | + |    |\n" +
        "  |ycm|     |yx   yy|   |yu|   |ycm0|\n" + eq + "             Current set up:\n" + eq +
        " |xcm|   |  8.000   0.000|   |xu|   | 10.500|\n" +
        " |   | = |               | * |  | + |       |\n" +
        " |ycm|   | -0.250 *******|   |yu|   | 12.000|\n" + eq +
        acc::logic("Do you want to alter this", "No ", "Yes") +
        acc::real_def("xcm0", " 10.5000    ", " 1.50000    ") +
        acc::real_def("ycm0", " 12.0000    ", " 2.00000    ") +
        acc::real_def("xx", " 8.00000    ", " 3.00000    ") +
        acc::real_def("xy", "0.000000    ", " 4.00000    ") +
        acc::real_def("yx", "-.250000    ", " 5.00000    ") +
        acc::real_def("yy", " 1000.00    ", "-100.000    ");
    EXPECT_EQ(out, want);
    const float typed[6] = {1.5f, 2.0f, 3.0f, 4.0f, 5.0f, -100.0f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], typed[i]) << i;
}

}  // namespace
