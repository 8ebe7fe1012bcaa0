// Text lengths and number-to-text conversions, with their error boxes.
#include "textconv.h"

#include <climits>
#include <cmath>
#include <string>

#include "boxes.h"
#include "fields.h"
#include "iocom.h"
#include "units.h"

namespace {

// Measures blank-padded texts and turns numbers into them, settling the width first and leaving
// the digits to fi, fld_f and fld_e. real2charf1 and caream derive width or form from a decimal
// logarithm and hand over to careafmpn or careaempn, which check the pair and write through
// put_field. Numbers that do not fit are reported in a box and marked in the text: 9s from
// intg2char and real2charf1, X from the others. The box lines go to iocom.iuout, but those of
// caream to the console.
const idtriple kReal2charf1{"real2charf1", " 1.3", "30-01-2010"};

void out(const std::string& s) { uwrite(iocom.iuout, s); }

// Decimal logarithm in single precision, for the field widths computed below.
float log10f_(float v) { return 0.4342945f * std::log(v); }

// Truncation toward zero of a float known to lie well inside the int range.
int trunc_int(float v) { return int(v); }

// Writes a field of width m at the start of the text, then blanks (cut to the text's length).
template <typename F>
void put_field(vtext text, int m, F write) {
    // The callers have checked that m is 1 to 99. The writer gets exactly m characters and must
    // stay inside them.
    std::string s(size_t(m), ' ');
    write(&s[0]);
    text.assign(s);
}

// Characters after nmax keep their old content; a zero or negative nmax changes nothing.
void fill_nines(vtext text, int nmax) {
    for (int i = 0; i < nmax && i < text.n; ++i) text[i] = '9';
}

// Body of the "need longer string" boxes: the value line, then the three common lines.
void longer_string_box(const std::string& first, int nmax) {
    // The caller opens the box with errorhead and closes it with errortail00.
    out(first);
    out(" with only  " + fi(nmax, 20) + " digits");
    out(" ==> NEED LONGER CHARACTER STRING");
    out(" ==> fill with 9 and set nchar = " + fi(nmax, 20));
}

void invalid_format_box(const idtriple& id, const char* form, int m, int n) {
    errorhead(id);
    out(" m = " + fi(m, 10) + " n = " + fi(n, 10));
    out(std::string(" ") + form + " is not a valid format");
    out("  ===> fill with X");
    errortail00();
}

// The box of caream, on the console itself; numbers in their shortest decimal text.
void caream_box(const char* title, const std::string& third) {
    const std::string stars = " " + std::string(27, '*');
    uwrite(kConsoleOut, stars);
    uwrite(kConsoleOut, std::string(" ") + title);
    uwrite(kConsoleOut, " " + third);
    uwrite(kConsoleOut, " *** => fill with X      ***");
    uwrite(kConsoleOut, stars);
}
}  // namespace

void textlen(int& ifirst, int& ilast, ctext text) {
    ifirst = 1;
    // Both loops stop where the positions meet, so an all-blank text ends with both at its last
    // character, and trimmed then gives one blank, not an empty text.
    ilast = text.n < 0 ? 0 : text.n;
    while (ifirst < ilast && text.at1(ifirst) == ' ') ++ifirst;
    while (ifirst < ilast && text.at1(ilast) == ' ') --ilast;
}

ctext trimmed(ctext text) {
    int i1 = 0, i2 = 0;
    textlen(i1, i2, text);
    return text.span(i1, i2);
}

void integlen(int& nchar, const int& iv) {
    // Widened first, because the negative of the lowest int does not fit an int.
    long long a = iv;
    int n = 1;
    if (a < 0) {
        ++n;
        a = -a;
    }
    while (a >= 10) {
        a /= 10;
        ++n;
    }
    nchar = n;
}

void intg2char(vtext text, int& nchar, const int& nmax, const int& iv) {
    integlen(nchar, iv);
    // With nmax 3, 12345 needs 5 characters, so the text starts "999" and nchar becomes 3.
    if (nchar > nmax) {
        errorhead("intg2char  ", "3.00", "16-12-98  ");
        longer_string_box(" Cannot write integer = " + fi(iv, 20), nmax);
        errortail00();
        fill_nines(text, nmax);
        nchar = nmax < 0 ? 0 : nmax;
        return;
    }
    text.assign(fi(iv, nchar));
}

void carinm2(vtext text, int& nchar, const int& nmax, const int& iv) {
    intg2char(text, nchar, nmax, iv);
}

