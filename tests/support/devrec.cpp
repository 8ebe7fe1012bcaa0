// The recording device: the ten device entries, each appending one line of text to a log.
#include "devrec.h"

#include <cstdio>

#include "device.h"
#include "plotrec.h"

namespace {

std::vector<devcall>& calls() {
    static std::vector<devcall> log;
    return log;
}

// The text up to its last non-blank character.
std::string trimmed(ctext s) {
    int n = s.n;
    while (n > 0 && s.p[n - 1] == ' ') --n;
    return std::string(s.p, size_t(n));
}

std::string num(float v, int decimals) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimals, double(v));
    return b;
}

void record(std::string line) { calls().push_back(devcall{std::move(line), {}, {}}); }

void record_points(const char* entry, const float* x, const float* y, int n) {
    devcall c;
    c.line = std::string(entry) + " n=" + std::to_string(n);
    for (int i = 0; i < n; ++i) {
        c.line += " (" + num(x[i], 2) + "," + num(y[i], 2) + ")";
        c.x.push_back(x[i]);
        c.y.push_back(y[i]);
    }
    calls().push_back(std::move(c));
}

}  // namespace

const std::vector<devcall>& devrec_calls() { return calls(); }

std::string devrec_log() {
    std::string s;
    for (const devcall& c : calls()) s += c.line + "\n";
    return s;
}

std::vector<std::string> devrec_lines() {
    std::vector<std::string> v;
    for (const devcall& c : calls()) v.push_back(c.line);
    return v;
}

std::vector<std::string> devrec_lines(const std::string& name) {
    std::vector<std::string> v;
    for (const devcall& c : calls())
        if (c.line.compare(0, name.size(), name) == 0 &&
            (c.line.size() == name.size() || c.line[name.size()] == ' '))
            v.push_back(c.line);
    return v;
}

void devrec_clear() { calls().clear(); }

void intplinit(vtext name, const int& mode) {
    record("intplinit name=\"" + trimmed(name) + "\" mode=" + std::to_string(mode));
}

void intplend() { record("intplend"); }

void intnewpage() { record("intnewpage"); }

// As the PostScript device: 28.35 device units per centimetre, no offsets.
void scm2de() {
    const float s = 28.35f;
    plt1blk.cmtodelen = s;
    for (int k = 1; k <= kNsub; ++k) {
        plt1blk.cm0tode1(1, k) = 0.0f;
        plt1blk.cm0tode1(2, k) = 0.0f;
    }
    plt1blk.cmtode1(1, 1) = s;
    plt1blk.cmtode1(2, 1) = 0.0f;
    plt1blk.cmtode1(1, 2) = 0.0f;
    plt1blk.cmtode1(2, 2) = s;
    record("scm2de");
}

void deline(const float* x, const float* y, const int& n) { record_points("deline", x, y, n); }

void depolygon(const float* x, const float* y, const int& n) {
    record_points("depolygon", x, y, n);
}

void detext2(const float& x, const float& y, ctext text) {
    devcall c;
    c.line = "detext2 (" + num(x, 2) + "," + num(y, 2) + ") \"" + text.str() + "\"";
    c.x.push_back(x);
    c.y.push_back(y);
    calls().push_back(std::move(c));
}

void intslinewidth(const float& width) { record("intslinewidth w=" + num(width, 3)); }

void intstextsize(const float& height) { record("intstextsize h=" + num(height, 3)); }

// Font setter with the mode protocol, without menus: 2, 3 read back, 4, 5 give font 1; a font
// in 1..16 with a mode in 0..5 is stored in plt2blk.
void stextfont(int& font, const int& inter) {
    if (inter == 2 || inter == 3) font = plt2blk.txtfont;
    if (inter == 4 || inter == 5) font = 1;
    record("stextfont font=" + std::to_string(font) + " inter=" + std::to_string(inter));
    if (inter >= 0 && inter <= 5 && font >= 1 && font <= 16) plt2blk.txtfont = font;
}

void device_reset() { devrec_clear(); }
