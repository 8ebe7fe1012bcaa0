// Number fields with exact decimal rounding (half away from zero) and free-format reads.
#include "fields.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Exact decimal form of a finite float: value = 0.D1D2...Dn * 10^exp10, no leading zero digit.
// Zero has no digits. At most 112 significant digits and 39 integer digits occur for a float.
struct decimal {
    char dig[200];
    int n = 0;
    int exp10 = 0;
    bool neg = false;
};

void to_decimal(float x, decimal& d) {
    d.neg = std::signbit(x);
    d.n = 0;
    d.exp10 = 0;
    if (x == 0.0f) return;
    int k = 0;
    std::frexp(x, &k);  // |x| = f * 2^k, f in [0.5, 1)
    // The fraction of x has at most 24 - k binary, hence decimal, digits; 149 for subnormals.
    int prec = 24 - k;
    if (prec < 0) prec = 0;
    if (prec > 149) prec = 149;
    char buf[256];
    int len = std::snprintf(buf, sizeof buf, "%.*f", prec, double(std::fabs(x)));
    int intdigits = 0;
    bool seen_point = false, leading = true;
    int zeros_after_point = 0;
    for (int i = 0; i < len; ++i) {
        char c = buf[i];
        if (c == '.') {
            seen_point = true;
            continue;
        }
        if (leading && c == '0') {
            if (seen_point) ++zeros_after_point;
            continue;
        }
        leading = false;
        if (!seen_point) ++intdigits;
        d.dig[d.n++] = c;
    }
    while (d.n > 0 && d.dig[d.n - 1] == '0') --d.n;
    d.exp10 = intdigits > 0 ? intdigits : -zeros_after_point;
}

// Keeps the first `keep` significant digits, rounding half away from zero; keep may be 0 or
// negative (then the value rounds to 0 or to one unit of the digit at position keep).
void round_digits(decimal& d, int keep) {
    if (d.n <= keep) return;
    if (keep < 0) {
        d.n = 0;
        return;
    }
    bool up = d.dig[keep] >= '5';
    d.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.dig[i] == '9') --i;
        if (i < 0) {
            d.dig[0] = '1';
            d.n = 1;
            ++d.exp10;
        } else {
            ++d.dig[i];
            d.n = i + 1;
        }
    }
    while (d.n > 0 && d.dig[d.n - 1] == '0') --d.n;
}

// Digit at decimal position p of the value (p = 1 is the first digit after the point,
// p = 0 the units, p = -1 the tens ...).
char digit_at(const decimal& d, int p) {
    int i = d.exp10 + p - 1;
    return i >= 0 && i < d.n ? d.dig[i] : '0';
}

int stars(char* out, int w) {
    if (w > 0) std::memset(out, '*', size_t(w));
    return w < 0 ? 0 : w;
}

// Right-aligns s (length n) in w characters; asterisks when it does not fit.
int right(char* out, int w, const char* s, int n) {
    if (w <= 0) return 0;
    if (n > w) return stars(out, w);
    std::memset(out, ' ', size_t(w - n));
    std::memcpy(out + w - n, s, size_t(n));
    return w;
}

// NaN and infinities, right-aligned; true when x is one of them.
bool special(char* out, int w, float x) {
    if (std::isnan(x)) {
        right(out, w, "NaN", 3);
        return true;
    }
    if (std::isinf(x)) {
        if (x < 0)
            right(out, w, "-INF", 4);
        else
            right(out, w, "INF", 3);
        return true;
    }
    return false;
}

