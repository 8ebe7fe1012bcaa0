// scptend: the drawing protocol, the calculation types with their counts and remainders, the
// +100 switch, the unknown type, the error loops through the overview menu, and the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "curvetest.h"
#include "expect_lines.h"
#include "runpoint.h"

using expect::count_of;

namespace {

const char kEnd[] = "scptend    ";

// scptend takes only a type and a mode. Count, bounds and increment come from ptblock and the
// results go back there. fresh() zeroes these fields, so what a test does not set is 0.
struct ScptEnd : ::testing::Test {
    void SetUp() override { fresh(); }
};

// The drawing road: scptnp(n, 1), scptif(a, b, 1), scptend(101, 1).
void protocol(int n, float a, float b) {
    // The order matters: scptend divides the span by np - 1, so count and bounds must be stored
    // first. 101 is type 1, increment from count, plus the 100 that leaves the texts alone.
    scptnp(n, 1);
    scptif(a, b, 1);
    scptend(101, 1);
}

TEST_F(ScptEnd, DrawingProtocolSpreadsThePointsFromInitialToFinal) {
    std::string out = capture([] { protocol(11, 0.0f, 1.0f); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(ptblock.np, 11);
    EXPECT_EQ(ptblock.ptd, 0.1f);
    EXPECT_EQ(ptblock.rnp, 11.0f);
    EXPECT_EQ(ptblock.rnseg, 10.0f);
    EXPECT_EQ(ptblock.pti + float(ptblock.np - 1) * ptblock.ptd, 1.0f);

    const float pi = 3.1415927f;
    capture([&] { protocol(181, 0.0f, pi); });
    EXPECT_EQ(ptblock.ptd, pi / 180.0f);

    // one point: increment 0, the point at the initial value; the texts are left alone
    ptblock.ptinfo = "old";
    out = capture([] { protocol(1, 0.5f, 2.0f); }, "\n");
    EXPECT_NE(out.find(expect::kOnlyOnePoint), std::string::npos);
    EXPECT_EQ(ptblock.ptd, 0.0f);
    EXPECT_EQ(ptblock.rnseg, 0.0f);
    EXPECT_EQ(ptblock.ptinfo.str().substr(0, 4), "old ");
}

// np and ptd_after are results; the loop puts only the bounds and the increment into ptblock, so
// the count has to be computed.
struct CountCase {
    int type;
    float pti, ptf, ptd;
    int np;
    float ptd_after;
    enum { none, recomputed, short_of_final } box;
};

// The remainder box up to its last lines.
std::string remainder_box(int type, int np, const char* pti, const char* ptf, const char* ptd,
                          const char* r) {
    // The closing lines are left to the caller because they differ: type 2 adds the new increment,
    // type 3 says that the final point is not reached. np is aligned in 6 columns and must fit
    // them.
    return warnhead(kEnd) + L("Calculation type =      " + std::to_string(type)) +
           L("np computed from td with:") + L(" mp  =   1000") +
           L(" np  = " + std::string(6 - std::to_string(np).size(), ' ') + std::to_string(np)) +
           L(" pti = " + std::string(pti)) + L(" ptf = " + std::string(ptf)) +
           L(" ptd = " + std::string(ptd)) + L(" remainder/ptd = " + std::string(r)) +
           L("==> large remainder");
}

TEST_F(ScptEnd, CountFromIncrementWithAllowanceAndRemainder) {
    const float third = 1.0f / 3.0f;
    // The count is the quotient plus a small allowance, truncated, plus 1. A quotient of 2.9985
    // still counts as 3 segments and gives 4 points. 2.997 stays at 2 segments and 3 points, which
    // leaves a remainder of 0.997 increments, so type 2 stretches the increment to 1/2 = 0.5. The
    // allowance therefore lies between 0.0015 and 0.003.
    const CountCase cases[] = {
        // quotient 2.9999998 counts as 3 segments through the allowance
        {2, 0.1f, 0.7f, 0.2f, 4, 0.2f, CountCase::none},
        {3, 0.1f, 0.7f, 0.2f, 4, 0.2f, CountCase::none},
        {2, 0.0f, 1.0f, 0.1f, 11, 0.1f, CountCase::none},
        // remainder 0.333: type 2 recomputes with a box, type 3 keeps and warns
        {2, 0.0f, 1.0f, 0.3f, 4, third, CountCase::recomputed},
        {3, 0.0f, 1.0f, 0.3f, 4, 0.3f, CountCase::short_of_final},
        // remainder 0.0003: type 2 recomputes silently, type 3 does nothing
        {2, 0.0f, 1.0f, 0.3333f, 4, third, CountCase::none},
        {3, 0.0f, 1.0f, 0.3333f, 4, 0.3333f, CountCase::none},
        // remainder 0.00002, below 0.00005: nothing
        {2, 0.0f, 1.0f, 0.3333311f, 4, 0.3333311f, CountCase::none},
        // quotient 2.9985 is counted up: a small negative remainder, nothing changes
        {2, 0.0f, 1.0f, 0.3335f, 4, 0.3335f, CountCase::none},
        // quotient 2.997 is not: 3 points and a remainder near 1
        {2, 0.0f, 1.0f, 1.0f / 2.997f, 3, 0.5f, CountCase::recomputed},
        // a downward loop
        {2, 1.0f, 0.0f, -0.25f, 5, -0.25f, CountCase::none},
        // equal bounds and a positive increment: one point
        {2, 2.0f, 2.0f, 0.5f, 1, 0.5f, CountCase::none},
    };
    for (const CountCase& c : cases) {
        fresh();
        ptblock.pti = c.pti;
        ptblock.ptf = c.ptf;
        ptblock.ptd = c.ptd;
        transcript t = run_console("\n\n", [&] { scptend(c.type + 100, 1); });
        SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.pti) + " " +
                     std::to_string(c.ptf) + " " + std::to_string(c.ptd));
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(ptblock.np, c.np);
        EXPECT_EQ(ptblock.rnp, float(c.np));
        EXPECT_EQ(ptblock.rnseg, float(c.np - 1));
        EXPECT_EQ(ptblock.ptd, c.ptd_after);
        bool boxed = t.out.find("large remainder") != std::string::npos;
        EXPECT_EQ(boxed, c.box != CountCase::none);
        EXPECT_EQ(t.out.find("RECOMPUTED") != std::string::npos, c.box == CountCase::recomputed);
        EXPECT_EQ(t.out.find("not reached") != std::string::npos,
                  c.box == CountCase::short_of_final);
        EXPECT_EQ(t.out.find("ONLY ONE POINT") != std::string::npos, c.np == 1);
    }
}

TEST_F(ScptEnd, LargeRemainderBoxesInFull) {
    ptblock.pti = 0.0f;
    ptblock.ptf = 1.0f;
    ptblock.ptd = 0.3f;
    std::string out = capture([] { scptend(102, 1); }, "\n");
    EXPECT_EQ(out, remainder_box(2, 4, "   0.000", "   1.000", "   0.300", "   0.333") +
                       L("RECOMPUTED VALUE:") + L(" ptd =    0.333") + warntail());
    // The call above replaced the increment by 1/3, so 0.3 has to be put back to get the same
    // remainder.
    ptblock.ptd = 0.3f;
    out = capture([] { scptend(103, 1); }, "\n");
    EXPECT_EQ(out, remainder_box(3, 4, "   0.000", "   1.000", "   0.300", "   0.333") +
                       L("==> final point is not reached") + warntail());
}

TEST_F(ScptEnd, CountAboveTheBufferIsCutAndTheIncrementRecomputed) {
    ptblock.pti = 0.0f;
    ptblock.ptf = 10.0f;
    ptblock.ptd = 0.001f;
    // 10/0.001 asks for about 10001 points. np is first cut to the 1000 of the buffer; its 999
    // segments then leave a huge remainder, so type 2 stretches the increment to 10/999. The
    // messages must come in that order.
    transcript t = run_console("\n\n", [] { scptend(102, 1); });
    EXPECT_EQ(ptblock.np, 1000);
    EXPECT_EQ(ptblock.ptd, 10.0f / 999.0f);
    size_t cut = t.out.find("> curve buffer size =    1000");
    size_t box = t.out.find("==> large remainder");
    ASSERT_NE(cut, std::string::npos);
    ASSERT_NE(box, std::string::npos);
    EXPECT_LT(cut, box);
}

TEST_F(ScptEnd, QuotientBeyondTheIntegerRangeCountsAsNoPoint) {
    const float inf = std::numeric_limits<float>::infinity();
    // Converting a float beyond the int range is undefined in C++, so such a quotient must never
    // be turned into a count. The message shows asterisks in place of the number, and np ends as
    // 1.
    struct {
        float pti, ptf, ptd;
    } cases[] = {
        {0.0f, 1e30f, 1e-10f},  // 1e40 overflows to infinity
        {0.0f, 3e9f, 1.0f},     // beyond 2^31
        {0.0f, inf, 1.0f},
        {inf, inf, 1.0f},  // consistent, but the span is not a number
    };
    for (auto& c : cases) {
        fresh();
        ptblock.pti = c.pti;
        ptblock.ptf = c.ptf;
        ptblock.ptd = c.ptd;
        transcript t = run_console("\n\n\n", [] { scptend(2, 1); });
        SCOPED_TRACE(std::to_string(c.ptf));
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(ptblock.np, 1);
        EXPECT_NE(t.out.find(" nb of points np = *******\n"), std::string::npos);
        // inf - inf is NaN, and ordered comparisons with NaN are false, so that row gets no
        // remainder box. In the other rows type 2 recomputes the increment, which is 0 for a
        // single point.
        bool nan_span = std::isnan(c.ptf - c.pti);
        EXPECT_EQ(t.out.find("==> large remainder") != std::string::npos, !nan_span);
        if (!nan_span) {
            EXPECT_EQ(ptblock.ptd, 0.0f);
        }
    }
}

TEST_F(ScptEnd, UnknownTypeBecomesOneAndTheSwitchStays) {
    ptblock.np = 5;
    ptblock.pti = 0.0f;
    ptblock.ptf = 2.0f;
    ptblock.ptname = "Point";
    const int type = 7;
    // type is const, so the change to type 1 stays inside scptend. With 5 points from 0 to 2 the
    // increment is 2/4 = 0.5.
    std::string out = capture([&] { scptend(type, 1); }, "\n");
    EXPECT_EQ(out, warnhead(kEnd) + L("Calculation type =      7") + L("==> Unknown") +
                       L("==> RESETTING TYPE TO USE NP") + L("Calculation type =      1") +
                       warntail());
    EXPECT_EQ(type, 7);
    EXPECT_EQ(ptblock.ptd, 0.5f);
    EXPECT_EQ(ptblock.ptinfo, ctext(" init =  0.000000 final =  2.000000 inc =  0.500000"));

    fresh();
    ptblock.np = 3;
    ptblock.ptf = 1.0f;
    const int switched = 107;
    // The 100 is taken off before the type is judged, so the box shows 7. It still counts after
    // the reset to type 1: the increment is computed but the texts are not written.
    out = capture([&] { scptend(switched, 1); }, "\n");
    EXPECT_NE(out.find("Calculation type =      7"), std::string::npos);
    EXPECT_EQ(ptblock.ptd, 0.5f);
    EXPECT_EQ(ptblock.ptinfo, ftext<51>());  // still zero bytes
}

TEST_F(ScptEnd, TextsOfTheRunningPoint) {
    ptblock.np = 11;
    ptblock.pti = 0.0f;
    ptblock.ptf = 1.0f;
    ptblock.ptname = " Pt";
    capture([] { scptend(1, 1); });
    EXPECT_EQ(ptblock.ptinfo, ctext(" init =  0.000000 final =  1.000000 inc =  0.100000"));
    EXPECT_EQ(ptblock.ptlabel, ctext("Pt init =  0.000000 final =  1.000000 inc =  0.100000   "));

    ptblock.ptname = "Point";
    ptblock.pti = -12345.0f;
    ptblock.ptf = 2e9f;
    capture([] { scptend(0, 1); });
    // The initial value keeps its 9 characters by giving up decimals: 0 prints with six of them,
    // -12345 with two.
    EXPECT_EQ(ptblock.ptinfo.str().substr(0, 26), " init = -12345.00 final = ");
    EXPECT_EQ(ptblock.ptlabel.str().substr(0, 13), "Point init = ");
    EXPECT_EQ(ptblock.ptlabel.str().substr(5), ptblock.ptinfo.str());

    ptblock.ptname = "     ";
    capture([] { scptend(0, 1); });
    // A blank name still gives one blank; with the 51 characters of ptinfo and 4 blanks of padding
    // that fills the 56 of the label.
    EXPECT_EQ(ptblock.ptlabel.str(), " " + ptblock.ptinfo.str() + "    ");
}

}  // namespace

