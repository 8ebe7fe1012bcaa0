// Console lines, bounds rows and colours shared by the window device's entries.
#include "qzdev.h"

#include <algorithm>

#include "fields.h"
#include "iocom.h"
#include "plotrec.h"
#include "qzrec.h"
#include "units.h"

namespace {
// The text right-aligned in w characters (a longer text keeps its first w).
std::string rjust(ctext s, int w) {
    if (s.n >= w) return std::string(s.p, size_t(w));
    return std::string(size_t(w - s.n), ' ') + s.str();
}
}  // namespace

void qzboundsheader(int width) {
    std::string row = "|" + rjust("Domain", width) + "|";
    for (ctext name : {ctext("Top"), ctext("Bottom"), ctext("Left"), ctext("Right")})
        row += rjust(name, 5) + "|";
    say(row);
}

void qzboundsrow(ctext label, int width, const qz_rect& r) {
    std::string row = "|" + rjust(label, width) + "|";
    for (int v : {r.top, r.bottom, r.left, r.right}) row += fi(v, 4) + " |";
    say(row);
}

void qzsetcolour(int k, bool stroke, bool fill) {
    if (!view.qzcontext) return;
    k = std::clamp(k, 0, kNcolmax);
    float r = plt2blk.red[k] / 100.0f, g = plt2blk.green[k] / 100.0f, b = plt2blk.blue[k] / 100.0f;
    if (stroke) qz_set_stroke_rgb(view.qzcontext, r, g, b, 1.0f);
    if (fill) qz_set_fill_rgb(view.qzcontext, r, g, b, 1.0f);
}
