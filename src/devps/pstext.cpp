// Texts of the plot file: placement, rotation, font line and the PostScript string.
#include <cmath>
#include <string>

#include "anglerad.h"
#include "device.h"
#include "plotrec.h"
#include "pswrite.h"
#include "textconv.h"

namespace {

// The text as a PostScript string: backslash, "(" and ")" escaped, other bytes as they are.
std::string ps_string(ctext s) {
    std::string r;
    r.reserve(size_t(s.n) + 2);
    r += '(';
    for (int i = 0; i < s.n; ++i) {
        char c = s[i];
        if (c == '\\' || c == '(' || c == ')') r += '\\';
        r += c;
    }
    r += ')';
    return r;
}

// Integer part of the text size in points, truncated, guarded against out-of-range sizes.
int size_points() {
    float s = psparams.pstextsize;
    if (!(s > -2.0e9f && s < 2.0e9f)) return 0;
    return int(s);
}

// The font entry of the current font, up to its last non-blank character.
ctext font_name() {
    int k = psparams.ipsfont;
    if (k < 1 || k > 16) k = 1;
    ctext f = psparams.fonts1(k);
    int n = f.n;
    while (n > 0 && f[n - 1] == ' ') --n;
    return ctext(f.p, n);
}

// v in w columns with d decimals. A value that overflows the field, or that fills it when a
// number comes just before (apart), is written whole after one blank instead, so that it
// neither turns into asterisks nor runs into that number.
void put_field(psline& l, int w, int d, float v, bool apart) {
    char t[48];
    fld_f(t, w, d, v);
    if (t[0] == ' ' || (!apart && t[0] != '*')) {
        l.put(t, w);
        return;
    }
    const int n = fld_f(t, int(sizeof t), d, v);
    int k = 0;
    while (k < n && t[k] == ' ') ++k;
    l.ch(' ').put(t + k, n - k);
}

// The rotation line for angle a in degrees.
void rotation_line(float a) {
    psline l;
    put_field(l, 7, 2, a, false);
    l.put(" rotate").write();
}

// Text of flavours 1 and 2: move, rotation, font, colour, string and shift, rotation back.
void text_ps(float x, float y, ctext s, int row, int col) {
    const int f = psparams.ipstype;
    const float angle = plt2blk.txtangle;
    if (row == 0) {
        psmoveto(x, y, 0);
    } else {
        float d = 0.5f * psparams.pstextsize * float(row);
        float t = rad(angle);
        float xm = x + std::sin(t) * d;
        float ym = y - std::cos(t) * d;
        psmoveto(xm, ym, 0);
    }
    if (angle != 0.0f) rotation_line(angle);
    {
        ftext<10> sz;
        int nc = 0;
        const int nmax = 10, isz = size_points();
        intg2char(sz, nc, nmax, isz);
        psline l;
        l.put(sz.c, nc).ch(' ').put(font_name()).ch(' ');
        l.put(f == 1 ? "sym" : "findfont exch scalefont setfont").write();
    }
    psrgbcolor(3);
    std::string str = ps_string(s);
    if (col <= 1) {
        str += " show";
        uwrite(psparams.ipsunit, str);
    } else {
        uwrite(psparams.ipsunit, str);
        const int div = col == 2 ? -2 : -1;
        psline l;
        if (f == 1)
            l.put("sl ").i(2, div).put(" div 0 G");
        else
            l.put("dup stringwidth pop ").i(2, div).put(" div 0 rmoveto");
        l.write();
        psput("show");
    }
    if (angle != 0.0f) rotation_line(-angle);
}

// Text of flavour 3: one Illustrator text object, the angle carried by its matrix.
void text_ai(float x, float y, ctext s, int col) {
    psstrokepath();
    if (!std::isfinite(x)) psclamp(x, 'x', "detext2    ");  // finite values go as they are
    if (!std::isfinite(y)) psclamp(y, 'y', "detext2    ");
    const int align = col >= 1 && col <= 3 ? col - 1 : 0;
    const float leading = 1.64f * psparams.pstextsize;
    const float t = rad(plt2blk.txtangle);
    const float c = std::cos(t), sn = std::sin(t);
    ftext<10> sz;
    int nc = 0;
    const int nmax = 10, isz = size_points();
    intg2char(sz, nc, nmax, isz);
    psline l;
    l.put("/_").put(font_name()).ch(' ').put(sz.c, nc).ch(' ').fix2(leading).put(" 0");
    l.i(2, align).put(" z [");
    l.f(7, 3, c).f(7, 3, sn).f(7, 3, 0.0f - sn).f(7, 3, c);  // 0 - sn: no negative zero
    put_field(l, 8, 1, x, true);
    put_field(l, 8, 1, y, true);
    l.put("]e").write();
    std::string str = ps_string(s);
    str += "t T";
    uwrite(psparams.ipsunit, str);
}

}  // namespace

void detext2(const float& x, const float& y, ctext text) {
    const int code = plt2blk.just;
    ctext s = code < 0 ? trimmed(text) : text;
    // The alignment setter keeps the code within -11..11; any other magnitude counts as 11.
    const int a = code < -11 || code > 11 ? 11 : (code < 0 ? -code : code);
    const int row = a / 4, col = a % 4;
    const int f = psparams.ipstype;
    if (f == 1 || f == 2)
        text_ps(x, y, s, row, col);
    else if (f == 3)
        text_ai(x, y, s, col);
}

void intstextsize(const float& height) { psparams.pstextsize = height * plt1blk.cmtodelen; }
