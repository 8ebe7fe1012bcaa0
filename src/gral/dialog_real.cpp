// Real dialogues: with a default, and with a default inside a closed range.
#include "dialogs.h"

#include <cmath>

#include "dlgcommon.h"

namespace {
// A number layout: fixed-point with d decimals in w characters, or general form (w, d).
struct layout {
    bool general;
    int w, d;
    std::string put(float x) const { return general ? fg(x, w, d) : ff(x, w, d); }
};

struct real_kind {
    layout bounds{true, 12, 6};
    layout deflayout{true, 12, 6};
    std::string value(float x) const { return fg(x, 12, 6); }
    std::string deflt(float x) const { return deflayout.put(x); }
    std::string range(float a, float b) const { return bounds.put(a) + "," + bounds.put(b); }
    freeval read(ctext t, float& x) const { return free_real(t, x); }
};

// Layout of the bounds by the larger magnitude m of the two.
layout range_layout(float m) {
    if (m < 10.0f) return {false, 6, 3};
    if (m < 100.0f) return {false, 7, 3};
    if (m < 1000.0f) return {false, 7, 2};
    if (m < 1e6f) return {false, 9, 1};
    if (m < 1e10f) return {false, 13, 1};
    return {true, 20, 1};
}

// Layout of the default by the largest magnitude of bounds, value and default on entry.
layout default_layout(float m) {
    if (m < 10.0f) return {false, 6, 3};
    if (m < 100.0f) return {false, 7, 3};
    if (m < 1000.0f) return {false, 7, 2};
    return {true, 20, 1};
}

// The larger of two magnitudes; a NaN counts as the largest.
float maxmag(float a, float b) {
    a = std::fabs(a);
    b = std::fabs(b);
    if (std::isnan(a) || std::isnan(b)) return INFINITY;
    return a > b ? a : b;
}
}  // namespace

void inrealdef(float& x, ctext question, const float& xdef, int& ierr) {
    ierr = 0;
    dlg_number<float>(x, question, &xdef, nullptr, nullptr, {"inrealdef  ", "1.2 ", "08-03-2000"},
                      real_kind{});
}

void inrealvindef(float& x, ctext question, const float& xdef, const float& xmin, const float& xmax,
                  int& ierr) {
    ierr = 0;
    real_kind k;
    const float m = maxmag(xmin, xmax);
    k.bounds = range_layout(m);
    k.deflayout = default_layout(maxmag(m, maxmag(x, xdef)));
    dlg_number<float>(x, question, &xdef, &xmin, &xmax, {"inrealvinde", "1.5 ", "15-11-2005"}, k);
}
