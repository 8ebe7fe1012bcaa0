// Lines, polygons, line width and text size of the window device.
#include <algorithm>

#include "device.h"
#include "plotrec.h"
#include "qzdev.h"
#include "qzrec.h"
#include "runend.h"

namespace {
// The path through n points (device units); one point gives a segment of zero length, none
// (n of 0 or less) an empty path, and no point is read.
void build_path(const float* x, const float* y, int n) {
    qz_context* c = view.qzcontext;
    qz_begin_path(c);
    if (n < 1) return;
    qz_move_to(c, x[0], y[0]);
    if (n == 1) qz_line_to(c, x[0], y[0]);
    for (int i = 1; i < n; ++i) qz_line_to(c, x[i], y[i]);
}
}  // namespace

void endpath() {
    if (view.iqzpath == 0) return;
    if (view.qzcontext) {
        qz_stroke_path(view.qzcontext);
        qz_synchronize(view.qzcontext);
    }
    view.iqzpath = 0;
}

// Strokes the open polyline through n points, device units.
void deline(const float* x, const float* y, const int& n) {
    endrun_if_signalled();  // a long drawing stops between two lines when asked to
    endpath();
    if (!view.qzcontext) return;
    if (plt2blk.colorflag) qzsetcolour(plt2blk.linecolor, true, false);
    build_path(x, y, n);
    qz_stroke_path(view.qzcontext);
    qz_synchronize(view.qzcontext);
}

// Draws the closed polygon through n points, device units: filled and outlined, or outlined.
void depolygon(const float* x, const float* y, const int& n) {
    endrun_if_signalled();
    endpath();
    if (!view.qzcontext) return;
    if (plt2blk.colorflag) {
        qzsetcolour(plt2blk.linecolor, true, false);
        if (plt2blk.fillstyle != 0) qzsetcolour(plt2blk.fillcolor, false, true);
    }
    build_path(x, y, n);
    qz_close_path(view.qzcontext);
    qz_draw_path(view.qzcontext, plt2blk.fillstyle == 0 ? kQzDrawStroke : kQzDrawFillStroke);
    qz_synchronize(view.qzcontext);
}

// Width of the following lines in device units (pixels), at least one pixel.
void intslinewidth(const float& width) {
    endpath();
    if (view.qzcontext) qz_set_line_width(view.qzcontext, std::max(1.0f, width));
}

// Height of the following texts in centimetres, as a font size in pixels.
void intstextsize(const float& height) {
    endpath();
    if (!view.qzcontext) return;
    qz_set_font_size(view.qzcontext,
                     kQzPointsPerCm * height * (plt1blk.cmtodelen / windevsize.pixpercm));
}
