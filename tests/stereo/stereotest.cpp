// Helpers of the stereonet tests: expected console lines, a recorded plot, device points in cm.
#include "stereotest.h"

#include "anglerad.h"
#include "axsymbols.h"
#include "circles.h"
#include "colortable.h"
#include "devrec.h"
#include "iocom.h"
#include "plotlife.h"
#include "plotrec.h"
#include "projection.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "subplot.h"
#include "transform.h"

std::string L(const std::string& text) { return " " + text + "\n"; }

std::string head(const std::string& name11) {
    return L(std::string(43, '@')) + L("@ subroutine " + name11) + L("@" + std::string(42, '='));
}

std::string tail() { return L(std::string(43, '@')); }

std::string error_head(const std::string& name11) {
    const std::string stars(43, '*');
    const std::string side = "***" + std::string(37, ' ') + "***";
    std::string name = "       subroutine " + name11;
    name.resize(35, ' ');
    const std::string error = std::string(15, ' ') + "ERROR" + std::string(15, ' ');
    return L(stars) + L(stars) + L(side) + L("*** " + name + " ***") + L(side) +
           L("*** " + error + " ***") + L(side) + L(stars) + L(stars);
}

std::string error_tail() { return L("===> HIT RETURN TO CONTINUE") + L(std::string(43, '*')); }

std::string warning_head(const std::string& name11) {
    const std::string slashes(43, '/');
    std::string name = "       subroutine " + name11;
    name.resize(35, ' ');
    const std::string warning = std::string(14, ' ') + "WARNING" + std::string(14, ' ');
    return L(slashes) + L("/// " + name + " ///") + L("/// " + warning + " ///") + L(slashes);
}

std::string warning_tail() { return L("===> HIT RETURN TO CONTINUE") + L(std::string(43, '/')); }

void stereo_fresh() {
    iocom_standard();
    sprojtype = {};
    schmidtparams = {};
    wulfparams = {};
    dspgcbk = {};
    axf = {};
    dspaxbk = {};
    stefram2 = {};
    ptblock = {};
    run_console("", [] {
        trigoset();
        int n = 4;
        sspro(n, 5);
        int np = 0;
        sdspgc(np, 5);
        int s = 0, a = 0;
        sdspaxsymb(s, a, 5);
        srepstereo0(5);
    });
}

void open_recorded_plot() {
    iocom.lplotopen = 0;
    run_console("", [] {
        scolortable(5);
        ftext<20> name("test.ps");
        plinit(name, 2);
        int one = 1;
        ssubplot(one, 1);
        float x0 = 0.0f, y0 = 0.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    });
    devrec_clear();
}

std::vector<polyline> recorded_polylines() {
    std::vector<polyline> v;
    const float s = plt1blk.cmtodelen;
    for (const devcall& c : devrec_calls()) {
        if (c.line.compare(0, 7, "deline ") != 0) continue;
        polyline p;
        for (size_t i = 0; i < c.x.size(); ++i) {
            p.x.push_back(c.x[i] / s);
            p.y.push_back(c.y[i] / s);
        }
        v.push_back(p);
    }
    return v;
}
