// Upright text of the window device, placed by the alignment code with its measured width.
#include <cmath>

#include "device.h"
#include "plotrec.h"
#include "qzdev.h"
#include "qzrec.h"
#include "textconv.h"

void qztextoffset(int a, float w, float h, float& dx, float& dy) {
    dx = 0.0f;
    dy = 0.0f;
    if (a == 2 || a == 6 || a == 10) dx = w * 0.5f;
    if (a == 3 || a == 7 || a == 11) dx = w;
    if (a >= 5 && a <= 11) dy = a <= 8 ? h * 0.5f : h;
}

// Draws the text at the anchor (x, y) in device units, by the alignment code just.
void detext2(const float& x, const float& y, ctext text) {
    endpath();
    qz_context* c = view.qzcontext;
    if (!c) return;
    if (plt2blk.colorflag) qzsetcolour(plt2blk.txtcolor, true, true);
    ctext s = plt2blk.just < 0 ? trimmed(text) : text;
    if (s.n >= 200) s = ctext(s.p, 199);
    const int a = plt2blk.just < 0 ? (plt2blk.just < -11 ? 12 : -plt2blk.just) : plt2blk.just;
    float w = 0.0f;
    if (a == 2 || a == 3 || a == 6 || a == 7 || a == 10 || a == 11) {
        qz_set_text_mode(c, kQzTextInvisible);
        qz_set_text_position(c, 0.0f, 0.0f);
        const qz_point p0 = qz_get_text_position(c);
        qz_show_text(c, s.p, s.n);
        const qz_point p1 = qz_get_text_position(c);
        const float ex = p1.x - p0.x, ey = p1.y - p0.y;
        w = std::sqrt(ex * ex + ey * ey);
    }
    float dx, dy;
    qztextoffset(a, w, plt1blk.cmtodelen * plt2blk.txtheight, dx, dy);
    qz_set_text_mode(c, kQzTextFill);
    qz_show_text_at(c, x - dx, y - dy, s.p, s.n);
    qz_synchronize(c);
}
