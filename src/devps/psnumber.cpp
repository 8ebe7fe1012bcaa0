// Fast coordinate texts with two decimals, equal to real2charf1(text, n, 2, 10, x).
#include "psnumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "textconv.h"

namespace {

// Common logarithm as real2charf1 takes it: the float product 0.4342945 * logf(v).
float log10_like(float v) { return 0.4342945f * std::log(v); }

// The slack real2charf1 adds and takes off x before it counts the digits, for two decimals.
const float kSlack = 0.01f + 1.0e-7f;

// The smallest float of [a, b] (positive, pred(a) false, pred(b) true) at which pred, a
// condition that once true stays true for larger values, is true: a bisection over the ordered
// bit patterns.
template <class Pred>
float first_float(float a, float b, Pred pred) {
    uint32_t lo, hi;
    std::memcpy(&lo, &a, 4);
    std::memcpy(&hi, &b, 4);
    while (hi - lo > 1) {
        const uint32_t mid = lo + (hi - lo) / 2;
        float m;
        std::memcpy(&m, &mid, 4);
        if (pred(m))
            hi = mid;
        else
            lo = mid;
    }
    float r;
    std::memcpy(&r, &hi, 4);
    return r;
}

// thr[j] is the smallest positive float v with int(log10_like(v)) >= j, j = 1..9 (thr[10] is
// infinite): the integer digits of a value v >= 1 are then 1 + the number of thresholds not
// above v (logf and the product are monotonic). The thresholds lie a factor of about 10 apart,
// so a binade [2^e, 2^(e+1)) holds at most one: binade[e] is the digit count of 2^e, and v in
// that binade has binade[e] digits, or one more from thr[binade[e]] on.
struct digit_thresholds {
    float thr[11];
    int binade[34];  // e = 0..33 covers 1 <= v < 1e10
    digit_thresholds() {
        thr[0] = 0.0f;
        for (int j = 1; j <= 9; ++j)
            thr[j] = first_float(1.0f, 1.0e10f, [j](float v) { return int(log10_like(v)) >= j; });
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

// The values x >= 1 that real2charf1 gives n = 1..3 integer digits (x - slack >= 1, then
// 1 + int(log10_like(x + slack)) = n) form the range [from[n], to[n]): both conditions, once
// true, stay true for larger x.
struct short_ranges {
    float from[4], to[4];
    short_ranges() {
        auto digits = [](float x) { return x - kSlack >= 1.0f ? int_digits(x + kSlack) : 0; };
        from[0] = to[0] = 0.0f;
        for (int n = 1; n <= 3; ++n) {
            from[n] = first_float(1.0f, 1.0e4f, [&](float x) { return digits(x) >= n; });
            to[n] = first_float(1.0f, 1.0e4f, [&](float x) { return digits(x) >= n + 1; });
        }
    }
};

const short_ranges kShort;

constexpr int kMax = 10;
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
constexpr uint32_t kPow10[10] = {1,      10,      100,      1000,      10000,
                                 100000, 1000000, 10000000, 100000000, 1000000000};

// |x| * f rounded to an integer, halves away from zero, exactly, for f <= 100 and a normal x
// of bits `bits` (sign cleared) with 1 <= s = 150 - exponent field <= 63: |x| = m * 2^-s with an
// integer m < 2^24, so m * f < 2^31 and the rounding is a shift with half a unit added.
uint64_t round_normal(uint32_t bits, int s, uint32_t f) {
    const uint64_t m = uint64_t((bits & 0x7fffffu) | 0x800000u) * f;
    return (m + (uint64_t(1) << (s - 1))) >> s;
}

// |x| * 10^d (d = 0..2) rounded to an integer, halves away from zero, exactly. Below 2^-17
// (also zero and the subnormals) the result is 0; from 2^23 on no shift is needed.
uint64_t scaled_round(float x, int d) {
    uint32_t bits;
    std::memcpy(&bits, &x, 4);
    bits &= 0x7fffffffu;
    const int s = 150 - int(bits >> 23);
    if (s > 40) return 0;
    if (s <= 0) return uint64_t((bits & 0x7fffffu) | 0x800000u) * kPow10[d] << -s;
    return round_normal(bits, s, kPow10[d]);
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

namespace {

// The rare texts that the fast path leaves to the general conversion, kept out of line.
[[gnu::noinline]] int general_text(char* out, float x) { return ps_fix2_general(out, x); }

// Writes the decimal digits of v so that they end just before p; returns their first character.
inline char* put_digits(char* p, uint32_t v) {
    if (v < 10) {
        *--p = char('0' + v);
        return p;
    }
    while (v >= 1000) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (v >= 100) {
        p -= 3;
        const uint32_t h = v / 100;
        p[0] = char('0' + h);
        std::memcpy(p + 1, kPairs + 2 * (v - 100 * h), 2);
    } else if (v >= 10) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * v, 2);
    } else {
        *--p = char('0' + v);
    }
    return p;
}

// Writes [blanks][-]units.fraction right-aligned in the nchar characters at out, the fraction
// with d = 0..2 digits; units has at most the digits that nchar leaves.
inline void put_fixed(char* out, int nchar, bool neg, uint32_t units, uint32_t fraction, int d) {
    char* p = out + nchar - d - 1;
    p[0] = '.';
    if (d == 2) std::memcpy(p + 1, kPairs + 2 * fraction, 2);
    if (d == 1) p[1] = char('0' + fraction);
    p = put_digits(p, units);
    if (neg) *--p = '-';
    while (p > out) *--p = ' ';
}

// The texts wider than 10 characters with two decimals: 10 characters with fewer decimals.
int wide_fix(char* out, float x, int k, bool neg) {
    const int d = kMax - k - 2;
    if (d < 0) return general_text(out, x);
    const uint64_t q = scaled_round(x, d);
    const uint32_t units = uint32_t(q / kPow10[d]);
    if (q >= kPow10[9] || units >= kPow10[k]) return general_text(out, x);
    put_fixed(out, kMax, neg, units, uint32_t(q % kPow10[d]), d);
    return kMax;
}

// The text of ps_fix2 for every value.
[[gnu::noinline]] int any_fix2(char* out, float x) {
    if (!(std::fabs(x) <= 9.9e7f)) return general_text(out, x);
    // Integer digits k as real2charf1 counts them, in float arithmetic; the width is the sign,
    // k digits, the point and two decimals.
    const float xm = x - kSlack, xp = x + kSlack;
    const bool neg = x < 0.0f;
    int k = 1;
    if (xp <= -1.0f) {
        k = int_digits(-xm);
    } else if (!neg && !(xm < 1.0f)) {
        k = int_digits(xp);
    }
    const int nchar = int(neg) + k + 3;
    if (nchar > kMax) return wide_fix(out, x, k, neg);
    // Hundredths below 10^9, as k <= 7 here; fewer integer digits than k only just below a
    // width step, as in " 9.99".
    const uint32_t q = uint32_t(scaled_round(x, 2));
    const uint32_t units = q / 100;
    if (units >= kPow10[k]) return general_text(out, x);
    put_fixed(out, nchar, neg, units, q % 100, 2);
    return nchar;
}

// |x| * 100 rounded to an integer, halves away from zero, exactly, for x of bits `bits` with
// 1 <= x < 1000: x is m * 2^-s with an integer m < 2^24 and 14 <= s <= 23, so m * 100 < 2^31;
// the rounding drops s - 1 bits and then halves with the last of them added.
inline uint32_t hundredths(uint32_t bits) {
    const uint32_t twice = (((bits & 0x7fffffu) | 0x800000u) * 100u) >> (149 - (bits >> 23));
    return (twice + 1) >> 1;
}

inline uint32_t bits_of(float x) {
    uint32_t bits;
    std::memcpy(&bits, &x, 4);
    return bits;
}

// The shortest road of ps_fix2, for the values 1 <= x < 1000 with n = 1..3 integer digits as
// real2charf1 counts them (x in [kShort.from[n], kShort.to[n])): by the units 0..1023 of the
// value, their digits with the point behind them in the first four characters ("7.", "42.",
// "595."), their count, and whether the values that round to the unit reach beyond the range of
// that count (only a few units next to the range bounds do, and the units from 1000 on, of no
// count: their values are compared with the bounds).
struct small_numbers {
    struct alignas(8) entry {
        char text[4];
        uint8_t digits;
        bool at_bound;
    };
    entry unit[1024];
    // The bit patterns of the road's values, positive floats, are those from `first` on, `span`
    // of them: they compare as the values do.
    uint32_t first, span;
    small_numbers() : unit() {
        first = bits_of(kShort.from[1]);
        span = bits_of(kShort.to[3]) - first;
        for (int v = 0; v < 1024; ++v) {
            entry& e = unit[v];
            if (v >= 1000) {
                e.at_bound = true;  // kShort.from[0] = kShort.to[0]: no value fits
                continue;
            }
            e.digits = uint8_t(v >= 100 ? 3 : v >= 10 ? 2 : 1);
            int w = v;
            for (int i = e.digits - 1; i >= 0; --i) {
                e.text[i] = char('0' + w % 10);
                w /= 10;
            }
            e.text[e.digits] = '.';
            // With no bound among the unit's values, their count is that of all of them: the
            // one of v itself, a float that rounds to v.
            const float x = float(v);
            e.at_bound = v == 0 || !(x >= kShort.from[e.digits] && x < kShort.to[e.digits]);
        }
        // A unit whose values hold a bound b holds b or the float below it.
        for (int n = 1; n <= 3; ++n) {
            for (const float b : {kShort.from[n], kShort.to[n]}) {
                for (const float x : {b, std::nextafter(b, 0.0f)}) {
                    const uint32_t u = hundredths(bits_of(x)) / 100;
                    if (u < 1024) unit[u].at_bound = true;
                }
            }
        }
    }
};
const small_numbers kSmall;

// The text of ps_fix2 for x of bits `bits`, written where it is used: the shortest road of
// small_numbers writes the units with the point in one 4-character copy and the two decimals in
// another; all others take the road of any value.
[[gnu::always_inline]] inline int fix2(char* out, uint32_t bits) {
    float x;
    std::memcpy(&x, &bits, 4);
    if (bits - kSmall.first < kSmall.span) {
        const uint32_t q = hundredths(bits);
        const uint32_t units = q / 100;
        const uint32_t fraction = q - 100 * units;
        const small_numbers::entry& e = kSmall.unit[units];  // q <= 100000
        const int n = e.digits;
        if (!e.at_bound || (x >= kShort.from[n] && x < kShort.to[n])) {
            std::memcpy(out, e.text, 4);
            std::memcpy(out + n + 1, kPairs + 2 * size_t(fraction), 2);
            return n + 3;
        }
    }
    return any_fix2(out, x);
}

}  // namespace

int ps_fix2(char* out, float x) { return fix2(out, bits_of(x)); }

int ps_fix2_lines(char*& out, const float* x, const float* y, int n, float limit,
                  const char (&tail)[8], int taillen) {
    // |v| <= limit, a NaN excluded, is the magnitude's bit pattern not above that of limit.
    const uint32_t most = bits_of(limit);
    char* p = out;
    const float* const end = x + (n > 0 ? n : 0);
    const float* const first = x;
    for (; x != end; ++x, ++y) {
        const uint32_t bx = bits_of(*x), by = bits_of(*y);
        if ((bx & 0x7fffffffu) > most || (by & 0x7fffffffu) > most) break;
        p += fix2(p, bx);
        *p++ = ' ';
        p += fix2(p, by);
        std::memcpy(p, tail, 8);
        p += taillen;
    }
    out = p;
    return int(x - first);
}