// Fixed-point text of a rounded decimal with dd decimals; the 0 before the point is left out
// when it would not fit in w. Returns the field width used (w) after writing.
int fixed_text(char* out, int w, int dd, const decimal& d, bool neg) {
    char s[256];
    int n = 0;
    if (neg) s[n++] = '-';
    int zero_pos = -1;
    if (d.exp10 <= 0 || d.n == 0) {
        zero_pos = n;
        s[n++] = '0';
    } else {
        for (int p = 1 - d.exp10; p <= 0; ++p) s[n++] = digit_at(d, p);
    }
    s[n++] = '.';
    for (int p = 1; p <= dd && n < int(sizeof s); ++p) s[n++] = digit_at(d, p);
    if (n > w && zero_pos >= 0) {
        std::memmove(s + zero_pos, s + zero_pos + 1, size_t(n - zero_pos - 1));
        --n;
    }
    return right(out, w, s, n);
}

// Exponent text "0.", dd digits, "E", sign, two digits of a decimal rounded to dd digits.
int exp_text(char* out, int w, int dd, const decimal& d, bool neg) {
    char s[256];
    int n = 0;
    if (neg) s[n++] = '-';
    int zero_pos = n;
    s[n++] = '0';
    s[n++] = '.';
    for (int i = 0; i < dd && n < 240; ++i) s[n++] = i < d.n ? d.dig[i] : '0';
    int e = d.n == 0 ? 0 : d.exp10;
    s[n++] = 'E';
    s[n++] = e < 0 ? '-' : '+';
    int ae = e < 0 ? -e : e;
    s[n++] = char('0' + ae / 10 % 10);
    s[n++] = char('0' + ae % 10);
    if (n > w) {
        std::memmove(s + zero_pos, s + zero_pos + 1, size_t(n - zero_pos - 1));
        --n;
    }
    return right(out, w, s, n);
}

// Blanks, tabs and carriage returns separate values, as a comma does.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first value of a list-directed text: [b, e) of its characters, or none when a comma or a
// slash comes before any value or the text holds no value.
bool first_token(ctext t, int& b, int& e) {
    int i = 0;
    while (i < t.n && is_blank(t[i])) ++i;
    if (i >= t.n || t[i] == ',' || t[i] == '/') return false;
    b = i;
    while (i < t.n && !free_separator(t[i]) && t[i] != '/') ++i;
    e = i;
    return true;
}

}  // namespace

bool free_separator(char c) { return is_blank(c) || c == ','; }

int fld_i(char* out, int w, int v) {
    char s[16];
    int n = std::snprintf(s, sizeof s, "%d", v);
    return right(out, w, s, n);
}

int fld_f(char* out, int w, int d, float x) {
    if (w <= 0) return 0;
    if (d < 0) return stars(out, w);
    if (special(out, w, x)) return w;
    decimal dx;
    to_decimal(x, dx);
    round_digits(dx, dx.exp10 + d);
    return fixed_text(out, w, d, dx, x < 0.0f);
}

int fld_e(char* out, int w, int d, float x) {
    if (w <= 0) return 0;
    if (d < 0) return stars(out, w);
    if (special(out, w, x)) return w;
    decimal dx;
    to_decimal(x, dx);
    if (d > 0) round_digits(dx, d);  // with no digits only the exponent of the value shows
    return exp_text(out, w, d, dx, x < 0.0f);
}

int fld_g(char* out, int w, int d, float x) {
    if (w <= 0) return 0;
    if (d <= 0) return stars(out, w);
    if (special(out, w, x)) return w;
    decimal dx;
    to_decimal(x, dx);
    round_digits(dx, d);
    // Fixed form for zero and for 0.1 <= |rounded| < 10^d, then 4 blanks.
    if (dx.n == 0 || (dx.exp10 >= 0 && dx.exp10 <= d)) {
        int k = dx.n == 0 ? 0 : dx.exp10;
        if (w < 4) return stars(out, w);
        fixed_text(out, w - 4, d - k, dx, x < 0.0f);
        std::memset(out + w - 4, ' ', 4);
        return w;
    }
    return exp_text(out, w, d, dx, x < 0.0f);
}

int fld_l(char* out, int w, int flag) { return right(out, w, flag ? "T" : "F", 1); }

