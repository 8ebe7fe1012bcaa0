// Plot-file line writing of the PostScript device: a line builder and the device's own state.
#pragma once

#include <cstring>
#include <string>

#include "fields.h"
#include "ftext.h"
#include "psnumber.h"
#include "psparams.h"
#include "units.h"

// Device state beyond psparams: the write failure reported, the last close's outcome, and the
// clamp boxes shown since the last console reply.
struct psdevstate_t {
    int failshown;  // 1 once the write failure of the current plot file has been reported
    int closedok;   // 1 when the last plot file closed reached its file completely; psend
    unsigned long clampreply;  // console replies read when the last clamp box closed
    int clampshown;            // clamp boxes shown since then: bit 1 for x, bit 2 for y
};
inline psdevstate_t psdevstate{};

// One plot-file line built in place; long texts are cut at the buffer's end.
struct psline {
    static constexpr int kCap = 1024;
    char b[kCap];
    int n = 0;

    psline& put(const char* s, int len) {
        if (len > kCap - n) len = kCap - n;
        if (len > 0) std::memcpy(b + n, s, size_t(len));
        n += len > 0 ? len : 0;
        return *this;
    }
    psline& put(ctext s) { return put(s.p, s.n); }
    psline& put(const char* s) { return put(s, int(std::strlen(s))); }
    psline& ch(char c) { return put(&c, 1); }
    // A typed text for a comment line: each control character as "?", so the line stays one.
    psline& printable(ctext s) {
        for (int k = 0; k < s.n; ++k) {
            const unsigned char c = (unsigned char)s[k];
            ch(c < 0x20 || c == 0x7f ? '?' : char(c));
        }
        return *this;
    }
    // Coordinate or width: shortest two-decimal text.
    psline& fix2(float x) {
        if (kCap - n >= 10) n += ps_fix2(b + n, x);
        return *this;
    }
    // Fixed-point field of width w with d decimals.
    psline& f(int w, int d, float x) {
        if (kCap - n >= w) n += fld_f(b + n, w, d, x);
        return *this;
    }
    // Integer field of width w, widened when the number needs more.
    psline& i(int w, int v) {
        char t[16];
        int need = fld_i(t, 11, v);
        int k = 0;
        while (k < need && t[k] == ' ') ++k;
        if (need - k > w) w = need - k;
        if (kCap - n >= w) n += fld_i(b + n, w, v);
        return *this;
    }
    // The three components of colour k (percent) as fractions, 6 columns with 3 decimals each.
    psline& rgb(int k);
    // Writes the line on the plot file's unit.
    void write() const { uwrite(psparams.ipsunit, b, size_t(n)); }
};

// Clamps a coordinate beyond +-9.9e7 points, or one that is not finite, to the bound (a NaN to
// the lower one), with a warning box naming the routine; axis is 'x' or 'y'. After a box for an
// axis, further clamps of it are silent until the next console reply.
void psclamp(float& v, char axis, ctext routine);

// Line-to lines through n points (device points) of read-only arrays; clamped values are used
// but not stored back.
void pslineto_c(const float* x, const float* y, int n);

// Fills psparams.fonts with the font table of a flavour (1 macros, 2 "/Name", 3 "Name").
void psfonts_fill(int flavour);

// Writes one fixed line on the plot file's unit.
inline void psput(const char* s) { uwrite(psparams.ipsunit, s, std::strlen(s)); }

// The operator of the current flavour from a table of three, or nullptr outside flavours 1..3.
inline const char* psop(const char* const (&ops)[3]) {
    int f = psparams.ipstype;
    return f >= 1 && f <= 3 ? ops[f - 1] : nullptr;
}
