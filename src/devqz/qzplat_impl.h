// Inside the platform layer: the window and context objects shared by its two halves.
#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include "qzplat.h"

struct qz_port {
    qz_window* w;
};

struct qz_window {
    qz_port port;
    qz_window* next;         // live windows, for event serving
    qz_rect content;         // requested content rectangle, global pixels
    int width, height;       // content size, pixels
    cairo_surface_t* image;  // the content, top-left origin
    Window xwin;             // 0 when the window is not on a display
    GC gc;                   // for copying the image to the window
    bool shown;
    bool damaged;            // image changed since the last copy to the X window
    int d0x, d0y, d1x, d1y;  // damaged box, image pixels (half-open)
    double last_copy;        // seconds (monotonic) of the last copy
};

// Marks a box of the image (pixels from the top-left, half-open) as changed.
void qz_damage(qz_window* w, double x0, double y0, double x1, double y1);
// Copies the damaged part of the image to the X window: at once when now is true, else only
// when the last copy is at least a frame old.
void qz_present(qz_window* w, bool now);
