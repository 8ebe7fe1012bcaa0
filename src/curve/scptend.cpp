// End of a running-point set-up: increment or number of points, loop checks and info texts.
#include <climits>

#include "boxes.h"
#include "curveall.h"
#include "curvelines.h"
#include "fields.h"
#include "floattoint.h"
#include "runpoint.h"
#include "textconv.h"

namespace {

const idtriple kScptend{"scptend    ", "1.00", "03-11-97  "};

enum class outcome { done, retry };

// Types 0 and 1: the increment from the number of points.
outcome increment_from_np(int type) {
    ptblock.rnp = float(ptblock.np);
    ptblock.rnseg = ptblock.rnp - 1.0f;
    if (ptblock.np > 1) {
        ptblock.ptd = (ptblock.ptf - ptblock.pti) / ptblock.rnseg;
        return outcome::done;
    }
    if (ptblock.np == 1) {
        ptblock.ptd = 0.0f;
        return outcome::done;
    }
    errorhead(kScptend);
    say("Calculation type = " + fi(type, 6));
    say("Computing increment from np = " + fi(ptblock.np, 6));
    say("==> NEED TO SET np > 0");
    errortail00();
    return outcome::retry;
}

// Number of points of a consistent loop: trunc(span / increment + 0.002) + 1. A quotient that
// no 32-bit integer holds (or a NaN) gives the count that the integer conversion of the
// hardware gives, -2^31 + 1, which scptnp treats as below one point.
int count_from_increment() {
    float q = (ptblock.ptf - ptblock.pti) / ptblock.ptd + 0.002f;
    if (!(q <= kFloatIntMax && q >= -kFloatIntMax)) return INT_MIN + 1;
    return int(q) + 1;
}

// Types 2 and 3: the number of points from the increment, then the remainder test.
outcome np_from_increment(int type, int inter) {
    float pti = ptblock.pti, ptf = ptblock.ptf, ptd = ptblock.ptd;
    bool consistent = (ptf >= pti && ptd > 0.0f) || (pti > ptf && ptd < 0.0f);
    if (!consistent) {
        errorhead(kScptend);
        say("Calculation type = " + fi(type, 6));
        say("Computing np from td with:");
        say("  pti = " + f83(pti));
        say("  ptf = " + f83(ptf));
        say("  ptd = " + f83(ptd));
        say("==> INCONSISTENT LOOP");
        say("==> NEED TO CORRECT IT");
        errortail00();
        return outcome::retry;
    }
    int count = count_from_increment();
    int m = inter % 2 == 0 ? 0 : 1;
    scptnp(count, m);

    ptblock.rnp = float(ptblock.np);
    ptblock.rnseg = ptblock.rnp - 1.0f;
    float r = ((ptf - pti) - ptd * float(ptblock.np - 1)) / ptd;
    if (!(r > 0.00005f)) return outcome::done;

    bool large = r > 0.001f;
    if (large) {
        warninghead(kScptend);
        say("Calculation type = " + fi(type, 6));
        say("np computed from td with:");
        say(" mp  = " + fi(mp, 6));
        say(" np  = " + fi(ptblock.np, 6));
        say(" pti = " + f83(pti));
        say(" ptf = " + f83(ptf));
        say(" ptd = " + f83(ptd));
        say(" remainder/ptd = " + f83(r));
        say("==> large remainder");
    }
    if (type == 2) {
        ptblock.ptd = ptblock.np == 1 ? 0.0f : (ptf - pti) / ptblock.rnseg;
        if (large) {
            say("RECOMPUTED VALUE:");
            say(" ptd = " + f83(ptblock.ptd));
            warningtail00();
        }
    } else if (large) {
        say("==> final point is not reached");
        warningtail00();
    }
    return outcome::done;
}

// Unknown type: warning, then type 1.
void reset_type(int& type) {
    warninghead(kScptend);
    say("Calculation type = " + fi(type, 6));
    say("==> Unknown");
    say("==> RESETTING TYPE TO USE NP");
    type = 1;
    say("Calculation type = " + fi(type, 6));
    warningtail00();
}

// ptinfo and ptlabel from the stored values and name.
void build_texts() {
    ftext<9> ti, tf, td;
    caream(ti, 9, ptblock.pti);
    caream(tf, 9, ptblock.ptf);
    caream(td, 9, ptblock.ptd);
    std::string info = " init = " + ti.str() + " final = " + tf.str() + " inc = " + td.str();
    ptblock.ptinfo = info;
    ptblock.ptlabel = trimmed(ptblock.ptname).str() + ptblock.ptinfo.str();
}

}  // namespace

void scptend(const int& pcalctype, const int& inter) {
    bool texts = pcalctype < 100;
    int type = texts ? pcalctype : pcalctype - 100;
    const int overview = 0;
    if (inter % 2 == 0) scall(overview);

    for (;;) {
        outcome o;
        if (type == 0 || type == 1) {
            o = increment_from_np(type);
        } else if (type == 2 || type == 3) {
            o = np_from_increment(type, inter);
        } else {
            reset_type(type);
            continue;
        }
        if (o == outcome::done) break;
        scall(overview);
    }
    if (texts) build_texts();
}
