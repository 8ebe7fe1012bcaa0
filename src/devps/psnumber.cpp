// Fast coordinate texts with two decimals, equal to real2charf1(text, n, 2, 10, x).
#include "psnumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "textconv.h"

namespace {

// Common logarithm as real2charf1 takes it: the float product 0.4342945 * logf(v).
float log10_like(float v) { return 0.4342945f * std::log(v); }

// thr[j] is the smallest positive float v with int(log10_like(v)) >= j, j = 1..9: the integer
// digits of a value v >= 1 are then 1 + the number of thresholds not above v. Found once by
// bisection over the ordered float bit patterns (logf and the product are monotonic).
struct digit_thresholds {
    float thr[10];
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
    }
};

const digit_thresholds& thresholds() {
    static const digit_thresholds t;
    return t;
}

// 1 + int(log10_like(v)) for 1 <= v < 1e10.
int int_digits(float v) {
    static const float* const t = thresholds().thr;
    int k = 1;
    while (k <= 9 && v >= t[k]) ++k;
    return k;
}

constexpr int kMax = 10;
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
constexpr int64_t kPow10[3] = {1, 10, 100};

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
    // Round |x| to d decimals: |x| * 10^d is exact in double (24-bit mantissa times at most
    // 100), so rounding it to the nearest integer, halves away from zero, rounds the exact
    // decimal value of the float as the number fields do.
    const bool neg = x < 0.0f;
    uint64_t q = uint64_t(std::round(double(std::fabs(x)) * double(kPow10[d])));
    char buf[24];
    int p = int(sizeof buf);
    for (int i = 0; i < d; ++i) {
        buf[--p] = char('0' + q % 10);
        q /= 10;
    }
    buf[--p] = '.';
    // Integer digits two at a time in 32 bits (q < 1e8 after the decimals are taken).
    uint32_t w = uint32_t(q);
    while (w >= 100) {
        const char* two = kPairs + 2 * (w % 100);
        w /= 100;
        buf[--p] = two[1];
        buf[--p] = two[0];
    }
    if (w >= 10) {
        buf[--p] = kPairs[2 * w + 1];
        buf[--p] = kPairs[2 * w];
    } else {
        buf[--p] = char('0' + w);
    }
    if (neg) buf[--p] = '-';
    int len = int(sizeof buf) - p;
    if (len > nchar) {
        std::memset(out, '*', size_t(nchar));
        return nchar;
    }
    int pad = nchar - len;
    std::memset(out, ' ', size_t(pad));
    std::memcpy(out + pad, buf + p, size_t(len));
    return nchar;
}
