// Closed and optionally filled polygons of the plot file.
#include "device.h"
#include "plotrec.h"
#include "pswrite.h"

// Polygon through n points (device points): outline in the line colour, filled with the fill
// colour (grey 0.5 in black and white) when fillstyle is not 0.
void depolygon(const float* x, const float* y, const int& n) {
    if (n < 1) return;
    float x1 = x[0], y1 = y[0];
    psmoveto(x1, y1, 1);
    pslineto_c(x + 1, y + 1, n - 1);
    const int f = psparams.ipstype;
    if (f == 3) {
        psput(plt2blk.fillstyle == 0 ? "s" : "b");
        psparams.ipspath = 0;
        return;
    }
    if (f != 1 && f != 2) return;
    if (plt2blk.fillstyle == 0) {
        psput(f == 1 ? "cp" : "closepath");
    } else {
        psput(f == 1 ? "cp gs" : "closepath gsave");
        psline l;
        if (!plt2blk.colorflag) {
            l.f(6, 3, 0.5f).ch(' ').put(f == 1 ? "stg fill gr" : "setgray fill grestore");
        } else {
            l.rgb(plt2blk.fillcolor)
                .put(f == 1 ? "setrgbcolor fill gr" : "setrgbcolor fill grestore");
        }
        l.write();
    }
    psstrokepath();
}