namespace {

TEST_F(ScptEnd, NoPointsOpensTheOverviewUntilCorrected) {
    // pause, overview: 300, scptnp menu: 10, 5, 99; overview 99; the retry succeeds
    ptblock.ptf = 1.0f;
    transcript t = run_console("\n300\n10\n5\n99\n99\n", [] { scptend(1, 1); });
    EXPECT_FALSE(t.ended);
    std::string box = errhead(kEnd) + L("Calculation type =      1") +
                      L("Computing increment from np =      0") + L("==> NEED TO SET np > 0") +
                      errtail();
    EXPECT_EQ(t.out.find(box), 0u);
    EXPECT_EQ(count_of(t.out, "NEED TO SET np > 0"), 1u);
    // The overview is drawn when it opens and again on return from scptnp's menu. The error box
    // appears once, since the retry with 5 points succeeds and gives 1/4.
    EXPECT_EQ(count_of(t.out, "           CURVES PARAMETERS"), 2u);
    EXPECT_EQ(ptblock.np, 5);
    EXPECT_EQ(ptblock.ptd, 0.25f);
}

TEST_F(ScptEnd, InconsistentLoopRetriesAfterEachOverview) {
    ptblock.ptf = 1.0f;
    ptblock.np = 3;
    // first overview left unchanged: the box again; then the increment is set to 0.25
    transcript t = run_console("\n99\n\n320\n10\n0.25\n99\n99\n", [] { scptend(2, 1); });
    EXPECT_FALSE(t.ended);
    std::string box = errhead(kEnd) + L("Calculation type =      2") +
                      L("Computing np from td with:") + L("  pti =    0.000") +
                      L("  ptf =    1.000") + L("  ptd =    0.000") + L("==> INCONSISTENT LOOP") +
                      L("==> NEED TO CORRECT IT") + errtail();
    EXPECT_EQ(t.out.find(box), 0u);
    // Leaving the overview without a change repeats the check, so the box comes twice. The
    // increment 0.25 then gives 1/0.25 + 1 = 5 points in place of the 3 set above.
    EXPECT_EQ(count_of(t.out, "==> INCONSISTENT LOOP"), 2u);
    EXPECT_EQ(ptblock.np, 5);
    EXPECT_EQ(ptblock.ptd, 0.25f);
}

TEST_F(ScptEnd, InconsistentLoopsOfEveryKind) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // An increment of 0 or of the wrong sign fails in these rows, and equal bounds need a positive
    // one. Ordered comparisons with NaN are false, yet a NaN bound or increment must be caught
    // too, before a count is derived from it.
    struct {
        float pti, ptf, ptd;
    } cases[] = {
        {1.0f, 1.0f, -0.5f}, {1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, -0.1f},
        {1.0f, 0.0f, 0.1f},  {nan, 1.0f, 0.1f},  {0.0f, 1.0f, nan},
    };
    for (auto& c : cases) {
        fresh();
        ptblock.pti = c.pti;
        ptblock.ptf = c.ptf;
        ptblock.ptd = c.ptd;
        // the error box and the overview, then end of input ends the run in order
        transcript t = run_console("\n", [] { scptend(3, 1); });
        SCOPED_TRACE(std::to_string(c.pti) + " " + std::to_string(c.ptf) + " " +
                     std::to_string(c.ptd));
        EXPECT_TRUE(t.ended);
        EXPECT_EQ(count_of(t.out, "==> INCONSISTENT LOOP"), 1u);
        EXPECT_NE(t.out.find("           CURVES PARAMETERS"), std::string::npos);
    }
}

