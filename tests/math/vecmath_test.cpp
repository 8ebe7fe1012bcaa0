// Vector mathematics: cc2lln quadrants and normalisation, euler2 and its rounding, mat3x1 and vsum.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "anglerad.h"
#include "console_run.h"
#include "expect_lines.h"
#include "iocom.h"
#include "vecmath.h"

namespace {

struct VecMath : ::testing::Test {
    void SetUp() override {
        iocom_standard();
        run_console("", trigoset);
    }
};

const float kPi = 3.14159274f, kHalf = 1.57079637f;

}  // namespace

TEST_F(VecMath, LongitudeByQuadrantAndAxes) {
    struct {
        float x, y, z, lon, lat;
    } cases[] = {
        {1, 0, 0, 0, 0},
        {0, 1, 0, kHalf, 0},
        {-1, 0, 0, kPi, 0},
        {0, -1, 0, -kHalf, 0},
        {0, 0, 1, 0, kHalf},
        {-1, -0.0f, 0, kPi, 0},
        {0.6f, 0.8f, 0, std::atan(0.8f / 0.6f), 0},
        {-0.6f, 0.8f, 0, std::atan(0.8f / -0.6f) + kPi, 0},
        {-0.6f, -0.8f, 0, std::atan(-0.8f / -0.6f) - kPi, 0},
        {0.0f, 0.6f, 0.8f, kHalf, std::asin(0.8f)},
        {0.0f, 0.0f, -1.0f, 0, -kHalf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        float lon = 9, lat = 9;
        transcript t = run_console("", [&] { cc2lln(&lon, &lat, &c.x, &c.y, &c.z, 1); });
        EXPECT_EQ(t.out, "");
        EXPECT_FLOAT_EQ(lon, c.lon);  // the library's atan and asin may differ by an ulp
        EXPECT_FLOAT_EQ(lat, c.lat);
    }
    float x = -1, y = -0.000001f, z = 0, lon, lat;
    cc2lln(&lon, &lat, &x, &y, &z, 1);
    EXPECT_GT(lon, -kPi);
    EXPECT_LT(lon, -kPi + 1e-5f);
}

TEST_F(VecMath, NormalisationThresholds) {
    // Length 1.00002: squared length within 5e-5 of 1, used as it is.
    float lon, lat;
    float vx[1] = {0.6f * 1.00002f}, vy[1] = {0.0f}, vz[1] = {0.8f * 1.00002f};
    transcript t = run_console("", [&] { cc2lln(&lon, &lat, vx, vy, vz, 1); });
    EXPECT_EQ(t.out, "");
    EXPECT_FLOAT_EQ(lat, std::asin(vz[0]));

    // Length 1.00004: normalised without a word.
    vx[0] = 0.6f * 1.00004f;
    vz[0] = 0.8f * 1.00004f;
    const float r = std::sqrt(vz[0] * vz[0] + (0.0f + vx[0] * vx[0]));
    t = run_console("", [&] { cc2lln(&lon, &lat, vx, vy, vz, 1); });
    EXPECT_EQ(t.out, "");
    EXPECT_FLOAT_EQ(lat, std::asin(vz[0] / r));
    EXPECT_EQ(vz[0], 0.8f * 1.00004f);  // the input is not changed

    // Length 1.0002: the warning box with index and count, then normalised.
    float bx[3] = {1, 0, 1.0002f}, by[3] = {0, 1, 0}, bz[3] = {0, 0, 0}, blon[3], blat[3];
    t = run_console("\n", [&] { cc2lln(blon, blat, bx, by, bz, 3); });
    EXPECT_EQ(t.out, expect::warning_head("cc2lln     ") +
                         " Expecting unitary V = (Vx,Vy,Vz)\n"
                         " Loop final   index =      3\n"
                         " Loop current index =      3\n"
                         " Vx =   1.0002 Vy =   0.0000 Vz =   0.0000\n"
                         " ||V|| =   1.0002\n"
                         " V is not unitary\n"
                         " ==> Normalizing it to 1\n" +
                         expect::pause() + expect::slash_line());
    EXPECT_EQ(blon[2], 0.0f);
    EXPECT_EQ(blat[2], 0.0f);
}

TEST_F(VecMath, ZeroVectorWarnsWithLengthZero) {
    float x = 0, y = 0, z = 0, lon, lat;
    iocom.lpause = 0;
    transcript t = run_console("", [&] { cc2lln(&lon, &lat, &x, &y, &z, 1); });
    EXPECT_NE(t.out.find(" ||V|| =   0.0000\n"), std::string::npos);
    EXPECT_FALSE(t.ended);
}

TEST_F(VecMath, InPlaceConversionOfBuffersAndEmptyCount) {
    float vx[3] = {0, -1, 0.6f}, vy[3] = {1, 0, 0.8f}, vz[3] = {0, 0, 0};
    cc2lln(vx, vy, vx, vy, vz, 3);
    EXPECT_EQ(vx[0], kHalf);
    EXPECT_EQ(vy[0], 0.0f);
    EXPECT_EQ(vx[1], kPi);
    EXPECT_FLOAT_EQ(vx[2], std::atan(0.8f / 0.6f));
    float keep[3] = {7, 8, 9};
    cc2lln(keep, keep + 1, vx, vy, vz, 0);
    vsum(keep, vx, vy, 0);
    EXPECT_EQ(keep[0], 7);
    EXPECT_EQ(keep[1], 8);
}

namespace {

// Longitude and latitude of one vector, worked out point by point.
void reference_lonlat(float x, float y, float z, float& lon, float& lat) {
    const float s = z * z + (y * y + x * x);
    if (std::fabs(s - 1.0f) > 0.00005f) {
        const float r = std::sqrt(s);
        x = x / r;
        y = y / r;
        z = z / r;
    }
    if (x > 0.0f) {
        lon = std::atan(y / x);
    } else if (x < 0.0f) {
        lon = y >= 0.0f ? std::atan(y / x) + kPi : std::atan(y / x) - kPi;
    } else {
        lon = y > 0.0f ? kHalf : y < 0.0f ? -kHalf : 0.0f;
    }
    lat = std::asin(z);
}

}  // namespace

// Several hundred points over the storage of their input, every quadrant, the axes and some
// vectors off unit length at scattered indices: bit for bit the point-by-point values, and the
// boxes in the order of the points.
TEST_F(VecMath, LongBuffersInPlaceMatchPointByPoint) {
    constexpr int n = 700;
    float vx[n], vy[n], vz[n], lon[n], lat[n];
    for (int i = 0; i < n; ++i) {
        const float t = 0.0137f * float(i), u = 0.71f * std::sin(0.05f * float(i));
        vx[i] = std::cos(t) * std::cos(u);
        vy[i] = std::sin(t) * std::cos(u);
        vz[i] = std::sin(u);
    }
    const int axis[] = {10, 11, 12, 13, 255, 256, 511, 512};
    const float ax[][2] = {{0, 1}, {0, -1}, {-1, 0}, {-1, -0.0f}, {0, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int k = 0; k < 8; ++k) {
        vx[axis[k]] = ax[k][0];
        vy[axis[k]] = ax[k][1];
        vz[axis[k]] = k == 4 ? 1.0f : 0.0f;
    }
    const int off[] = {3, 256, 257, 699};  // off by 1.01, 1.00004, 1.01, 1.01
    for (int i : off) {
        const float f = i == 256 ? 1.00004f : 1.01f;
        vx[i] *= f;
        vy[i] *= f;
        vz[i] *= f;
    }
    for (int i = 0; i < n; ++i) reference_lonlat(vx[i], vy[i], vz[i], lon[i], lat[i]);

    iocom.lpause = 0;
    transcript t = run_console("", [&] { cc2lln(vx, vy, vx, vy, vz, n); });
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::memcmp(&vx[i], &lon[i], sizeof(float)), 0) << vx[i] << " " << lon[i];
        EXPECT_EQ(std::memcmp(&vy[i], &lat[i], sizeof(float)), 0) << vy[i] << " " << lat[i];
    }
    std::string indices;
    for (size_t at = t.out.find("current index"); at != std::string::npos;
         at = t.out.find("current index", at + 1)) {
        indices += t.out.substr(at + 16, 6);
    }
    EXPECT_EQ(indices, "     4   258   700");
}

