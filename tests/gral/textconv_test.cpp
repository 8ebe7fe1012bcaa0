// Text lengths and number-to-text conversions with their error boxes.
#include <gtest/gtest.h>

#include <limits>

#include "console_run.h"
#include "expect_lines.h"
#include "iocom.h"
#include "textconv.h"

using namespace expect;

// Checks how text spans are measured and how integers and reals become text of a limited width,
// including the message boxes printed when a number does not fit. Most tests run a table of inputs
// with the expected text and length; the box tests run the call through run_console and compare
// the whole console output with lines built from error_head, lines and error_tail or kStars. The
// conversions share the global iocom, so their tests begin with iocom_standard(), which keeps an
// lpause = 0 set by one test from reaching the next.
TEST(TextLen, Spans) {
    // Positions count from 1 and only blanks are trimmed: in the last case the tab and the NUL are
    // text, so the span is 1 to 4. An all-blank text gives its last position twice (6, 6), while
    // an empty one gives first 1 and last 0, a span of length zero.
    struct {
        std::string text;
        int first, last;
    } cases[] = {{"  ab  ", 3, 4}, {"      ", 6, 6}, {"x", 1, 1},
                 {" ", 1, 1},      {"", 1, 0},       {std::string("\t a\0", 4), 1, 4}};
    for (const auto& c : cases) {
        // Start values that no case expects, so an output left unset is noticed.
        int i1 = -9, i2 = -9;
        textlen(i1, i2, c.text);
        EXPECT_EQ(i1, c.first) << c.text;
        EXPECT_EQ(i2, c.last) << c.text;
    }
    EXPECT_EQ(trimmed(ctext("  ab  ")).str(), "ab");
    // Three blanks shrink to one, not to nothing, in line with the all-blank span of a single
    // position.
    EXPECT_EQ(trimmed(ctext("   ")).str(), " ");
}

TEST(TextLen, IntegerLengths) {
    // The minus sign counts, so -999999999 has 9 digits and length 10. The smallest int is written
    // as -2147483647 - 1 because 2147483648 does not fit an int.
    const int cases[][2] = {{0, 1},           {9, 1},           {-1, 2},
                            {10, 2},          {999999, 6},      {1000000, 7},
                            {9999999, 7},     {999999999, 9},   {1000000000, 10},
                            {-999999999, 10}, {2147483647, 10}, {-2147483647 - 1, 11}};
    for (const auto& c : cases) {
        int n = 0;
        integlen(n, c[0]);
        EXPECT_EQ(n, c[1]) << c[0];
    }
}

TEST(Conversions, IntegerText) {
    iocom_standard();
    ftext<12> t("abcdefghijkl");
    int n = 0;
    intg2char(t, n, 10, 42);
    // The number starts at the left, and all 12 characters are set, also the two beyond the limit
    // of 10.
    EXPECT_EQ(t.str(), "42          ");
    EXPECT_EQ(n, 2);
    carinm2(t, n, 10, -7);
    EXPECT_EQ(t.str(), "-7          ");
    intg2char(t, n, 10, 999999);
    EXPECT_EQ(t.str(), "999999      ");
    EXPECT_EQ(n, 6);
}

TEST(Conversions, IntegerTooLongBox) {
    iocom_standard();
    ftext<8> t("abcdefgh");
    int n = 0;
    // The box comes up with lpause at its standard value, so the run is given an empty line as
    // input; the later run with lpause = 0 gets none.
    transcript tr = run_console("\n", [&] { intg2char(t, n, 4, 123456); });
    // Only the 4 permitted places are filled with 9; unlike a successful conversion, the rest of
    // the text stays.
    EXPECT_EQ(t.str(), "9999efgh");
    EXPECT_EQ(n, 4);
    EXPECT_EQ(tr.out, error_head("intg2char  ") +
                          lines({" Cannot write integer =               123456",
                                 " with only  " + std::string(19, ' ') + "4 digits",
                                 " ==> NEED LONGER CHARACTER STRING",
                                 " ==> fill with 9 and set nchar =                    4"}) +
                          error_tail());
    iocom.lpause = 0;
    // With no places permitted there is nothing to fill: the text stays as it was and n becomes 0.
    tr = run_console("", [&] { intg2char(t, n, 0, 5); });
    EXPECT_EQ(t.str(), "9999efgh");
    EXPECT_EQ(n, 0);
}

TEST(Conversions, ShortestFixedPoint) {
    iocom_standard();
    // nchar can exceed the digits needed: 9.999 rounds up to 10.00 and takes 5 places, and 9.992
    // also gets 5 though it prints as 9.99, hence the leading blank. 12345.678 with 3 decimals
    // needs 5 + 1 + 3 = 9 places and just fits; 123456.78 would need 10, so decimals are given up
    // to stay within nmax.
    struct {
        float x;
        int ndec, nmax;
        const char* text;
        int nchar;
    } cases[] = {
        {0.0f, 2, 10, "0.00", 4},           {0.5f, 2, 10, "0.50", 4},
        {-0.5f, 2, 10, "-0.50", 5},         {1.0f, 2, 10, "1.00", 4},
        {-1.0f, 2, 10, "-1.00", 5},         {595.28f, 2, 10, "595.28", 6},
        {9.999f, 2, 10, "10.00", 5},        {9.992f, 2, 10, " 9.99", 5},
        {-1234.5f, 2, 10, "-1234.50", 8},   {12345.678f, 3, 9, "12345.678", 9},
        {123456.78f, 3, 9, " 123456.8", 9},
    };
    for (const auto& c : cases) {
        ftext<10> t("##########");
        int n = 0;
        real2charf1(t, n, c.ndec, c.nmax, c.x);
        EXPECT_EQ(n, c.nchar) << c.x;
        EXPECT_EQ(t.str().substr(0, size_t(n)), c.text) << c.x;
        // Everything after the number must be blank, with no # of the start text left.
        EXPECT_EQ(t.str().substr(size_t(n)), std::string(size_t(10 - n), ' ')) << c.x;
    }
}

