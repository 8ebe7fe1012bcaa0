// Two-by-two matrices: products with shared storage, inversion, the singular-matrix dialogue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console_run.h"
#include "expect_lines.h"
#include "iocom.h"
#include "mat2.h"

// Matrices below are written (1,1), (2,1), (1,2), (2,2).

TEST(Mat2, ProductsAlsoInPlace) {
    const float B[4] = {1, 3, 2, 4};  // [[1, 2], [3, 4]]
    float c[2] = {5, 6}, a[2];
    // By hand: 1*5 + 2*6 = 17 and 3*5 + 4*6 = 39.
    m22x21(a, B, c);
    EXPECT_EQ(a[0], 17.0f);
    EXPECT_EQ(a[1], 39.0f);
    // Here the result overwrites the input vector. If the first element were stored before the
    // second row was worked out, that row would give 3*17 + 4*6 = 75 instead of 39.
    m22x21(c, B, c);
    EXPECT_EQ(c[0], 17.0f);
    EXPECT_EQ(c[1], 39.0f);

    const float C[4] = {5, 7, 6, 8};  // [[5, 6], [7, 8]]
    float A[4];
    m22x22(A, B, C);
    // Stored column by column: 1*5 + 2*7 = 19, 3*5 + 4*7 = 43, then 1*6 + 2*8 = 22 and 3*6 + 4*8 =
    // 50.
    const float want[4] = {19, 43, 22, 50};
    for (int e = 0; e < 4; ++e) EXPECT_EQ(A[e], want[e]);
    float b2[4] = {1, 3, 2, 4}, c2[4] = {5, 7, 6, 8};
    // The result may share storage with either factor, so both the left and the right one are
    // tried.
    m22x22(b2, b2, C);
    m22x22(c2, B, c2);
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(b2[e], want[e]);
        EXPECT_EQ(c2[e], want[e]);
    }
}

TEST(Mat2, InversionAlsoInPlace) {
    // Third case: det = 1*4 - 2*3 = -2, and the swapped and negated elements (4, -3, -2, 1)
    // divided by it give (-2, 1.5, 1, -0.5). The values chosen are exact in binary, which is why
    // == can be used. A zero of either sign passes, since -0.0 == 0.0.
    struct {
        float b[4], inv[4];
    } cases[] = {
        {{1, 0, 0, 1}, {1, 0, 0, 1}},
        {{8, 0, 0, 8}, {0.125f, 0, 0, 0.125f}},
        {{1, 3, 2, 4}, {-2, 1.5f, 1, -0.5f}},
        {{0, -1, 1, 0}, {0, 1, -1, 0}},
    };
    for (const auto& c : cases) {
        float A[4];
        transcript t = run_console("", [&] { minv2d(A, c.b); });
        EXPECT_EQ(t.out, "");
        // A copy is needed because the in-place call overwrites its input, while the cases are
        // const.
        float m[4] = {c.b[0], c.b[1], c.b[2], c.b[3]};
        minv2d(m, m);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(A[e], c.inv[e]) << e;
            EXPECT_EQ(m[e], c.inv[e]) << e;
        }
    }
    // Nearly singular: inverted without a word.
    const float near[4] = {1, 2, 2, 4.000001f};
    float A[4];
    transcript t = run_console("", [&] { minv2d(A, near); });
    EXPECT_EQ(t.out, "");
    EXPECT_TRUE(std::isfinite(A[0]));
}

TEST(Mat2, SingularMatrixBoxThenStopOrGoOn) {
    iocom_standard();
    const float B[4] = {1, 2, 2, 4};  // [[1, 2], [2, 4]]
    float A[4] = {};
    const std::string body = expect::error_head("minv2d     ") + " det(B) =       0.000    \n" +
                             " b(1,1) =        1.00     b(1,2) =        2.00    \n" +
                             " b(2,1) =        2.00     b(2,2) =        4.00    \n" +
                             expect::L(expect::kCannotInvert);
    transcript t = run_console("n\n", [&] { minv2d(A, B); });
    EXPECT_FALSE(t.ended);
    ASSERT_EQ(t.out.substr(0, body.size()), body);
    EXPECT_NE(t.out.find(expect::L(expect::kQuitAdvised)), std::string::npos);
    EXPECT_NE(t.out.find(expect::L(expect::kResuming)), std::string::npos);
    EXPECT_TRUE(std::isinf(A[0]) && A[0] > 0);  // 4 / 0
    EXPECT_TRUE(std::isinf(A[1]) && A[1] < 0);  // -2 / 0
    EXPECT_TRUE(std::isinf(A[3]) && A[3] > 0);

    const float Z[4] = {0, 0, 0, 0};
    t = run_console("n\n", [&] { minv2d(A, Z); });
    for (int e = 0; e < 4; ++e) EXPECT_TRUE(std::isnan(A[e]));

    t = run_console("\n", [&] { minv2d(A, B); });  // the default answer stops
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.out.find(expect::L(expect::kStoppedByUser)), std::string::npos);
}

TEST(Mat2, NaNDeterminantIsNotSingular) {
    // NaN compares unequal to zero, so the singular branch is not taken. The input is empty
    // because no question is expected.
    const float B[4] = {std::nanf(""), 0, 0, 1};
    float A[4];
    transcript t = run_console("", [&] { minv2d(A, B); });
    EXPECT_EQ(t.out, "");
}

TEST(Mat2, SingularMatrixWholeDialogues) {
    iocom_standard();
    const float B[4] = {1, 2, 2, 4};
    float A[4];
    const std::string box = expect::error_head("minv2d     ") + " det(B) =       0.000    \n" +
                            " b(1,1) =        1.00     b(1,2) =        2.00    \n" +
                            " b(2,1) =        2.00     b(2,2) =        4.00    \n" +
                            expect::L(expect::kCannotInvert) + expect::sorryface() +
                            expect::L(expect::kQuitAdvised);
    transcript t = run_console("n\n", [&] { minv2d(A, B); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, box + expect::yesno("STOP", "Yes", "No ") + expect::twilight() +
                         expect::L(expect::kResuming));

    t = run_console("y\n", [&] { minv2d(A, B); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(t.err, expect::notice(expect::kRunStopped));
    EXPECT_EQ(t.out, box + expect::yesno("STOP", "Yes", "Yes") + expect::L(expect::kStoppedByUser) +
                         expect::L(expect::kAfterUnrecoverable) + expect::author_note() +
                         expect::star_line());
}

TEST(Mat2, SingularBoxShowsValuesOutsidePlainRangeInExponentForm) {
    iocom_standard();
    const float B[4] = {1000, 2000, 0.05f, 0.1f};  // det = 0.1*1000 - 0.05*2000 = 0
    float A[4];
    transcript t = run_console("n\n", [&] { minv2d(A, B); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, expect::error_head("minv2d     ") + " det(B) =       0.000    \n" +
                         " b(1,1) =       0.100E+04 b(1,2) =       0.500E-01\n" +
                         " b(2,1) =       0.200E+04 b(2,2) =       0.100    \n" +
                         expect::L(expect::kCannotInvert) + expect::sorryface() +
                         expect::L(expect::kQuitAdvised) + expect::yesno("STOP", "Yes", "No ") +
                         expect::twilight() + expect::L(expect::kResuming));
    for (float e : A) EXPECT_FALSE(std::isfinite(e));
}
