// Page set-ups of the window device: their texts, the window rectangle, the scale, the settings file.
#include "qzsetup.h"

#include <algorithm>
#include <string>

#include "floattoint.h"
#include "units.h"

namespace {

constexpr int kSettingsUnit = 51;

struct setup_texts {
    const char* label;
    const char* menu;
    const char* winname;
};

const setup_texts kSetups[5] = {
    {"Fit Portrait A4 + Full screen", "Fit  Portrait  A4 + Full screen...0",
     "QZ Fit A4P + Full width"},
    {"Fit Portrait A4", "Fit  Portrait  A4 ................1", "QZ Fit A4P"},
    {"Fit Landscape A4", "Fit  Landscape A4.................2", "QZ Fit A4L"},
    {"100% Portrait A4", "100% Portrait  A4.................3", "QZ 100% A4P"},
    {"100% Landscape A4", "100% Landscape A4.................4", "QZ 100% A4L"},
};
constexpr const char* kUnexpected = "ERROR: Unexpected set up";
// The sides of an A4 page, cm.
constexpr float kA4LongCm = 29.7f;
constexpr float kA4ShortCm = 21.0f;

ctext text_of(const char* s) { return ctext(s, int(std::char_traits<char>::length(s))); }

// trunc(k × v) in single precision, guarded against values no int holds.
int trunc_product(float k, float v) {
    float p = k * v;
    if (!(p > -kFloatIntMax && p < kFloatIntMax)) return 0;
    return int(p);
}

// One digit column of the first record: a blank (or a missing column) reads as 0.
bool digit_at(const std::string& rec, size_t col, int& v) {
    // Columns count from 1, so col must be at least 1; a record cut short after its first digit
    // still reads, with the second as 0.
    if (col > rec.size()) {
        v = 0;
        return true;
    }
    char c = rec[col - 1];
    if (c == ' ') {
        v = 0;
        return true;
    }
    if (c < '0' || c > '9') return false;
    v = c - '0';
    return true;
}

}  // namespace

ctext qzsetuplabel(int setup) {
    return text_of(setup >= 0 && setup <= 4 ? kSetups[setup].label : kUnexpected);
}

ctext qzsetupwinname(int setup) {
    return text_of(setup >= 0 && setup <= 4 ? kSetups[setup].winname : kUnexpected);
}

ctext qzsetupmenuline(int setup) {
    return text_of(setup >= 0 && setup <= 4 ? kSetups[setup].menu : "");
}

qz_rect qzwinrect(const qz_rect& screen, int setup, float pixpercm) {
    qz_rect r{screen.top + 44, screen.left, screen.bottom - 44, screen.right};
    int h = r.bottom - r.top;
    int w = r.right - r.left;
    switch (setup) {
        case 1: r.left = std::max(r.left, r.right - trunc_product(0.70707f, float(h))); break;
        case 2:
            if (r.top + trunc_product(0.70707f, float(w)) > r.bottom)
                r.left = std::max(r.left, r.right - trunc_product(1.4143f, float(h)));
            break;
        case 3:
            r.left = std::max(r.left, r.right - trunc_product(kA4ShortCm, pixpercm));
            r.top = std::max(r.top, r.bottom - trunc_product(kA4LongCm, pixpercm));
            break;
        case 4:
            r.left = std::max(r.left, r.right - trunc_product(kA4LongCm, pixpercm));
            r.top = std::max(r.top, r.bottom - trunc_product(kA4ShortCm, pixpercm));
            break;
        default: break;
    }
    return r;
}

float qzscale(const qz_rect& win, int setup, float pixpercm) {
    switch (setup) {
        case 0:
        case 1: return float(win.bottom - win.top) / kA4LongCm;
        case 2: return float(win.right - win.left) / kA4LongCm;
        case 3:
        case 4: return pixpercm;
        default: return 1.0f;
    }
}

bool qzreadsettings(int& setup, int& alias) {
    if (!ufopen(kSettingsUnit, kQzSettingsFile, uway::read)) return false;
    std::string rec;
    ustat st = uread(kSettingsUnit, rec);
    uclose(kSettingsUnit);
    // Both digits go to locals first, so a bad second one leaves the caller's values alone. Any
    // digit 0..9 passes, so setup can come back above 4.
    int s, a;
    if (st != ustat::ok || !digit_at(rec, 2, s) || !digit_at(rec, 4, a)) return false;
    setup = s;
    alias = a;
    return true;
}

bool qzwritesettings(int setup, int alias) {
    // `replace` writes beside the file and renames on close: a failed write keeps the old one.
    if (!ufopen(kSettingsUnit, kQzSettingsFile, uway::replace)) return false;
    // The digits sit in columns 2 and 4, where qzreadsettings looks: setup 1 and alias 0 give " 1
    // 0". A value that is not a single digit is stored as 0.
    const char rec[4] = {' ', char('0' + (setup >= 0 && setup <= 9 ? setup : 0)), ' ',
                         char('0' + (alias >= 0 && alias <= 9 ? alias : 0))};
    uwrite(kSettingsUnit, rec, 4);
    uwrite(kSettingsUnit, " ");
    return ucommit(kSettingsUnit);
}
