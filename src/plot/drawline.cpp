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

// The bounds of the next chunk of at most nb of nx points from index is (1-based): nout points,
// is left at the last of them. False, with the error box, when is lies past nx.
bool next_chunk(int nb, int& nout, int nx, int& is) {
    if (nx < is) {
        errorhead(kBuffer2.name, kBuffer2.version, kBuffer2.date);
        say("is = " + free_int_item(is) + "  > nx =" + free_int_item(nx));
        say("attempt to read past array");
        errortail00();
        return false;
    }
    int e = is + nb - 1;
    nout = nb;
    if (nx < e) {
        e = nx;
        nout = nx - is + 1;
    }
    is = e;
    return true;
}

}  // namespace

// Each chunk goes from the points straight through the transform into the device buffer,
// without a copy of the user units there first.
void usline(const float* x, const float* y, const int& n) {
    int is = 1;
    const int nb = kNdevbuff;
    do {
        const int first = is;
        int nout = 0;
        if (!next_chunk(nb, nout, n, is)) return;
        if (!iocom.lplotopen) return;  // no file or window to draw into
        us2de(pltbuff1.xdevbuff, pltbuff1.ydevbuff, x + first - 1, y + first - 1, nout);
        deline(pltbuff1.xdevbuff, pltbuff1.ydevbuff, nout);
    } while (is < n);
}

void buffer2(float* xb, float* yb, const int& nb, int& nout, const float* x, const float* y,
             const int& nx, int& is) {
    const int first = is;
    if (!next_chunk(nb, nout, nx, is)) return;
    for (int i = 1; i <= nout; ++i) {
        xb[i - 1] = x[first + i - 2];
        yb[i - 1] = y[first + i - 2];
    }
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
