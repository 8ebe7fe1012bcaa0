// Fast coordinate texts with two decimals, equal to real2charf1(text, n, 2, 10, x).
#include "psnumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "textconv.h"

namespace {

// Common logarithm as real2charf1 takes it: the float product 0.4342945 * logf(v).
float log10_like(float v) { return 0.4342945f * std::log(v); }

inline uint32_t bits_of(float x) {
    uint32_t bits;
    std::memcpy(&bits, &x, 4);
    return bits;
}

inline float float_of(uint32_t bits) {
    float x;
    std::memcpy(&x, &bits, 4);
    return x;
}

// The slack real2charf1 adds and takes off x before it counts the digits, for two decimals.
const float kSlack = 0.01f + 1.0e-7f;

// The smallest float of [a, b] (positive, pred(a) false, pred(b) true) at which pred, a
// condition that once true stays true for larger values, is true: a bisection over the ordered
// bit patterns.
template <class Pred>
float first_float(float a, float b, Pred pred) {
    uint32_t lo = bits_of(a), hi = bits_of(b);
    while (hi - lo > 1) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (pred(float_of(mid)))
            hi = mid;
        else
            lo = mid;
    }
    return float_of(hi);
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
    const int k = kDigits.binade[int(bits_of(v) >> 23) - 127];
    return v >= kDigits.thr[k] ? k + 1 : k;
}

// The integer digits that real2charf1 gives a value 0 <= x < 1e4: 1, and one more from each of
// step[1], step[2], step[3] on (1 while x - slack < 1, else 1 + int(log10_like(x + slack)),
// which grows with x).
struct digit_steps {
    float step[4];
    digit_steps() {
        auto digits = [](float x) { return x - kSlack >= 1.0f ? int_digits(x + kSlack) : 1; };
        step[0] = 0.0f;
        for (int n = 1; n <= 3; ++n)
            step[n] = first_float(1.0f, 1.0e4f, [&](float x) { return digits(x) > n; });
    }
};

