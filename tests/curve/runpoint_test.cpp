// Running point: number-of-points checks, the drawing protocol, scptend's calculation types,
// its error loops through the overview menu, and the info texts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "curvetest.h"
#include "dialogs.h"
#include "runpoint.h"

namespace {

const char kNp[] = "scptnp     ";
const char kEnd[] = "scptend    ";

// Field of an integer right-aligned in w columns.
std::string iw(int v, int w) {
    std::string s = std::to_string(v);
    return std::string(size_t(w) > s.size() ? w - s.size() : 0, ' ') + s;
}

struct RunPoint : ::testing::Test {
    void SetUp() override { fresh(); }
};

// The three boxes of scptnp, exactly.
std::string over_box(int n) {
    return warnhead(kNp) +
           L("nb of points = " + (n > 9999999 ? std::string(7, '*') : iw(n, 7)) +
             " > curve buffer size =    1000") +
           L("===> reset nb of points =    1000") + L(expect::kNotAllData) + warntail();
}
std::string one_box() {
    return warnhead(kNp) + L("nb of points =       1") + L(expect::kOnlyOnePoint) + warntail();
}
std::string below_box(const std::string& field) {
    return errhead(kNp) + L("nb of points np = " + field) + L(expect::kUpstream) +
           L("Increment inconsistent with bounds ?") + L("===> RESETTING np =       1") + errtail();
}

struct NpCase {
    int n, inter;
    int expect;
    enum { none, over, one, below } box;
    const char* field;  // the count as the error box shows it
};

TEST_F(RunPoint, NumberOfPointsIsSettledWithItsWarnings) {
    const NpCase cases[] = {
        {500, 1, 500, NpCase::none, ""},
        {1000, 1, 1000, NpCase::none, ""},
        {1001, 1, 1000, NpCase::over, ""},
        {1500, 1, 1000, NpCase::over, ""},
        {1, 1, 1, NpCase::one, ""},
        {1, 7, 1, NpCase::none, ""},
        {0, 7, 1, NpCase::below, "      0"},
        {-5, 1, 1, NpCase::below, "     -5"},
        {INT_MIN, 1, 1, NpCase::below, "*******"},
        {INT_MAX, 7, 1000, NpCase::over, ""},
    };
    for (const NpCase& c : cases) {
        fresh();
        int n = c.n;
        std::string in = c.box == NpCase::none ? "" : "\n";
        transcript t = run_console(in, [&] { scptnp(n, c.inter); });
        SCOPED_TRACE(std::to_string(c.n) + " mode " + std::to_string(c.inter));
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(n, c.expect);
        EXPECT_EQ(ptblock.np, c.expect);
        std::string want;
        if (c.box == NpCase::over) want = over_box(c.n);
        if (c.box == NpCase::one) want = one_box();
        if (c.box == NpCase::below) want = below_box(c.field);
        EXPECT_EQ(t.out, want);
    }
}

TEST_F(RunPoint, StoredAndDefaultModesIgnoreTheCallersValue) {
    ptblock.np = 37;
    int n = 5;
    EXPECT_EQ(capture([&] { scptnp(n, 3); }), "");
    EXPECT_EQ(n, 37);

    n = 5;
    std::string out = capture([&] { scptnp(n, 5); });
    EXPECT_EQ(out, head(kNp) + L("INITIALIZING NUMBER OF POINTS TO:      11"));
    EXPECT_EQ(n, 11);
    EXPECT_EQ(ptblock.np, 11);
}

// The dialogue of a count in [1, 1000] with its default, answered with the count v.
std::string ask_count(int def, int v) {
    return int_vin_def("nb of pts per curve", def, 1, 1000, v);
}

std::string np_menu(int v) {
    return head(kNp) + dashes() + L("RUNNING POINT PARAMETERS:                  ") + dashes() +
           L("max nb of points ................    1000") +
           L("nb of points ..................10 " + iw(v, 7)) +
           L("nb of segments .................. " + iw(v - 1, 7)) + dashes() +
           L(expect::kMenuExit) + tail();
}

TEST_F(RunPoint, MenuOfTheNumberOfPoints) {
    int n = 1;
    // mode 6: the menu, a new count, then 1 again: no one-point warning on leaving
    transcript t = run_console("10\n40\n10\n1\n99\n", [&] { scptnp(n, 6); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ptblock.np, 1);
    EXPECT_EQ(t.out, np_menu(1) + menu_choice() + ask_count(1, 40) + np_menu(40) + menu_choice() +
                         ask_count(40, 1) + np_menu(1) + menu_choice());

    // mode 0 leaving with one point warns; an unknown command shows the menu again
    n = 3;
    t = run_console("7\n10\n1\n99\n\n", [&] { scptnp(n, 0); });
    EXPECT_EQ(t.out, np_menu(3) + menu_choice() + np_menu(3) + menu_choice() + ask_count(3, 1) +
                         np_menu(1) + menu_choice() + one_box());
}

TEST_F(RunPoint, MenuEndsTheRunAtEndOfInput) {
    int n = 3;
    transcript t = run_console("10\n", [&] { scptnp(n, 2); });
    EXPECT_TRUE(t.ended);
}

}  // namespace
