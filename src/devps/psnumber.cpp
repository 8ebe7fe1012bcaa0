// Fast coordinate texts with two decimals, equal to real2charf1(text, n, 2, 10, x).
#include "psnumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "textconv.h"

namespace {

// Common logarithm as real2charf1 takes it: the float product 0.4342945 * logf(v).
float log10_like(float v) { return 0.4342945f * std::log(v); }

// thr[j] is the smallest positive float v with int(log10_like(v)) >= j, j = 1..9 (thr[10] is
// infinite): the integer digits of a value v >= 1 are then 1 + the number of thresholds not
// above v. Found once by bisection over the ordered float bit patterns (logf and the product
// are monotonic). The thresholds lie a factor of about 10 apart, so a binade [2^e, 2^(e+1))
// holds at most one: binade[e] is the digit count of 2^e, and v in that binade has binade[e]
// digits, or one more from thr[binade[e]] on.
struct digit_thresholds {
    float thr[11];
    int binade[34];  // e = 0..33 covers 1 <= v < 1e10
    digit_thresholds() {
        thr[0] = 0.0f;
        for (int j = 1; j <= 9; ++j) {
            uint32_t lo, hi;
            float a = 1.0f, b = 1.0e10f;
            std::memcpy(&lo, &a, 4);
            std::memcpy(&hi, &b, 4);
            // invariant: int(log(lo)) < j <= int(log(hi))
            while (hi - lo > 1) {
                uint32_t mid = lo + (hi - lo) / 2;
                float m;
                std::memcpy(&m, &mid, 4);
                if (int(log10_like(m)) >= j) hi = mid; else lo = mid;
            }
            std::memcpy(&thr[j], &hi, 4);
        }
        thr[10] = HUGE_VALF;
        for (int e = 0; e < 34; ++e) {
            const float v = std::ldexp(1.0f, e);
            int k = 1;
            while (k <= 9 && v >= thr[k]) ++k;
            binade[e] = k;
        }
    }
};

const digit_thresholds kDigits;

// 1 + int(log10_like(v)) for 1 <= v < 1e10.
int int_digits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    const int k = kDigits.binade[int(bits >> 23) - 127];
    return v >= kDigits.thr[k] ? k + 1 : k;
}

constexpr int kMax = 10;
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
constexpr uint32_t kPow10[10] = {1,      10,      100,      1000,      10000,
                                 100000, 1000000, 10000000, 100000000, 1000000000};

// |x| * 10^d (d = 0..2) rounded to an integer, halves away from zero, exactly: |x| = m * 2^e
// with an integer m < 2^24, so m * 10^d < 2^31 and the rounding is a shift with half a unit
// added. For |x| <= 9.9e7 the exponent e is at most 3.
uint64_t scaled_round(float x, int d) {
    uint32_t bits;
    std::memcpy(&bits, &x, 4);
    const int biased = int(bits >> 23 & 0xffu);
    uint64_t m = bits & 0x7fffffu;
    if (biased != 0) m |= 0x800000u;
    const int e = (biased == 0 ? 1 : biased) - 150;
    m *= kPow10[d];
    if (e >= 0) return m << e;
    const int s = -e;
    if (s > 40) return 0;  // below half a unit
    return (m + (uint64_t(1) << (s - 1))) >> s;
}

}  // namespace

int ps_fix2_general(char* out, float x) {
    ftext<kMax> t;
    int n = 0;
    const int ndec = 2, nmax = kMax;
    real2charf1(t, n, ndec, nmax, x);
    if (n < 0) n = 0;
    if (n > kMax) n = kMax;
    std::memcpy(out, t.c, size_t(n));
    return n;
}

int ps_fix2(char* out, float x) {
    if (!(std::fabs(x) <= 9.9e7f)) return ps_fix2_general(out, x);
    // Width and decimals as real2charf1 chooses them, in float arithmetic.
    const float e = 0.01f + 1.0e-7f;
    const float xm = x - e, xp = x + e;
    int k, nchar;
    if (xp <= -1.0f) {
        k = int_digits(-xm);
        nchar = k + 4;
    } else if (x < 0.0f) {
        k = 1;
        nchar = 5;
    } else if (xm < 1.0f) {
        k = 1;
        nchar = 4;
    } else {
        k = int_digits(xp);
        nchar = k + 3;
    }
    int d = 2;
    if (nchar > kMax) {
        nchar = kMax;
        d = kMax - k - 2;
    }
    if (d < 0) return ps_fix2_general(out, x);
    // The text: sign, integer digits, point, d decimals, right-aligned in nchar characters;
    // the integer digits are at most k (fewer only below a width step, as in " 9.99").
    const uint64_t q = scaled_round(x, d);
    uint32_t units;
    char* p = out + nchar;
    if (d == 2) {
        units = uint32_t(q / 100);
        p -= 2;
        std::memcpy(p, kPairs + 2 * (q % 100), 2);
    } else if (d == 1) {
        units = uint32_t(q / 10);
        *--p = char('0' + q % 10);
    } else {
        units = uint32_t(q);
    }
    if (q >= kPow10[9] || units >= kPow10[k]) return ps_fix2_general(out, x);
    *--p = '.';
    uint32_t w = units;
    while (w >= 100) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * (w % 100), 2);
        w /= 100;
    }
    if (w >= 10) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * w, 2);
    } else {
        *--p = char('0' + w);
    }
    if (x < 0.0f) *--p = '-';
    while (p > out) *--p = ' ';
    return nchar;
}
