// Angle constants: the announcement, every element of the four records, and rad.
#include <gtest/gtest.h>

#include "anglerad.h"
#include "console_run.h"
#include "expect_lines.h"

namespace {
void fill() {
    iocom_standard();
    transcript t = run_console("", trigoset);
    EXPECT_EQ(t.out, expect::frame_head("trigoset   ") + expect::angles_init());
}
}  // namespace

TEST(AngleRad, ZeroBeforeTrigosetThenFilled) {
    math_reset();
    // rad multiplies by element 8 of the record, which is still zero here.
    EXPECT_EQ(rad(90.0f), 0.0f);
    fill();
    fill();  // a second call prints again and stores the same values

    // volatile makes each value be stored and read as a float, which keeps the sums at run-time
    // float precision.
    volatile float h = 1.5707964f, e = 0.00001f;
    EXPECT_EQ(trig(2), h);
    EXPECT_EQ(trig(1), 2.0f * h);
    EXPECT_EQ(trig(3), 0.5f * h);
    EXPECT_EQ(trig(4), h / 90.0f);
    EXPECT_EQ(trig(5), h + (-e));
    EXPECT_EQ(trig(6), h + e);

    volatile float pi = trig(1);
    const float want[9] = {0.25f * pi,         pi / 3.0f, 0.5f * pi,   0.25f * (3.0f * pi), pi,
                           0.5f * (3.0f * pi), 2.0f * pi, pi / 180.0f, 180.0f / pi};
    const float approx[9] = {0.7853982f, 1.047198f, 1.570796f,    2.356194f, 3.141593f,
                             4.712389f,  6.283185f, 1.745329e-2f, 57.29578f};
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(anglerad(i), want[i - 1]);
        // The exact check only ties the elements to trig(1); this one catches a wrong pi.
        EXPECT_NEAR(anglerad(i), approx[i - 1], 1e-6f * approx[i - 1]);
    }
    for (int i = 1; i <= 7; ++i) {
        volatile float a = anglerad(i);
        EXPECT_EQ(angleradi(i), a + (-e));
        EXPECT_EQ(anglerads(i), a + e);
    }
    EXPECT_EQ(rad(180.0f), 180.0f * anglerad(8));
    EXPECT_NEAR(rad(90.0f), 1.5707964f, 2e-7f);
}
