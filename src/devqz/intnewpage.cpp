// A new page in the plot window: its bounds reported, its content cleared to white.
#include <cmath>

#include "device.h"
#include "floattoint.h"
#include "frames.h"
#include "qzdev.h"
#include "qzrec.h"

namespace {
int nearest(float v) {
    float r = std::round(v);
    return r > -kFloatIntMax && r < kFloatIntMax ? int(r) : 0;
}
}  // namespace

// Reports the window's port and page rectangles and paints the page white.
void intnewpage() {
    endpath();
    if (!view.qzcontext) return;
    qz_flush(view.qzcontext);
    const qz_rect port = qz_window_bounds(view.qzwindow, kQzRegionPort);
    const float x = 0.0f, y = 0.0f;
    const float w = float(port.right - port.left), h = float(port.bottom - port.top);

    constexpr int kLabel = 17;
    submenuhead(kQzIntnewpage);
    say_dashes();
    qzboundsheader(kLabel);
    qzboundsrow("Window Port", kLabel, port);
    qzboundsrow("Quartz rectangle", kLabel,
                qz_rect{nearest(y + h), nearest(x), nearest(y), nearest(x + w)});
    say_dashes();
    menutail();

    qz_clear_rect(view.qzcontext, x, y, w, h);
    qz_set_fill_rgb(view.qzcontext, 1.0f, 1.0f, 1.0f, 1.0f);
    qz_fill_rect(view.qzcontext, x, y, w, h);
    qz_flush(view.qzcontext);
}
