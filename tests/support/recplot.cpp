// A plot on the recording device, its polylines in user units, and the stereonet start-up.
#include "recplot.h"

#include "anglerad.h"
#include "axsymbols.h"
#include "circles.h"
#include "colortable.h"
#include "console_run.h"
#include "devrec.h"
#include "iocom.h"
#include "plotlife.h"
#include "plotrec.h"
#include "projection.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "subplot.h"
#include "transform.h"

// Prepares stereonet state and an open plot, then turns recorded device calls back into polylines.
// The set-up routines run under run_console with empty input and leave their results in global
// records, from which the later steps read.
void stereo_fresh() {
    iocom_standard();
    stereo_reset();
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
    // Clearing last keeps calls made while opening the plot out of recorded_polylines.
    devrec_clear();
}

std::vector<polyline> recorded_polylines() {
    std::vector<polyline> v;
    // Dividing by the scale gives centimetres, which equal user units in the subplot set up above.
    // With a scale of 20, a device x of 50 becomes 2.5.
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
