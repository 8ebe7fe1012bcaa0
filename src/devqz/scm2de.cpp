// The window device's centimetre-to-pixel scale for the plotting core.
#include "device.h"
#include "plotrec.h"
#include "qzrec.h"
#include "qzsetup.h"

// Sets cm0tode to 0, cmtode and cmtodelen to the pixels per centimetre of the page set-up.
void scm2de() {
    for (auto& off : plt1blk.cm0tode) off[0] = off[1] = 0.0f;
    const qz_rect win{windevsize.iwtop, windevsize.iwleft, windevsize.iwbottom, windevsize.iwright};
    const float s = qzscale(win, windevsize.ipagesetup, windevsize.pixpercm);
    plt1blk.cmtodelen = s;
    plt1blk.cmtode1(1, 1) = s;
    plt1blk.cmtode1(2, 1) = 0.0f;
    plt1blk.cmtode1(1, 2) = 0.0f;
    plt1blk.cmtode1(2, 2) = s;
}