TEST(Conversions, ShortestFixedPointBoxes) {
    iocom_standard();
    iocom.lpause = 0;
    ftext<9> t;
    int n = 0;
    // A float near this value has steps of 8, so 123456789 is stored as 123456792, the number in
    // the box. Its 9 digits and the point need 10 places even without decimals, one more than
    // nmax.
    transcript tr = run_console("", [&] { real2charf1(t, n, 3, 9, 123456789.0f); });
    EXPECT_EQ(t.str(), "999999999");
    EXPECT_EQ(n, 9);
    EXPECT_EQ(tr.out, error_head("real2charf1") +
                          lines({" Cannot write real = " + std::string(15, ' ') + "123456792.00000",
                                 " with only  " + std::string(19, ' ') + "9 digits",
                                 " ==> NEED LONGER CHARACTER STRING",
                                 " ==> fill with 9 and set nchar =                    9", kStars}));
    ftext<10> u;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The size found first is 4, as for 0.00, and is widened by 3 to 7; NaN then stands at the
    // right of those 7 places and blanks fill the other 3.
    tr = run_console("", [&] { real2charf1(u, n, 2, 10, nan); });
    EXPECT_EQ(n, 7);
    EXPECT_EQ(u.str(), "    NaN   ");
    EXPECT_EQ(tr.out, error_head("real2charf1") +
                          lines({" Cannot get size of real =                            NaN",
                                 " set n before =                    4",
                                 " set nchar =                    7",
                                 " Watch for NaN or +/-Inf in output ?", kStars}));
    tr =
        run_console("", [&] { real2charf1(u, n, 2, 10, -std::numeric_limits<float>::infinity()); });
    EXPECT_EQ(u.str(), "   -INF   ");
}

TEST(Conversions, FieldRoutines) {
    iocom_standard();
    iocom.lpause = 0;
    ftext<12> t;
    // The width of 10 is used up exactly: sign place, "0.", 3 digits and the 4 characters of E+04.
    careaempn(t, 10, 3, 1234.0f);
    EXPECT_EQ(t.str(), " 0.123E+04  ");
    careafmpn(t, 6, 2, -3.14159f);
    EXPECT_EQ(t.str(), " -3.14      ");
    transcript tr = run_console("", [&] { careafmpn(t, 5, 5, 1.0f); });
    EXPECT_EQ(t.str(), "X           ");
    EXPECT_EQ(tr.out, error_head("careafmpn  ") +
                          lines({" m =          5 n =          5", " fm.n is not a valid format",
                                 "  ===> fill with X", kStars}));
    tr = run_console("", [&] { careafmpn(t, 100, 2, 1.0f); });
    EXPECT_EQ(t.str(), "X           ");
    // One more digit than the accepted 10.3 form would need 11 places, so this format is refused.
    tr = run_console("", [&] { careaempn(t, 10, 4, 1.0f); });
    EXPECT_NE(tr.out.find(" em.n is not a valid format\n"), std::string::npos);
    EXPECT_EQ(t.str(), "X           ");
}

TEST(Conversions, AutomaticForm) {
    iocom_standard();
    // The decimals shrink as the integer part grows, keeping the width at m: 3.14159 gets 6,
    // -273.15 gets 4 and 1234567 none. 123456789 would need 11 places with sign and point, so it
    // changes to the exponent form. -1234 needs 6 places and gets 5, which gives asterisks.
    struct {
        float x;
        int m;
        const char* text;
    } cases[] = {
        {0.0f, 9, " 0.000000"},       {3.14159f, 9, " 3.141590"},     {-273.15f, 9, "-273.1500"},
        {1234567.0f, 9, " 1234567."}, {123456789.0f, 9, " 0.12E+09"}, {0.000001f, 9, " 0.10E-05"},
        {0.05f, 9, " 0.050000"},      {-1234.0f, 5, "*****"},         {1.0e20f, 7, " 0.E+21"},
    };
    for (const auto& c : cases) {
        ftext<9> t;
        caream(t, c.m, c.x);
        EXPECT_EQ(t.str().substr(0, size_t(c.m)), c.text) << c.x;
    }
}

TEST(Conversions, AutomaticFormBoxes) {
    iocom_standard();
    const std::string stars27 = " ***************************";
    ftext<6> t;
    // These boxes have their own narrower frame and end with its last row of asterisks, so no
    // input is supplied although lpause is not set to 0.
    transcript tr = run_console("", [&] { caream(t, 2, 1.0f); });
    EXPECT_EQ(t.str(), "X     ");
    EXPECT_EQ(tr.out, lines({stars27, " *** ERROR in caream     ***", " *** m = 2 need m > 2",
                             " *** => fill with X      ***", stars27}));
    // The same value fits at m = 9. Here 1 + log10(x) is about 7.09, and even an exponent form
    // without decimals takes 7 places, as 1.0e20 shows above.
    tr = run_console("", [&] { caream(t, 6, 1234567.0f); });
    EXPECT_EQ(tr.out, lines({stars27, " *** ERROR in carem      ***", " *** m = 6 1+log10(x) > 7",
                             " *** => fill with X      ***", stars27}));
    tr = run_console("", [&] { caream(t, 6, 0.000001f); });
    EXPECT_EQ(tr.out, lines({stars27, " *** ERROR in carem      ***", " *** m = 6 log10(x) < -6",
                             " *** => fill with X      ***", stars27}));
    EXPECT_EQ(t.str(), "X     ");
}