void real2charf1(vtext text, int& nchar, const int& ndec, const int& nmax, const float& x) {
    if (ndec < 0) {  // no caller passes a negative count of decimals: refuse it as a fill
        fill_nines(text, nmax);
        nchar = nmax < 0 ? 0 : nmax;
        return;
    }
    float p = 1.0f;
    for (int i = 0; i < ndec; ++i) p = p * 10.0f;
    // A margin of one unit in the last decimal, since rounding can add a digit: 9.996 with 2
    // decimals gives xp 10.006, hence two leading digits and width 5, enough for "10.00".
    const float e = 1.0f / p + 1e-7f;
    const float xm = x - e;
    const float xp = x + e;
    int k;
    // Tested first: NaN fails every comparison below and would reach the logarithm, whose result
    // has no int value. After the box the field is still written.
    if (!std::isfinite(x)) {
        k = 4;
        nchar = ndec + 5;
        errorhead(kReal2charf1);
        out(" Cannot get size of real = " + ff(x, 30, 5));
        out(" set n before = " + fi(k, 20));
        out(" set nchar = " + fi(nchar, 20));
        out(" Watch for NaN or +/-Inf in output ?");
        errortail00();
    } else if (xp <= -1.0f) {
        // k counts the digits before the point; the 2 adds sign and point. -12.34 with 2 decimals
        // gives k 2 and width 6.
        k = 1 + trunc_int(log10f_(std::fabs(xm)));
        nchar = k + ndec + 2;
    } else if (x < 0.0f) {
        k = 1;
        nchar = ndec + 3;
    } else if (xm < 1.0f) {
        // Below 1 the logarithm is negative and cannot count digits, so the single leading digit
        // is set directly.
        k = 1;
        nchar = ndec + 2;
    } else {
        k = 1 + trunc_int(log10f_(xp));
        nchar = k + ndec + 1;
    }
    int d = ndec;
    if (nchar > nmax) {
        nchar = nmax;
        // Gives up decimals before leading digits, keeping room for k digits, point and sign:
        // 123.456 with 3 decimals and nmax 6 gets one decimal.
        d = nmax - k - 2;
    }
    if (d < 0) {
        errorhead(kReal2charf1);
        longer_string_box(" Cannot write real = " + ff(x, 30, 5), nmax);
        errortail00();
        fill_nines(text, nmax);
        nchar = nmax < 0 ? 0 : nmax;
        return;
    }
    careafmpn(text, nchar, d, x);
}

void careafmpn(vtext text, const int& m, const int& n, const float& x) {
    if (m < 1 || m > 99 || n >= m || n < 0) {
        invalid_format_box({"careafmpn  ", " 1.2", "16-04-2010"}, "fm.n", m, n);
        text.assign("X");
        return;
    }
    put_field(text, m, [&](char* o) { fld_f(o, m, n, x); });
}

void careaempn(vtext text, const int& m, const int& n, const float& x) {
    // Seven columns are kept for everything but the n digits, so width 12 allows up to 5.
    if (m < 7 || m > 99 || n > m - 7 || n < 0) {
        invalid_format_box({"careaempn  ", " 1.1", "16-04-2010"}, "em.n", m, n);
        text.assign("X");
        return;
    }
    put_field(text, m, [&](char* o) { fld_e(o, m, n, x); });
}

void caream(vtext text, const int& m, const float& x) {
    if (m < 3) {
        caream_box("*** ERROR in caream     ***", "*** m = " + std::to_string(m) + " need m > 2");
        text.assign("X");
        return;
    }
    // Zero has no logarithm, so it takes the fixed form directly.
    if (x == 0.0f) {
        careafmpn(text, m, m - 3, x);
        return;
    }
    // Stays at this value for NaN and infinity, which leads them past both fixed-point branches.
    int p = INT_MIN;
    if (std::isfinite(x)) p = trunc_int(log10f_(std::fabs(x)));
    if (p >= 0) {
        // Digits before the point: 123.4 gives p 2 and k 3, so width 8 leaves 3 decimals.
        // Truncation toward zero also brings values between 0.1 and 1 here, with k 1.
        int k = p + 1;
        if (k <= m - 3) {
            careafmpn(text, m, m - k - 2, x);
        } else if (k == m - 2 || k == m - 1) {
            // Digits and point fill the field or leave one column, so no decimals are written.
            careafmpn(text, m, 0, x);
        } else if (m >= 7) {
            careaempn(text, m, m - 7, x);
        } else {
            caream_box("*** ERROR in carem      ***",
                       "*** m = " + std::to_string(m) + " 1+log10(x) > " + std::to_string(k));
            text.assign("X");
        }
        return;
    }
    // p is truncated toward zero, so -4 reaches down to about 0.00001: 0.00002 has logarithm -4.7
    // and still takes the fixed form.
    if (p >= -4) {
        careafmpn(text, m, m - 3, x);
    } else if (m >= 7) {
        careaempn(text, m, m - 7, x);
    } else {
        caream_box("*** ERROR in carem      ***",
                   "*** m = " + std::to_string(m) + " log10(x) < " + std::to_string(p));
        text.assign("X");
    }
}
