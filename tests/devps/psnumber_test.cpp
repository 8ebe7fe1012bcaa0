// Coordinate texts: fixed values and their exact texts, and the fast path against real2charf1
// over many values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

float from_bits(uint32_t u) {
    float x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

// The instrumented builds run a part of each class: every `thin`-th value.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int64_t kThin = 8;
#else
constexpr int64_t kThin = 1;
#endif

// The end of the lines of the checks: a blank, the operator L and the newline.
constexpr char kTail[8] = {' ', 'L', '\n'};

// A class of values: value(i) for i = 0..count-1; those beyond the clamping bound are only
// written in lines, where they end the lines.
struct value_class {
    const char* name;
    int64_t count;
    std::function<float(int64_t)> value;
};

// A value with its general text; n < 0 beyond the clamping bound (no line is written for it).
struct line_value {
    float x = 0.0f;
    int n = -1;
    char text[16];
    explicit line_value(float v = 0.0f) : x(v) {
        if (std::fabs(v) <= 9.9e7f) n = ps_fix2_general(text, v);
    }
};

std::string shown(const char* s, std::ptrdiff_t n) { return std::string(s, size_t(n)); }

// Partners of the swept values in lines, on either side: values of the shortest road, of the
// road of any value (one just above a width step, negative ones, wide ones, the bound), and
// values beyond the bound that end the lines.
const std::vector<line_value> kPartners = [] {
    std::vector<line_value> p;
    for (float x :
         {0.5f, 595.28f, 9.992f, -12.3f, 999.99f, std::nextafter(9.9e7f, 1.0e9f), 12345.67f,
          -0.004f, 1.0e-30f, 9.9e7f, -HUGE_VALF, -1234567.5f, std::nanf(""), 42.0f})
        p.emplace_back(x);
    return p;
}();

// The points of one call of lines, at most kMost, with the values they are made of.
struct line_points {
    static constexpr int kMost = 48;
    float x[kMost], y[kMost];
    const line_value *vx[kMost], *vy[kMost];
    int n = 0;
    void add(const line_value& a, const line_value& b) {
        x[n] = a.x, y[n] = b.x, vx[n] = &a, vy[n] = &b;
        ++n;
    }
};

// Checks the lines that ps_fix2_lines writes of the points against the general texts: from each
// start, the lines up to the first point with a value beyond the bound, which ends them; the
// next start is the point after it. Returns "" or the first difference.
std::string check_lines(const line_points& p) {
    char out[line_points::kMost * kPsLineMax], expected[line_points::kMost * kPsLineMax];
    for (int first = 0; first < p.n;) {
        char* e = expected;
        int stop = first;
        for (; stop < p.n && p.vx[stop]->n >= 0 && p.vy[stop]->n >= 0; ++stop) {
            std::memcpy(e, p.vx[stop]->text, size_t(p.vx[stop]->n));
            e += p.vx[stop]->n;
            *e++ = ' ';
            std::memcpy(e, p.vy[stop]->text, size_t(p.vy[stop]->n));
            e += p.vy[stop]->n;
            std::memcpy(e, " L\n", 3);
            e += 3;
        }
        char* end = out;
        const int written =
            ps_fix2_lines(end, p.x + first, p.y + first, p.n - first, 9.9e7f, kTail, 3);
        if (written != stop - first || end - out != e - expected ||
            std::memcmp(out, expected, size_t(e - expected)) != 0) {
            char v[96];
            std::snprintf(v, sizeof v, "lines from (%.9g, %.9g): %d written, %d expected",
                          double(p.x[first]), double(p.y[first]), written, stop - first);
            return std::string(v) + "\n\"" + shown(out, end - out) + "\"\n\"" +
                   shown(expected, e - expected) + "\"";
        }
        first = stop + 1;
    }
    return "";
}

// Compares the fast and the general text of every thin-th value of the class on a few threads,
// and the lines of points made of them: each value with the next one of its thread, and with a
// partner value on either side, some dozens of points in one call. Reports the first difference
// of each thread; returns the number of values within the bound compared.
int64_t check_class(const value_class& c, int64_t thin) {
    const int threads = 4;
    constexpr int kBlock = line_points::kMost / 3;  // values of one call of lines
    const int64_t step = threads * thin;
    const int np = int(kPartners.size());
    std::vector<std::thread> pool;
    std::vector<std::string> fault(threads);
    std::vector<int64_t> checked(threads, 0);
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            // The values of a block and the one after it, the last one's next value; that one
            // is the first of the next block.
            line_value v[kBlock + 1];
            int m = 0;
            for (int64_t start = t * thin; start < c.count; start += kBlock * step) {
                if (m == kBlock + 1) {
                    v[0] = v[kBlock];
                    m = 1;
                } else {
                    m = 0;
                }
                for (int64_t i = start + m * step; i < c.count && m <= kBlock; i += step)
                    v[m++] = line_value(c.value(i));
                const int count = std::min(m, kBlock);
                line_points points;
                for (int j = 0; j < count; ++j) {
                    const int64_t i = start / step + j;
                    points.add(v[j], v[j + 1 < m ? j + 1 : 0]);
                    points.add(v[j], kPartners[size_t(i % np)]);
                    points.add(kPartners[size_t((i / np + 3 * i + 1) % np)], v[j]);
                    if (v[j].n < 0) continue;  // the general conversion alone
                    char a[16];
                    const int na = ps_fix2(a, v[j].x);
                    ++checked[t];
                    if (na != v[j].n || std::memcmp(a, v[j].text, size_t(na)) != 0) {
                        uint32_t bits;
                        std::memcpy(&bits, &v[j].x, sizeof bits);
                        char d[64];
                        std::snprintf(d, sizeof d, "%.9g (bits %08x)", double(v[j].x),
                                      unsigned(bits));
                        fault[t] = std::string(d) + ": fast \"" + shown(a, na) + "\", general \"" +
                                   shown(v[j].text, v[j].n) + "\"";
                        return;
                    }
                }
                fault[t] = check_lines(points);
                if (!fault[t].empty()) return;
            }
        });
    }
    for (auto& th : pool) th.join();
    int64_t n = 0;
    for (int t = 0; t < threads; ++t) {
        EXPECT_EQ(fault[t], "") << c.name;
        n += checked[t];
    }
    return n;
}

}  // namespace

