// Latitude without clamping, the Euler column's rounding order, and the singular-matrix box
// with values shown in exponent form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "anglerad.h"
#include "console_run.h"
#include "expect_lines.h"
#include "iocom.h"
#include "mat2.h"
#include "vecmath.h"

namespace {

// Checks edge results of the vector and matrix routines where float rounding decides the outcome.
// Each test sets up the console state, captures what a call prints and compares both the text and
// the numbers. Comparing bytes here is stricter than ==, as it tells 0.0 from -0.0.
bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(AcceptVec, LatitudeOfUnnormalisedVectorIsNotClamped) {
    iocom_standard();
    run_console("", [] { trigoset(); });
    // Squared length within 5e-5 of 1: used as it is, and asin of a value above 1 is NaN.
    float x = 0, y = 0, z = 1.00002f, lon, lat;
    // 1.00002 squared is about 1.00004, off by 4e-5 and so inside the 5e-5 limit.
    EXPECT_EQ(run_console("", [&] { cc2lln(&lon, &lat, &x, &y, &z, 1); }).out, "");
    EXPECT_TRUE(std::isnan(lat));
    // Length 1.00004: normalised silently, straight up.
    z = 1.00004f;
    // 1.00004 squared is about 1.00008, off by 8e-5, so z is divided by the length and becomes 1,
    // whose asin is a quarter turn.
    EXPECT_EQ(run_console("", [&] { cc2lln(&lon, &lat, &x, &y, &z, 1); }).out, "");
    EXPECT_FLOAT_EQ(lat, anglerad(3));
}

TEST(AcceptVec, EulerColumnRoundsInTheStatedOrder) {
    float ang[3] = {0.3f, 0.7f, -1.1f};
    const float c1 = std::cos(ang[0]), s1 = std::sin(ang[0]), c2 = std::cos(ang[1]),
                s2 = std::sin(ang[1]), c3 = std::cos(ang[2]), s3 = std::sin(ang[2]);
    // The brackets matter: float products are not associative, so another grouping may differ in
    // the last bit and fail the bitwise comparison.
    const float w[3] = {c3 * c1 - (c2 * s1) * s3, (c2 * c1) * s3 + c3 * s1, s3 * s2};
    float v[3];
    euler2(v, ang);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same_bits(v[i], w[i])) << i;
}

// Matrices written (1,1), (2,1), (1,2), (2,2).
TEST(AcceptMinv2d, SingularBoxShowsValuesOutsidePlainRangeInExponentForm) {
    iocom_standard();
    const float B[4] = {1000, 2000, 0.05f, 0.1f};  // det = 0.1*1000 - 0.05*2000 = 0
    float A[4];
    transcript t = run_console("n\n", [&] { minv2d(A, B); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, expect::error_head("minv2d     ") + " det(B) =       0.000    \n" +
                         " b(1,1) =       0.100E+04 b(1,2) =       0.500E-01\n" +
                         " b(2,1) =       0.200E+04 b(2,2) =       0.100    \n" +
                         " => Cannot Invert B\n" + expect::sorryface() +
                         " UNRECOVERABLE ERROR ==> QUITTING ADVISED\n" +
                         expect::yesno("STOP", "Yes", "No ") +
                         " ENTERING THE TWILIGHT ZONE OF COMPUTING !\n"
                         " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE\n"
                         " RESUMING EXECUTION\n");
    // Going on after the box still divides by the zero determinant, so these nonzero elements
    // become infinite.
    for (float e : A) EXPECT_FALSE(std::isfinite(e));
}

}  // namespace