const digit_steps kSteps;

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
    const uint32_t bits = bits_of(x) & 0x7fffffffu;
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
    } else {  // 10 <= v < 100
        p -= 2;
        std::memcpy(p, kPairs + 2 * v, 2);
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
// With |x| <= 9.9e7 only k = 7 (negative x) and k = 8 integer digits come here, so d = 8 - k is 0
// or 1 and x in units of 10^-d stays below 10^9, within 32 bits.
int wide_fix(char* out, float x, int k, bool neg) {
    const int d = kMax - k - 2;
    const uint64_t q = scaled_round(x, d);
    const uint32_t units = uint32_t(q / kPow10[d]);
    if (units >= kPow10[k]) return general_text(out, x);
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

// The texts of the shortest road are put together in a 64-bit word whose byte i is the
// character at out + i once the word is stored.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "texts are built as little-endian words");

// The unit u and the decimals d of x * 100 rounded to an integer 100 u + d, halves up, exactly,
// for 0 <= x <= 1000: x = m * 2^(e - 150) with an integer m < 2^24 and the exponent field e, so
// f = x * 2^31 is an integer below 2^41 from e = 119 (x = 2^-8) on, and the float product and
// its conversion are exact. With t = f + 10737418 (2^31 / 200 = 10737418.24), 100 t + 24 =
// 100 f + 2^30, so the rounded value is (100 t + 24) >> 31; with t = u * 2^31 + r, r < 2^31, it
// is 100 u + ((100 r + 24) >> 31), the second term below 100: u is t >> 31 and d is
// (100 r + 24) >> 31 = (25 r + 6) >> 29. Below 2^-8, where the conversion cuts f, both are 0
// either way.
struct hundredths {
    size_t unit, decimals;
    explicit hundredths(float x) {
        const uint64_t t = uint64_t(int64_t(x * 0x1p31f)) + 10737418u;
        unit = size_t(t >> 31);
        decimals = size_t(((t & 0x7fffffffu) * 25 + 6) >> 29);
    }
};

// The shortest road of ps_fix2, for the values 0 <= x < kSteps.step[3], by the unit u = 0..999
// that x rounds to. Its text is the digits of u with the point ("7.", "42.", "595."), then the
// two decimals, where x has the integer digits of u, i.e. x lies below kSteps.step[digits of
// u]: where the bit pattern of x, which compares as the value does for positive floats, lies
// below bound[u]. Beyond (" 9.99", " 99.99") x takes the road of any value, and so does every
// value of a unit that holds values with fewer digits (bound 0; none does, as the steps lie just
// below 10 and 100). The unit 1000, beyond the last step, has bound 0 too.
struct road_table {
    uint32_t text[1001];   // the digits of u and the point, as a word
    uint64_t place[1001];  // 256^(digits + 1): a product by it moves the decimals behind the point
    uint32_t bound[1001];
    uint8_t len[1001];       // digits + 3, the length of the text
    uint32_t decimals[100];  // the two decimals of 0..99 with a blank behind them, as a word
    uint32_t end;            // the bit pattern of kSteps.step[3]: the road's values lie below
    road_table() : text(), place(), bound(), len() {
        end = bits_of(kSteps.step[3]);
        for (int u = 0; u < 1000; ++u) {
            const int digits = u >= 100 ? 3 : u >= 10 ? 2 : 1;
            text[u] = uint32_t('.') << (8 * digits);
            for (int i = digits - 1, w = u; i >= 0; --i, w /= 10)
                text[u] |= uint32_t('0' + w % 10) << (8 * i);
            place[u] = uint64_t(1) << (8 * (digits + 1));
            bound[u] = bits_of(kSteps.step[digits]);
            len[u] = uint8_t(digits + 3);
        }
        for (int n = 1; n <= 2; ++n) {
            const uint32_t below = hundredths(std::nextafter(kSteps.step[n], 0.0f)).unit;
            for (uint32_t u = kPow10[n]; u <= below; ++u) bound[u] = 0;
        }
        for (int v = 0; v < 100; ++v)
            decimals[v] =
                uint32_t(kPairs[2 * v]) | uint32_t(kPairs[2 * v + 1]) << 8 | uint32_t(' ') << 16;
    }
};
const road_table kRoad;

// A value x of the shortest road (its bit pattern below kRoad.end): its unit and decimals.
struct road_number : hundredths {
    explicit road_number(float x) : hundredths(x) {}
    // Whether the text of the road is that of x, of bits `bits`.
    bool fits(uint32_t bits) const { return bits < kRoad.bound[unit]; }
    // Writes the text with a blank behind it in the 8 characters at out, one word; returns the
    // length of the text.
    int put(char* out) const {
        const uint64_t word = kRoad.text[unit] | kRoad.decimals[decimals] * kRoad.place[unit];
        std::memcpy(out, &word, 8);
        return kRoad.len[unit];
    }
};

// The text of ps_fix2 for x of bits `bits`, written where it is used: on the shortest road where
// it fits, else on the road of any value.
[[gnu::always_inline]] inline int fix2(char* out, uint32_t bits) {
    const float x = float_of(bits);
    if (bits < kRoad.end) {
        const road_number r(x);
        if (r.fits(bits)) return r.put(out);
    }
    return any_fix2(out, x);
}

// The line of the point (x, y) of bits bx, by with the tail end_text of end_len characters;
// returns its end.
[[gnu::noinline]] char* any_line(char* p, uint32_t bx, uint32_t by, uint64_t end_text,
                                 size_t end_len) {
    p += fix2(p, bx);
    *p++ = ' ';
    p += fix2(p, by);
    std::memcpy(p, &end_text, 8);
    return p + end_len;
}

// The lines of the points (x[i], y[i]) from i = 0 on, at most n, as long as both values fit the
// shortest road, from out on; moves out to their end and returns their count. A loop without
// calls: its values stay in registers.
[[gnu::noinline]] int road_lines(char*& out, const float* x, const float* y, int n,
                                 uint64_t end_text, size_t end_len) {
    char* p = out;
    const uint32_t road_end = kRoad.end;  // read once: the stores may alias it as far as known
    // k counts from -n up to 0 along the ends of x and y: its step and its test are one.
    const float* const x_end = x + n;
    const float* const y_end = y + n;
    std::ptrdiff_t k = -std::ptrdiff_t(n);
    for (; k != 0; ++k) {
        const uint32_t bx = bits_of(x_end[k]), by = bits_of(y_end[k]);
        if (bx >= road_end || by >= road_end) break;
        const road_number rx(x_end[k]), ry(y_end[k]);
        if (!rx.fits(bx) || !ry.fits(by)) break;
        // Each word covers the rest of the one before: the blank and the rest of x's word are
        // written over by y's, the rest of y's by the tail.
        p += rx.put(p) + 1;
        p += ry.put(p);
        std::memcpy(p, &end_text, 8);
        p += end_len;
    }
    out = p;
    return int(n + k);
}

}  // namespace

int ps_fix2(char* out, float x) { return fix2(out, bits_of(x)); }

int ps_fix2_lines(char*& out, const float* x, const float* y, int n, float limit,
                  const char (&tail)[8], int taillen) {
    // |v| <= limit, a NaN excluded, is the magnitude's bit pattern not above that of limit. The
    // values of the shortest road lie below kSteps.step[3]: within a limit from there on.
    const uint32_t most = bits_of(limit);
    const bool road = limit >= kSteps.step[3];
    // Read once: the stores of the texts could change the tail as far as the compiler knows.
    uint64_t end_text;
    std::memcpy(&end_text, tail, 8);
    const size_t end_len = size_t(taillen);
    char* p = out;
    int i = 0;
    while (i < n) {
        if (road) {
            i += road_lines(p, x + i, y + i, n - i, end_text, end_len);
            if (i == n) break;
        }
        const uint32_t bx = bits_of(x[i]), by = bits_of(y[i]);
        if ((bx & 0x7fffffffu) > most || (by & 0x7fffffffu) > most) break;
        p = any_line(p, bx, by, end_text, end_len);
        ++i;
    }
    out = p;
    return i;
}