TEST(PsNumber, TextsOfFixedValuesInBothPaths) {
    struct {
        float x;
        const char* text;
    } cases[] = {
        {0.0f, "0.00"},
        {0.5f, "0.50"},
        {-0.5f, "-0.50"},
        {1.0f, "1.00"},
        {-1.0f, "-1.00"},
        {595.28f, "595.28"},
        {9.999f, "10.00"},
        {9.992f, " 9.99"},
        {-1234.5f, "-1234.50"},
        {297.64f, "297.64"},
        {12345.67f, "12345.67"},
        {-12.3f, "-12.30"},
        {0.567f, "0.57"},
        {-0.0f, "0.00"},
        {-0.004f, "-0.00"},
        {9.9e7f, " 99000000."},
        {-9.9e7f, "-99000000."},
        {-1234567.5f, "-1234567.5"},
        {12345678.0f, " 12345678."},
        {1234567.25f, "1234567.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fast(c.x), c.text) << c.x;
        EXPECT_EQ(general(c.x), c.text) << c.x;
    }
    // ps_fix2 stores nothing beyond the 10 characters from out.
    for (const auto& c : cases) {
        char b[16];
        std::memset(b, '#', sizeof b);
        ps_fix2(b, c.x);
        EXPECT_EQ(std::string(b + 10, 6), "######") << c.x;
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
    for (float x : {0.125f, 0.375f, 2.5f, -2.5f, 1234567.5f, 12345678.5f, 98999999.0f}) check(x);
    EXPECT_GT(checked, 300000);
}

// The float `steps` places from x along the ordered floats (negative steps downwards, across
// zero from one sign to the other).
float ulps_from(float x, int64_t steps) {
    int32_t u;
    std::memcpy(&u, &x, sizeof u);
    int64_t ordered = u < 0 ? -int64_t(u & 0x7fffffff) : int64_t(u);
    ordered += steps;
    const uint32_t bits = ordered < 0 ? uint32_t(-ordered) | 0x80000000u : uint32_t(ordered);
    return from_bits(bits);
}

// The floats of some ranges [a, b) of positive values, one after the other.
struct float_ranges {
    std::vector<std::pair<uint32_t, int64_t>> ranges;  // first bit pattern, count
    int64_t count = 0;
    float_ranges(std::initializer_list<std::pair<float, float>> r) {
        for (const auto& [a, b] : r) {
            uint32_t lo, hi;
            std::memcpy(&lo, &a, 4);
            std::memcpy(&hi, &b, 4);
            ranges.emplace_back(lo, int64_t(hi - lo));
            count += hi - lo;
        }
    }
    float value(int64_t i) const {
        for (const auto& [first, n] : ranges) {
            if (i < n) return from_bits(uint32_t(first + i));
            i -= n;
        }
        return 0.0f;
    }
};
const float_ranges kRoad{{0.995f, 2.0f}, {8.99f, 11.0f}, {98.99f, 101.0f}, {998.99f, 1000.01f}};

// Every kind of boundary of the texts: exact halves of the last decimal (as floats) and the
// floats nearest the decimal halves, the width steps, zeros, the clamping bounds and the widest
// texts (ten characters with one or no decimal, as the Illustrator flavour writes them too).
TEST(PsNumber, BoundaryClassesEqualGeneralConversion) {
    const float widths[] = {1.0f, 10.0f, 100.0f, 1000.0f, 1.0e4f, 1.0e5f, 1.0e6f, 1.0e7f, 1.0e8f};
    const int64_t kNear = 4096;  // float steps either side of a width step
    constexpr int64_t kBelowHundredth = 0x3c23d70a / 1024;  // 0x3c23d70a: the bits of 0.01
    const value_class classes[] = {
        {"exact halves of hundredths, j/8 for odd j, |x| < 8192, and their neighbours",
         3 * 2 * 32768,
         [](int64_t i) {
             const float h = float(2 * (i / 3 - 32768) + 1) / 8.0f;
             return i % 3 == 0 ? h : std::nextafter(h, i % 3 == 1 ? -1.0e9f : 1.0e9f);
         }},
        {"exact halves of hundredths up to 2^21 (none above), both signs", 2000000,
         [](int64_t i) {
             const float v = float(2 * (i / 2) * 8 + 1) / 8.0f;  // odd j below 2^24
             return i % 2 ? -v : v;
         }},
        {"exact halves of tenths, n + 0.25 and n + 0.75, negative seven-digit texts up to 2^22",
         800000,
         [](int64_t i) { return -(1.0e6f + float(i / 2) * 4.0f + (i % 2 ? 0.75f : 0.25f)); }},
        {"floats nearest the decimal halves (c + 0.5)/100 and their neighbours", 3 * 2000001,
         [](int64_t i) {
             const int64_t c = i / 3 - 1000000;
             const float h = (float(c) + 0.5f) / 100.0f;
             return i % 3 == 0 ? h : std::nextafter(h, i % 3 == 1 ? -1.0e9f : 1.0e9f);
         }},
        {"floats nearest the decimal halves of larger values", 3 * 1000000,
         [](int64_t i) {
             const double c = double(i / 3) * 997.0 + 0.5;  // up to about 1e9 hundredths
             const float h = float(c / 100.0);
             return i % 3 == 0 ? -h : std::nextafter(h, i % 3 == 1 ? -1.0e9f : 1.0e9f);
         }},
        {"width steps 10^j - 0.01, - 0.005 and 10^j, both signs, with their neighbours",
         9 * 3 * 2 * (2 * kNear + 1),
         [&](int64_t i) {
             const int64_t s = i % (2 * kNear + 1) - kNear;
             int64_t r = i / (2 * kNear + 1);
             const bool neg = r % 2;
             r /= 2;
             const float offsets[3] = {-0.01f, -0.005f, 0.0f};
             const float base = widths[r / 3] + offsets[r % 3];
             return ulps_from(neg ? -base : base, s);
         }},
        {"zeros, subnormals, the smallest normals and tiny values", 2 * 200000,
         [](int64_t i) {
             // the patterns 0..100000 and from 2^-17 on, both signs: -0 is i = 1
             const int64_t k = i / 2;
             const uint32_t bits =
                 k < 100000 ? uint32_t(k) : uint32_t(0x37000000 + (k - 100000) * 97);
             return from_bits(i % 2 ? bits | 0x80000000u : bits);
         }},
        {"every float of the units next to the digit-count steps of the values 1 to 999.99 "
         "(0.995 to 2, 8.99 to 11, 98.99 to 101, 998.99 to 1000.01)",
         kRoad.count, [](int64_t i) { return kRoad.value(i); }},
        {"the low end of the shortest road: every 1024th float below 0.01 and every float "
         "within 65536 of 2^-8 (from where x * 2^31 is an integer)",
         kBelowHundredth + 2 * 65536,
         [](int64_t i) {
             return i < kBelowHundredth ? from_bits(uint32_t(i * 1024))
                                        : ulps_from(0.00390625f, i - kBelowHundredth - 65536);
         }},
        {"the clamping bounds +-9.9e7 with their neighbours", 2 * (2 * kNear + 1),
         [&](int64_t i) {
             const float b = i % 2 ? -9.9e7f : 9.9e7f;
             return ulps_from(b, i / 2 - kNear);
         }},
        {"the widest texts: ten characters with one or no decimal", 3 * 300000,
         [](int64_t i) {
             const int64_t k = i / 3;
             switch (i % 3) {
                 case 0: return -(1.0e6f + float(k) * 29.9f);   // -1000000.0 .. -9999999.9
                 case 1: return -(1.0e7f + float(k) * 297.0f);  // -10000000. .. -99000000.
                 default: return 1.0e7f + float(k) * 297.0f;    //  10000000. ..  99000000.
             }
         }},
    };
    int64_t checked = 0;
    for (const auto& c : classes) checked += check_class(c, kThin);
    EXPECT_GT(checked, 24000000 / kThin);
}

// Every 251st float bit pattern of all magnitudes up to the clamping bound, both signs: over ten
// million values.
TEST(PsNumber, SweepOverAllFloatsEqualsGeneralConversion) {
    const int64_t stride = 251;
    const value_class all{"every 251st float bit pattern", (int64_t(1) << 32) / stride,
                          [](int64_t i) { return from_bits(uint32_t(i * stride)); }};
    const int64_t checked = check_class(all, kThin);
    EXPECT_GE(checked, 10000000 / kThin);
}

// Lines of points: "x y op" with the tail given, up to the first point beyond the limit or not a
// number; the count and the end of the text tell where they stopped.
TEST(PsNumber, LinesOfPointsStopBeforeAPointBeyondTheLimit) {
    const float nan = std::nanf("");
    const float inf = HUGE_VALF;
    const float above = std::nextafter(9.9e7f, 1.0e9f);
    const char lineto[8] = {' ', 'l', 'i', 'n', 'e', 't', 'o', '\n'};
    struct {
        std::vector<float> x, y;
        int n;
        const char (&tail)[8];
        int taillen;
        int written;
        const char* text;
        float limit = 9.9e7f;
    } cases[] = {
        {{595.28f, 9.992f, -0.004f},
         {1.0f, 9.999f, 1234567.5f},
         3,
         kTail,
         3,
         3,
         "595.28 1.00 L\n 9.99 10.00 L\n-0.00 1234567.50 L\n"},
        {{1.0f, 2.0f}, {3.0f, 4.0f}, 1, lineto, 8, 1, "1.00 3.00 lineto\n"},
        {{-9.9e7f, 12.5f}, {9.9e7f, above}, 2, kTail, 3, 1, "-99000000.  99000000. L\n"},
        {{1.0f, nan, 5.0f}, {2.0f, 3.0f, 6.0f}, 3, kTail, 3, 1, "1.00 2.00 L\n"},
        {{1.0f, 4.0f}, {2.0f, -inf}, 2, kTail, 3, 1, "1.00 2.00 L\n"},
        {{inf}, {0.0f}, 1, kTail, 3, 0, ""},
        {{7.0f}, {nan}, 1, kTail, 3, 0, ""},
        {{1.0f}, {2.0f}, 0, kTail, 3, 0, ""},
        {{1.5f, 2.5f, 3.5f},
         {99.992f, -1.0f, 0.0f},
         3,
         kTail,
         3,
         3,
         "1.50  99.99 L\n2.50 -1.00 L\n3.50 0.00 L\n"},
        {{1.0f, 600.0f}, {2.0f, 3.0f}, 2, kTail, 3, 1, "1.00 2.00 L\n", 500.0f},
        {{0.0f, -0.0f, 0.01f},
         {-0.0f, 0.0f, 0.0f},
         3,
         kTail,
         3,
         2,
         "0.00 0.00 L\n0.00 0.00 L\n",
         0.0f},
    };
    for (const auto& c : cases) {
        char out[4 * kPsLineMax] = {};
        char* end = out;
        const int written =
            ps_fix2_lines(end, c.x.data(), c.y.data(), c.n, c.limit, c.tail, c.taillen);
        EXPECT_EQ(written, c.written) << c.text;
        EXPECT_EQ(std::string(out, size_t(end - out)), c.text);
    }
}

// A line's stores reach no further than kPsLineMax characters from its start, also where the
// shortest road stores whole words behind short texts: the widest texts with the longest
// operator fill the kPsLineMax characters exactly.
TEST(PsNumber, LineStoresStayWithinTheLongestLine) {
    const char lineto[8] = {' ', 'l', 'i', 'n', 'e', 't', 'o', '\n'};
    struct {
        float x, y;
        bool longest;  // the operator lineto, else L
        const char* text;
    } cases[] = {
        {1.0f, 2.0f, false, "1.00 2.00 L\n"},
        {595.28f, 0.5f, true, "595.28 0.50 lineto\n"},
        {-1234567.5f, -1234567.5f, true, "-1234567.5 -1234567.5 lineto\n"},
        {9.9e7f, -9.9e7f, true, " 99000000. -99000000. lineto\n"},
        {7.25f, -1234567.5f, true, "7.25 -1234567.5 lineto\n"},
        {-1234567.5f, 42.0f, false, "-1234567.5 42.00 L\n"},
        {9.992f, 99.992f, true, " 9.99  99.99 lineto\n"},
    };
    for (const auto& c : cases) {
        char out[kPsLineMax + 16];
        std::memset(out, '#', sizeof out);
        char* end = out;
        const int written = ps_fix2_lines(end, &c.x, &c.y, 1, 9.9e7f, c.longest ? lineto : kTail,
                                          c.longest ? 8 : 3);
        EXPECT_EQ(written, 1) << c.text;
        EXPECT_EQ(std::string(out, size_t(end - out)), c.text);
        EXPECT_EQ(std::string(out + kPsLineMax, 16), std::string(16, '#')) << c.text;
    }
    EXPECT_EQ(std::strlen(cases[2].text), size_t(kPsLineMax));
}
