// Integer dialogues: with or without a default, with or without a closed range.
#include "dialogs.h"

#include "dlgcommon.h"

namespace {
// Integer forms: 12 characters on the echo and default lines, bounds in their own widths.
struct int_kind {
    // Read only when the range is printed, so the dialogues that pass no bounds can leave both at
    // 1.
    int wmin = 1, wmax = 1;
    std::string value(int v) const { return fi(v, 12); }
    std::string deflt(int v) const { return fi(v, 12); }
    std::string range(int a, int b) const { return fi(a, wmin) + "," + fi(b, wmax); }
    freeval read(ctext t, int& v) const { return free_int(t, v); }
};

// Each bound gets its own width because fi fills the field with asterisks when a number does not
// fit: 120 needs 3 characters, -5 needs 2.
int_kind ranged(const int& ivmin, const int& ivmax) {
    int_kind k;
    integlen(k.wmin, ivmin);
    integlen(k.wmax, ivmax);
    return k;
}
}  // namespace

void ininteg1(int& iv, ctext question, int& ierr) {
    ierr = 0;
    dlg_number<int>(iv, question, nullptr, nullptr, nullptr, {"ininteg1   ", "1.1 ", "08-03-2000"},
                    int_kind{});
}

void inintegdef(int& iv, ctext question, const int& idef, int& ierr) {
    ierr = 0;
    dlg_number<int>(iv, question, &idef, nullptr, nullptr, {"inintegdef ", "1.3 ", "08-03-2000"},
                    int_kind{});
}

// ivmin must not exceed ivmax, since then no value could pass the range test and the question
// would repeat.
void inintegvin1(int& iv, ctext question, const int& ivmin, const int& ivmax, int& ierr) {
    ierr = 0;
    dlg_number<int>(iv, question, nullptr, &ivmin, &ivmax, {"inintegvin1", "1.1 ", "08-03-2000"},
                    ranged(ivmin, ivmax));
}

// The default goes through the range test too: with bounds 1 and 9 and a default of 0, pressing
// return shows the outside-range box and asks again.
void inintegvindef(int& iv, ctext question, const int& idef, const int& ivmin, const int& ivmax,
                   int& ierr) {
    ierr = 0;
    dlg_number<int>(iv, question, &idef, &ivmin, &ivmax, {"inintegvind", "1.3 ", "08-03-2000"},
                    ranged(ivmin, ivmax));
}
