// Coordinate texts: fixed values and their exact texts, and the fast path against real2charf1
// over many values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "psnumber.h"

namespace {

std::string fast(float x) {
    char b[16];
    return std::string(b, size_t(ps_fix2(b, x)));
}
std::string general(float x) {
    char b[16];
    return std::string(b, size_t(ps_fix2_general(b, x)));
}

}  // namespace

TEST(PsNumber, TextsOfFixedValuesInBothPaths) {
    struct { float x; const char* text; } cases[] = {
        {0.0f, "0.00"},           {0.5f, "0.50"},          {-0.5f, "-0.50"},
        {1.0f, "1.00"},           {-1.0f, "-1.00"},        {595.28f, "595.28"},
        {9.999f, "10.00"},        {9.992f, " 9.99"},       {-1234.5f, "-1234.50"},
        {297.64f, "297.64"},      {12345.67f, "12345.67"}, {-12.3f, "-12.30"},
        {0.567f, "0.57"},         {-0.0f, "0.00"},         {-0.004f, "-0.00"},
        {9.9e7f, " 99000000."},   {-9.9e7f, "-99000000."}, {-1234567.5f, "-1234567.5"},
        {12345678.0f, " 12345678."}, {1234567.25f, "1234567.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fast(c.x), c.text) << c.x;
        EXPECT_EQ(general(c.x), c.text) << c.x;
    }
}

// The fast path must give real2charf1's text for every float it takes: random values of all
// magnitudes, the neighbourhoods of every power of ten and of the rounding halves.
TEST(PsNumber, FastPathEqualsGeneralConversion) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> expo(-3.0f, 7.99f);
    std::uniform_int_distribution<int> sign(0, 1);
    int checked = 0;
    auto check = [&](float x) {
        if (!(std::fabs(x) <= 9.9e7f)) return;
        ASSERT_EQ(fast(x), general(x)) << "x = " << x;
        ++checked;
    };
    for (int i = 0; i < 200000; ++i) {
        float x = std::pow(10.0f, expo(rng));
        check(sign(rng) ? -x : x);
    }
    for (float p = 1.0f; p <= 1.0e8f; p *= 10.0f) {
        for (float base : {p, p - 0.01f, p - 0.005f, p + 0.005f, p - 0.0101f}) {
            float v = base;
            for (int k = 0; k < 200; ++k) v = std::nextafter(v, 0.0f);
            for (int k = 0; k < 400; ++k) {
                check(v);
                check(-v);
                v = std::nextafter(v, 1.0e9f);
            }
        }
    }
    for (int c = -200000; c <= 200000; c += 7) {  // the halves between two hundredths
        float h = (float(c) + 0.5f) / 100.0f;
        check(h);
        check(std::nextafter(h, 0.0f));
        check(std::nextafter(h, 1.0e9f));
    }
    for (float x : {0.125f, 0.375f, 2.5f, -2.5f, 1234567.5f, 12345678.5f, 98999999.0f})
        check(x);
    EXPECT_GT(checked, 300000);
}