TEST_F(VecMath, BeforeTrigosetPiIsZero) {
    anglerad = {};
    float x = -1, y = 0, z = 0, lon, lat;
    cc2lln(&lon, &lat, &x, &y, &z, 1);
    EXPECT_EQ(lon, 0.0f);  // atan(0) + anglerad(5) with the record still zero
    x = 0;
    y = 1;
    cc2lln(&lon, &lat, &x, &y, &z, 1);
    EXPECT_EQ(lon, 0.0f);
}

TEST_F(VecMath, EulerColumnAndHelpers) {
    struct {
        float a[3];
        float v[3];
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}},
        {{kHalf, 0, 0}, {0, 1, 0}},
        {{0, kHalf, kHalf}, {0, 0, 1}},
        {{0, 0, kHalf}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        float v[3];
        euler2(v, c.a);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c.v[i], 1e-6f) << i;
    }
    float in[3] = {0.3f, 0.7f, 1.1f}, sep[3];
    euler2(sep, in);
    euler2(in, in);  // output in the storage of the angles
    for (int i = 0; i < 3; ++i) EXPECT_EQ(in[i], sep[i]);

    float v[3];
    mat3x1(v, 1.5f, -2.0f, 3.25f);
    EXPECT_EQ(v[0], 1.5f);
    EXPECT_EQ(v[1], -2.0f);
    EXPECT_EQ(v[2], 3.25f);
    float b[2] = {1.0f, 2.0f}, c[2] = {0.5f, -4.0f};
    vsum(b, b, c, 2);
    EXPECT_EQ(b[0], 1.5f);
    EXPECT_EQ(b[1], -2.0f);
}

namespace {
bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

TEST_F(VecMath, LatitudeOfUnnormalisedVectorIsNotClamped) {
    // Squared length within 5e-5 of 1: used as it is, and asin of a value above 1 is NaN.
    float x = 0, y = 0, z = 1.00002f, lon, lat;
    EXPECT_EQ(run_console("", [&] { cc2lln(&lon, &lat, &x, &y, &z, 1); }).out, "");
    EXPECT_TRUE(std::isnan(lat));
    // Length 1.00004: normalised silently, straight up.
    z = 1.00004f;
    EXPECT_EQ(run_console("", [&] { cc2lln(&lon, &lat, &x, &y, &z, 1); }).out, "");
    EXPECT_FLOAT_EQ(lat, anglerad(3));
}

// Each element rounds its products one at a time, in the order written below.
TEST_F(VecMath, EulerColumnRoundsEachProductInTurn) {
    float ang[3] = {0.3f, 0.7f, -1.1f};
    const float c1 = std::cos(ang[0]), s1 = std::sin(ang[0]), c2 = std::cos(ang[1]),
                s2 = std::sin(ang[1]), c3 = std::cos(ang[2]), s3 = std::sin(ang[2]);
    const float w[3] = {c3 * c1 - (c2 * s1) * s3, (c2 * c1) * s3 + c3 * s1, s3 * s2};
    float v[3];
    euler2(v, ang);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same_bits(v[i], w[i])) << i;
}
