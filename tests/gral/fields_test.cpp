// Number fields (rounding, the 0 before the point, asterisks, NaN, INF) and free-format reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fields.h"

namespace {
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
}  // namespace

TEST(Fields, Integer) {
    EXPECT_EQ(fi(99, 12), "          99");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // It needs eleven columns with its sign, so a width of 10 gives asterisks and not a cut
    // number.
    EXPECT_EQ(fi(-2147483647 - 1, 11), "-2147483648");
    EXPECT_EQ(fi(-2147483647 - 1, 10), "**********");
    EXPECT_EQ(fi(123, 2), "**");
    EXPECT_EQ(fl(1, 2), " T");
    EXPECT_EQ(fl(0, 2), " F");
}

// One value with the field width w, the digit count d and the exact text expected. For fixed and
// exponent fields d counts the digits after the point; in the general form it counts significant
// digits.
struct real_case {
    float x;
    int w, d;
    const char* text;
};

// Cross-checked with gfortran (RC rounding).
TEST(Fields, FixedPoint) {
    // A number that is one column too wide first gives up the 0 before the point and only then
    // turns into asterisks: 0.5 with two decimals is ".50" in three columns and "**" in two. The
    // minus sign stays even when the digits round to zero. The 3.4e38 case expects all 39 digits
    // of the stored float, not zeros after the first few.
    const real_case cases[] = {
        {0.0f, 10, 2, "      0.00"},
        {0.5f, 10, 2, "      0.50"},
        {-0.5f, 10, 2, "     -0.50"},
        {595.28f, 10, 2, "    595.28"},
        {9.999f, 10, 2, "     10.00"},
        {-1234.5f, 10, 2, "  -1234.50"},
        {0.125f, 5, 2, " 0.13"},  // an exact half rounds away from zero
        {2.5f, 4, 0, "  3."},
        {12.0f, 4, 0, " 12."},
        {0.4f, 2, 0, "0."},
        {-0.5f, 4, 2, "-.50"},  // no room for the 0 before the point
        {0.5f, 3, 2, ".50"},
        {0.5f, 2, 2, "**"},
        {-0.001f, 6, 2, " -0.00"},
        {1e10f, 10, 2, "**********"},
        {3.4e38f, 45, 1, "    339999995214436424907732413799364296704.0"},
        {1e-30f, 6, 3, " 0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ff(c.x, c.w, c.d), c.text);
    }
}

TEST(Fields, Exponent) {
    // The mantissa lies below 1, so 1234.5 is 0.12345E+04. Rounding can carry into the exponent:
    // 9.99999 with one digit becomes 10, written 0.1E+02. With no digits at all nothing is
    // carried: 1e20 and 5e20 both show E+21.
    const real_case cases[] = {
        {1234.5f, 12, 5, " 0.12345E+04"}, {0.0f, 12, 5, " 0.00000E+00"},
        {-0.001f, 12, 5, "-0.10000E-02"}, {9.999f, 12, 5, " 0.99990E+01"},
        {9.99999f, 8, 1, " 0.1E+02"},     {3.4e38f, 12, 5, " 0.34000E+39"},
        {1e-30f, 12, 5, " 0.10000E-29"},  {-1234.5f, 11, 5, "-.12345E+04"},
        {-1234.5f, 10, 5, "**********"},  {1e20f, 7, 0, " 0.E+21"},
        {5e20f, 7, 0, " 0.E+21"},         {-0.003f, 7, 0, "-0.E-02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(fe(c.x, c.w, c.d), c.text);
    }
}

// The general form: fixed-point for 0.1 <= |x| < 10^d and for zero, then 4 blanks.
TEST(Fields, General) {
    // The choice is made on the rounded value: 999999.5 lies below 10^6 but rounds to 1000000 with
    // six digits, so it gets an exponent. In the fixed form d is shared out around the point: 2.0
    // with d = 6 has one digit before it and five after, in the 8 columns left of the four blanks.
    const real_case cases[] = {
        {0.0f, 12, 6, "0.000000    "},          {0.4f, 12, 6, "0.400000    "},
        {2.0f, 12, 6, " 2.00000    "},          {1000.0f, 12, 6, " 1000.00    "},
        {-0.4f, 12, 6, "-.400000    "},         {0.005f, 12, 6, "0.500000E-02"},
        {2.5e6f, 12, 6, "0.250000E+07"},        {0.0999999f, 12, 6, "0.999999E-01"},
        {999999.5f, 12, 6, "0.100000E+07"},     {-1234.5f, 12, 6, "-1234.50    "},
        {0.02f, 20, 1, "             0.2E-01"}, {2500.0f, 20, 1, "             0.3E+04"},
        {0.5f, 20, 1, "             0.5    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(fg(c.x, c.w, c.d), c.text);
    }
}

TEST(Fields, NaNAndInfinity) {
    EXPECT_EQ(ff(kNaN, 7, 2), "    NaN");
    EXPECT_EQ(fe(kInf, 9, 2), "      INF");
    EXPECT_EQ(fg(-kInf, 12, 6), "        -INF");
    EXPECT_EQ(ff(kNaN, 2, 0), "**");
    char buf[3];
    // The buffer has room for the three columns and no more, so no ending null fits and the string
    // is built with its length. "-INF" needs four columns, hence the asterisks.
    EXPECT_EQ(fld_f(buf, 3, 1, -kInf), 3);
    EXPECT_EQ(std::string(buf, 3), "***");
}

TEST(Fields, FreeIntegerRead) {
    // Reading stops at a blank, comma, slash or CR, and only the first item is judged: "1\r2x" is
    // 1, while "1x\r2" is bad. A separator before any digit means no value was given, which
    // differs from a bad one.
    struct {
        const char* text;
        freeval r;
        int v;
    } cases[] = {
        {"7", freeval::value, 7},
        {"  -42  ", freeval::value, -42},
        {"7 8", freeval::value, 7},
        {"7,8", freeval::value, 7},
        {"+5/", freeval::value, 5},
        {"2147483647", freeval::value, 2147483647},
        {"-2147483648", freeval::value, -2147483647 - 1},
        {"2147483648", freeval::bad, 0},
        {"99999999999999999999", freeval::bad, 0},
        {"", freeval::none, 0},
        {"   ", freeval::none, 0},
        {",5", freeval::none, 0},
        {"/", freeval::none, 0},
        {"abc", freeval::bad, 0},
        {"5.0", freeval::bad, 0},
        {"7abc", freeval::bad, 0},
        {"1e3", freeval::bad, 0},
        {"+", freeval::bad, 0},
        {"+-1", freeval::bad, 0},
        {"\xe9", freeval::bad, 0},
        {"12\r", freeval::value, 12},
        {"\r", freeval::none, 0},
        {"\r\r", freeval::none, 0},
        {"\r\t 7\r", freeval::value, 7},
        {"3\r5", freeval::value, 3},
        {"\r,5", freeval::none, 0},
        {"1\r2x", freeval::value, 1},
        {"1x\r2", freeval::bad, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 0 shows that a refused text leaves no partial number behind, such as 7
        // from "7abc".
        int v = 0;
        EXPECT_EQ(free_int(std::string(c.text), v), c.r);
        EXPECT_EQ(v, c.v);
    }
}

TEST(Fields, FreeRealRead) {
    // The exponent may start with e, with D or with just its sign, so "1.5+3" is 1500. Too small a
    // number is accepted as 0, too large a one is bad. In "1.5e\r3" the CR ends the item, leaving
    // an exponent without digits.
    struct {
        const char* text;
        freeval r;
        float v;
    } cases[] = {
        {"5", freeval::value, 5.0f},
        {"0.005", freeval::value, 0.005f},
        {".5", freeval::value, 0.5f},
        {"5.", freeval::value, 5.0f},
        {"-1.5e3", freeval::value, -1500.0f},
        {"1.5D-2", freeval::value, 0.015f},
        {"1.5+3", freeval::value, 1500.0f},
        {"2.5, 7", freeval::value, 2.5f},
        {"3.4028234e38", freeval::value, 3.4028234e38f},
        {"1e-60", freeval::value, 0.0f},
        {"1e-400", freeval::value, 0.0f},
        {"1e39", freeval::bad, 0.0f},
        {"-1e39", freeval::bad, 0.0f},
        {"1e400", freeval::bad, 0.0f},
        {"", freeval::none, 0.0f},
        {",", freeval::none, 0.0f},
        {"/", freeval::none, 0.0f},
        {"abc", freeval::bad, 0.0f},
        {"nan", freeval::bad, 0.0f},
        {"inf", freeval::bad, 0.0f},
        {".", freeval::bad, 0.0f},
        {"1e", freeval::bad, 0.0f},
        {"1.2.3", freeval::bad, 0.0f},
        {"-", freeval::bad, 0.0f},
        {"2.5\r", freeval::value, 2.5f},
        {"3\r5", freeval::value, 3.0f},
        {"\r-1.5e1\r\r", freeval::value, -15.0f},
        {"\r", freeval::none, 0.0f},
        {"1.5e\r3", freeval::bad, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float v = 0.0f;
        EXPECT_EQ(free_real(std::string(c.text), v), c.r);
        EXPECT_EQ(v, c.v);
    }
    // A long digit string keeps its magnitude.
    float v = 0.0f;
    // Seventy ones are about 1.1e69, beyond the range of a float; thirty are about 1.1e29 and fit.
    EXPECT_EQ(free_real(std::string(70, '1'), v), freeval::bad);
    EXPECT_EQ(free_real(std::string(30, '1'), v), freeval::value);
    EXPECT_FLOAT_EQ(v, 1.1111111e29f);
}

// However many digits a real is written with, leading zeros included, it reads as its value,
// rounded as the whole text: a digit far beyond the others still decides a tie.
TEST(Fields, FreeRealReadOfManyDigits) {
    const std::string z70(70, '0'), z200(200, '0');
    // This is 1 + 2^-24, while the next float is 1 + 2^-23. An exact tie goes to the even
    // neighbour 1.0, but a single 1 after two hundred more zeros must tip it upwards.
    const std::string tie = "1.000000059604644775390625";  // halfway between 1 and the next float
    const float above_one = std::nextafter(1.0f, 2.0f);
    // Digits and exponent have to be weighed together. In "0." with 70 zeros and "5e70" the 5
    // stands at 10^-71, and the exponent lifts it to 0.5. Zero digits stay zero even with the
    // exponent 99999, which must not count as too large.
    struct {
        std::string text;
        float v;
    } cases[] = {
        {std::string(76, '0') + "5", 5.0f},
        {"0." + z70 + "5e70", 0.5f},
        {"-0." + z200 + "25E202", -25.0f},
        {std::string(61, '0') + "12.5" + z70, 12.5f},
        {"1" + std::string(37, '0') + "." + z200, 1.0e37f},
        {"0." + z70, 0.0f},
        {std::string(90, '0') + "e99999", 0.0f},
        {"0." + z200 + "1", 0.0f},
        {tie, 1.0f},
        {tie + z200 + "1", above_one},
        {tie + "0000001e0", above_one},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A start value of -7 shows that the cases expecting 0 really store it.
        float r = -7.0f;
        EXPECT_EQ(free_real(c.text, r), freeval::value);
        EXPECT_EQ(r, c.v);
    }
    float r = 0.0f;
    EXPECT_EQ(free_real(std::string(80, '0') + "4e38", r), freeval::bad);  // beyond the range
    // The 4 stands at 10^-201, so the exponent 239 makes it 4e38, just above the largest float of
    // about 3.4e38.
    EXPECT_EQ(free_real("0." + z200 + "4e239", r), freeval::bad);
}