TEST_F(ScptEnd, ErrorLoopEndsAtEndOfInput) {
    // The inputs run out at successive places: the first pause, the overview, the pause of the
    // second box, and scptnp's menu opened by 300. Each must end the run; a loop that only retried
    // would never stop, as np is still 0.
    for (const char* input : {"", "\n", "\n99\n", "\n99\n\n300\n"}) {
        fresh();
        transcript t = run_console(input, [] { scptend(1, 1); });
        EXPECT_TRUE(t.ended) << input;
        EXPECT_EQ(ptblock.np, 0);
    }
}

TEST_F(ScptEnd, EvenModesOpenTheOverviewFirst) {
    ptblock.np = 3;
    ptblock.ptf = 1.0f;
    // Mode 0 shows the overview although nothing is wrong. Leaving it with 99 changes nothing, and
    // 3 points from 0 to 1 give the increment 1/2.
    transcript t = run_console("99\n", [] { scptend(1, 0); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out.find(head("scall      ")), 0u);
    EXPECT_EQ(ptblock.ptd, 0.5f);

    // types 2 and 3 in an even mode show scptnp's menu with the computed count
    fresh();
    ptblock.ptf = 1.0f;
    ptblock.ptd = 0.5f;
    // The first 99 leaves the overview, the second scptnp's menu. np was 0 after fresh(), so the 3
    // in that menu is the computed 1/0.5 + 1.
    t = run_console("99\n99\n", [] { scptend(2, 2); });
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(" nb of points ..................10       3\n"), std::string::npos);
    EXPECT_EQ(ptblock.np, 3);
}

}  // namespace
