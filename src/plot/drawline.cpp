// Polylines in chunks through the device buffer, and texts at points in user units or centimetres.
#include "drawline.h"

#include <string>

#include "device.h"
#include "plotout.h"
#include "plotrec.h"
#include "transform.h"

namespace {
const idtriple kBuffer2{"buffer2    ", " 2.3", "16-03-2009"};

// An integer item of a free-format line: two blanks before it, one when negative.
std::string free_int_item(int v) { return (v < 0 ? " " : "  ") + std::to_string(v); }
}  // namespace

void usline(const float* x, const float* y, const int& n) {
    int is = 1;
    const int nb = kNdevbuff;
    do {
        int nout = 0;
        buffer2(pltbuff1.xdevbuff, pltbuff1.ydevbuff, nb, nout, x, y, n, is);
        // Nothing copied (n < 1), or no file or window to draw into.
        if (nout < 1 || !iocom.lplotopen) return;
        us2de(pltbuff1.xdevbuff, pltbuff1.ydevbuff, pltbuff1.xdevbuff, pltbuff1.ydevbuff, nout);
        deline(pltbuff1.xdevbuff, pltbuff1.ydevbuff, nout);
    } while (is < n);
}

void buffer2(float* xb, float* yb, const int& nb, int& nout, const float* x, const float* y,
             const int& nx, int& is) {
    if (nx < is) {
        errorhead(kBuffer2.name, kBuffer2.version, kBuffer2.date);
        say("is = " + free_int_item(is) + "  > nx =" + free_int_item(nx));
        say("attempt to read past array");
        errortail00();
        return;
    }
    int e = is + nb - 1;
    nout = nb;
    if (nx < e) {
        e = nx;
        nout = nx - is + 1;
    }
    for (int i = 1; i <= nout; ++i) {
        xb[i - 1] = x[is + i - 2];
        yb[i - 1] = y[is + i - 2];
    }
    is = e;
}

void ustext2(const float& xu, const float& yu, ctext text) {
    if (!iocom.lplotopen) return;
    float xd = 0.0f, yd = 0.0f;
    const int one = 1;
    us2de(&xd, &yd, &xu, &yu, one);
    detext2(xd, yd, text);
}

void cmtext2(const float& xcm, const float& ycm, ctext text) {
    if (!iocom.lplotopen) return;
    float xd = 0.0f, yd = 0.0f;
    const int one = 1;
    cm2de(&xd, &yd, &xcm, &ycm, one);
    detext2(xd, yd, text);
}