namespace {
template <typename F>
std::string field(int w, F f) {
    if (w <= 0) return std::string();
    std::string s(size_t(w), ' ');
    f(&s[0]);
    return s;
}
}  // namespace

std::string fi(int v, int w) {
    return field(w, [&](char* o) { fld_i(o, w, v); });
}
std::string ff(float x, int w, int d) {
    return field(w, [&](char* o) { fld_f(o, w, d, x); });
}
std::string fe(float x, int w, int d) {
    return field(w, [&](char* o) { fld_e(o, w, d, x); });
}
std::string fg(float x, int w, int d) {
    return field(w, [&](char* o) { fld_g(o, w, d, x); });
}
std::string fl(int flag, int w) {
    return field(w, [&](char* o) { fld_l(o, w, flag); });
}

freeval free_int(ctext text, int& v) {
    int b = 0, e = 0;
    if (!first_token(text, b, e)) return freeval::none;
    const char* p = text.p + b;
    const char* end = text.p + e;
    if (*p == '+') ++p;  // from_chars takes a '-' but no '+'
    if (p == end || (*p == '-' && text.p[b] == '+')) return freeval::bad;
    int r = 0;
    auto res = std::from_chars(p, end, r);
    if (res.ec != std::errc() || res.ptr != end) return freeval::bad;
    v = r;
    return freeval::value;
}

freeval free_real(ctext text, float& v) {
    int b = 0, e = 0;
    if (!first_token(text, b, e)) return freeval::none;
    // Grammar: [sign] (digits [. [digits]] | . digits) [(E|e|D|d) [sign] digits | sign digits].
    // The mantissa is kept as 0.DDD... times 10^point: leading zeros dropped, at most kKeep
    // significant digits, and a last 1 standing for any non-zero digit beyond them, so that the
    // value rounds as the whole text would however many digits it has.
    constexpr int kKeep = 120;  // more than the 112 a float's rounding can depend on
    char s[kKeep + 24];
    s[0] = '0';
    s[1] = '.';
    int n = 2, i = b;
    auto at = [&](int k) { return k < e ? text[k] : '\0'; };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    bool neg = false;
    if (at(i) == '+' || at(i) == '-') neg = text[i++] == '-';
    int mant_digits = 0, point = 0;
    bool beyond = false;  // a non-zero digit beyond the kept ones
    auto take = [&](char c, bool integer) {
        ++mant_digits;
        if (n == 2 && c == '0') {
            if (!integer) --point;  // a zero between the point and the first significant digit
            return;
        }
        if (integer) ++point;
        if (n < 2 + kKeep)
            s[n++] = c;
        else if (c != '0')
            beyond = true;
    };
    while (digit(at(i))) take(text[i++], true);
    if (at(i) == '.') {
        ++i;
        while (digit(at(i))) take(text[i++], false);
    }
    if (mant_digits == 0) return freeval::bad;
    int expo = 0;
    char c = at(i);
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == '+' || c == '-') {
        if (c != '+' && c != '-') ++i;
        bool eneg = false;
        if (at(i) == '+' || at(i) == '-') eneg = text[i++] == '-';
        if (!digit(at(i))) return freeval::bad;
        while (digit(at(i))) {
            if (expo < 100000) expo = expo * 10 + (text[i] - '0');
            ++i;
        }
        if (eneg) expo = -expo;
    }
    if (i != e) return freeval::bad;
    float r = 0.0f;
    if (n > 2) {  // otherwise every digit is zero
        if (beyond) s[n++] = '1';
        expo += point;
        n += std::snprintf(s + n, sizeof s - size_t(n), "e%d", expo);
        auto res = std::from_chars(s, s + n, r);
        if (res.ec == std::errc::result_out_of_range) {
            // Below the float range the value is zero; above it the value cannot be read.
            if (expo > 0) return freeval::bad;
            r = 0.0f;
        } else if (res.ec != std::errc() || res.ptr != s + n) {
            return freeval::bad;
        }
    }
    v = neg ? -r : r;
    return freeval::value;
}
