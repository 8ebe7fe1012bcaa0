// Platform layer, window half: display connection, main screen, windows, exposure and waiting.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <string>
#include <vector>

#include "qzplat_impl.h"
#include "units.h"

namespace {

Display* g_dpy = nullptr;   // the display connection, opened at first need
bool g_dpy_failed = false;  // no display could be opened: tried again by the next window
bool g_dpy_lost = false;    // the connection broke: not used again, replaced for the next window
bool g_dpy_retry = false;   // the last window is gone: a failed display is tried again
bool g_connecting = false;  // inside XOpenDisplay: a broken connection jumps to g_connect_broken
std::jmp_buf g_connect_broken;
bool g_have_screen_override = false;
qz_rect g_screen_override{};
qz_window* g_windows = nullptr;

constexpr qz_rect kNoDisplayScreen{0, 0, 900, 1440};
constexpr double kFrameSeconds = 1.0 / 60.0;

double now_seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Holds SIGPIPE back while the X connection is used, so that a server gone away cannot end the
// run through a write on its socket; a SIGPIPE raised meanwhile is discarded. The disposition
// stays the program's own, so a closed standard output behaves as without a window.
class pipe_guard {
public:
    pipe_guard() {
        sigset_t s = pipe_set();
        active_ = pthread_sigmask(SIG_BLOCK, &s, &old_) == 0 && !sigismember(&old_, SIGPIPE);
    }
    ~pipe_guard() {
        if (!active_) return;  // held back already by an outer guard
        const int saved = errno;
        sigset_t pending, s = pipe_set();
        const timespec zero{0, 0};
        if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE))
            while (sigtimedwait(&s, nullptr, &zero) < 0 && errno == EINTR) {
            }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
        errno = saved;
    }
    pipe_guard(const pipe_guard&) = delete;
    pipe_guard& operator=(const pipe_guard&) = delete;

private:
    static sigset_t pipe_set() {
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, SIGPIPE);
        return s;
    }
    sigset_t old_;
    bool active_ = false;
};

// Protocol errors (a window gone, a bad request) are not fatal to the plot.
int on_x_error(Display*, XErrorEvent*) { return 0; }
// A connection broken while XOpenDisplay still talks to the server would leave the program
// through the exit handler of a display not yet returned: the opening fails instead.
int on_io_error(Display*) {
    if (g_connecting) std::longjmp(g_connect_broken, 1);
    return 0;
}
// A broken connection: forget the display instead of leaving the program.
void on_io_exit(Display*, void*) { g_dpy_lost = true; }

// The lowest free descriptor, which the next socket takes (-1 when there is none).
int next_descriptor() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) close(fd);
    return fd;
}

// Connects to the display; nullptr when none answers. Meanwhile a signal cuts the socket that
// the connection is about to take, so that a server that never gives its first answer cannot
// hold the run, and from then on the connection's. A connection broken while XOpenDisplay still
// talks to the server is abandoned (its memory is not given back). Nothing here has a
// destructor that the jump would skip.
Display* connect_display() {
    ucut_on_signal(next_descriptor());
    Display* d = nullptr;
    if (!usignalled()) {  // else the run ends: no display is needed
        if (setjmp(g_connect_broken) == 0) {
            g_connecting = true;
            d = XOpenDisplay(nullptr);
        }
        g_connecting = false;
    }
    ucut_on_signal(d ? ConnectionNumber(d) : -1);
    return d;
}

// Closes the connection (a lost one only frees its memory) and forgets how the last try went.
void forget_display() {
    pipe_guard guard;
    ucut_on_signal(-1);
    if (g_dpy) XCloseDisplay(g_dpy);
    g_dpy = nullptr;
    g_dpy_failed = false;
    g_dpy_lost = false;
}

// At the end of the program, once no window is left: the connection cut without a word to the
// server, so that a server that does not answer cannot hold the program (closing a live
// connection waits for the server's reply), then its memory and the caches of Cairo and
// fontconfig given back.
void release_at_exit() {
    if (g_windows) return;
    if (g_dpy && !g_dpy_lost) shutdown(ConnectionNumber(g_dpy), SHUT_RDWR);
    forget_display();
    cairo_debug_reset_static_data();
    FcFini();
}

void release_later() {
    static bool registered = false;
    if (!registered) std::atexit(release_at_exit);
    registered = true;
}

// The display while it is open and not lost, never opened here.
Display* open_display() { return g_dpy && !g_dpy_lost ? g_dpy : nullptr; }

// After a lost connection every window goes on off-screen. When a signal cut it, the run ends
// with the signal's line alone.
bool connection_lost() {
    if (!g_dpy_lost) return false;
    for (qz_window* w = g_windows; w; w = w->next) {
        if (w->xwin && !usignalled())
            unotice("the connection to the display is lost; the plot window cannot be shown");
        w->xwin = 0;  // the window died with the connection; its GC is freed at disposal
    }
    return true;
}

// Copies a box of the image (pixels from the top-left, half-open) to the X window.
void copy_box(qz_window* w, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, w->width), y1 = std::min(y1, w->height);
    if (!w->xwin || x1 <= x0 || y1 <= y0) return;
    cairo_surface_flush(w->image);
    unsigned char* data = cairo_image_surface_get_data(w->image);
    const int stride = cairo_image_surface_get_stride(w->image);
    Visual* vis = DefaultVisual(g_dpy, DefaultScreen(g_dpy));
    const int depth = DefaultDepth(g_dpy, DefaultScreen(g_dpy));
    XImage* im = XCreateImage(g_dpy, vis, unsigned(depth), ZPixmap, 0, nullptr, unsigned(w->width),
                              unsigned(w->height), 32, 0);
    if (!im) return;
    // The image's pixels are 32-bit 0xXXRRGGBB words in the host's byte order (Xlib reorders
    // them for the server): used as they are on a matching visual.
    const unsigned one = 1;
    im->byte_order = *reinterpret_cast<const unsigned char*>(&one) == 1 ? LSBFirst : MSBFirst;
    const bool direct = im->bits_per_pixel == 32 && im->red_mask == 0xff0000 &&
                        im->green_mask == 0xff00 && im->blue_mask == 0xff;
    std::vector<char> converted;
    if (direct && im->bytes_per_line == stride) {
        im->data = reinterpret_cast<char*>(data);
    } else {
        converted.assign(size_t(im->bytes_per_line) * size_t(w->height), 0);
        im->data = converted.data();
        for (int y = y0; y < y1; ++y) {
            const unsigned* row = reinterpret_cast<const unsigned*>(data + stride * y);
            for (int x = x0; x < x1; ++x) {
                unsigned p = row[x];
                auto scale = [](unsigned v, unsigned long mask) {
                    if (!mask) return 0ul;
                    int shift = 0;
                    while (!((mask >> shift) & 1)) ++shift;
                    unsigned long top = mask >> shift;
                    return ((v * top + 127) / 255) << shift;
                };
                XPutPixel(im, x, y,
                          scale((p >> 16) & 0xff, im->red_mask) |
                              scale((p >> 8) & 0xff, im->green_mask) |
                              scale(p & 0xff, im->blue_mask));
            }
        }
    }
    XPutImage(g_dpy, w->xwin, w->gc, im, x0, y0, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0));
    im->data = nullptr;  // not Xlib's to free
    XDestroyImage(im);
}

qz_window* window_of(Window xw) {
    for (qz_window* w = g_windows; w; w = w->next)
        if (w->xwin == xw) return w;
    return nullptr;
}

// Handles the queued events of the display: exposures repaint from the image.
void serve_events() {
    Display* d = open_display();
    if (!d || connection_lost()) return;
    pipe_guard guard;
    while (XPending(d) > 0 && !connection_lost()) {
        XEvent ev;
        XNextEvent(d, &ev);
        qz_window* w = window_of(ev.xany.window);
        if (!w) continue;
        if (ev.type == Expose) {
            const XExposeEvent& e = ev.xexpose;
            copy_box(w, e.x, e.y, e.x + e.width, e.y + e.height);
        } else if (ev.type == MapNotify) {
            w->shown = true;
        } else if (ev.type == DestroyNotify && ev.xdestroywindow.window == w->xwin) {
            w->xwin = 0;  // destroyed from outside: the plot goes on off-screen
        }
        // Closing requests and the rest: nothing to do.
    }
    if (!connection_lost()) XFlush(d);
}

// The display of the windows, opened at the first call; nullptr when there is none (or the
// connection was lost). With no window open, a connection found lost (looked at here without
// waiting on the server) is dropped and the display tried again at once; a display that could
// not be opened is tried again, once, at the first call after the last window is gone.
Display* display() {
    release_later();
    if (!g_windows) {
        serve_events();
        if (g_dpy_lost || (g_dpy_failed && g_dpy_retry)) forget_display();
    }
    g_dpy_retry = false;
    if (g_dpy_lost || g_dpy_failed) return nullptr;
    if (g_dpy) return g_dpy;
    pipe_guard guard;
    XSetErrorHandler(on_x_error);  // before the opening: Xlib's own leave the program
    XSetIOErrorHandler(on_io_error);
    g_dpy = connect_display();
    if (!g_dpy) {
        g_dpy_failed = true;
        return nullptr;
    }
    XSetIOErrorExitHandler(g_dpy, on_io_exit, nullptr);
    return g_dpy;
}

// Global position of a window's content, from its top-left pixel.
void content_origin(qz_window* w, int& x, int& y) {
    Window child;
    if (!XTranslateCoordinates(g_dpy, w->xwin, DefaultRootWindow(g_dpy), 0, 0, &x, &y, &child)) {
        x = w->content.left;
        y = w->content.top;
    }
}

// The frame the window manager put around the content: left, right, top, bottom widths.
void frame_extents(qz_window* w, long ext[4]) {
    ext[0] = ext[1] = ext[2] = ext[3] = 0;
    Atom prop = XInternAtom(g_dpy, "_NET_FRAME_EXTENTS", True);
    if (prop == None) return;
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(g_dpy, w->xwin, prop, 0, 4, False, XA_CARDINAL, &type, &format, &n,
                           &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && n == 4) {
            const long* v = reinterpret_cast<const long*>(data);
            for (int i = 0; i < 4; ++i) ext[i] = v[i];
        }
        XFree(data);
    }
}

}  // namespace

void qz_damage(qz_window* w, double x0, double y0, double x1, double y1) {
    int a = int(std::max(0.0, std::min(x0, double(w->width))));
    int b = int(std::max(0.0, std::min(y0, double(w->height))));
    int c = int(std::max(0.0, std::min(x1 + 1.0, double(w->width))));
    int e = int(std::max(0.0, std::min(y1 + 1.0, double(w->height))));
    if (c <= a || e <= b) return;
    if (!w->damaged) {
        w->d0x = a, w->d0y = b, w->d1x = c, w->d1y = e;
        w->damaged = true;
        return;
    }
    w->d0x = std::min(w->d0x, a);
    w->d0y = std::min(w->d0y, b);
    w->d1x = std::max(w->d1x, c);
    w->d1y = std::max(w->d1y, e);
}

void qz_present(qz_window* w, bool now) {
    if (!w->damaged || !w->xwin) return;
    if (connection_lost()) return;
    double t = now_seconds();
    if (!now && t - w->last_copy < kFrameSeconds) return;
    pipe_guard guard;
    copy_box(w, w->d0x, w->d0y, w->d1x, w->d1y);
    w->damaged = false;
    w->last_copy = t;
    serve_events();
    if (now && !connection_lost()) XSync(g_dpy, False);  // on screen before we go on
}

qz_rect qz_screen_bounds() {
    if (g_have_screen_override) return g_screen_override;
    Display* d = display();
    if (!d) return kNoDisplayScreen;
    Screen* s = DefaultScreenOfDisplay(d);
    return qz_rect{0, 0, HeightOfScreen(s), WidthOfScreen(s)};
}

void qz_set_screen_bounds(const qz_rect* r) {
    g_have_screen_override = r != nullptr;
    if (r) g_screen_override = *r;
}

qz_window* qz_window_create(const qz_rect& content) {
    Display* d = display();  // before the window counts, so that a new plot tries again
    qz_window* w = new qz_window{};
    w->port.w = w;
    w->content = content;
    w->width = std::max(1, content.right - content.left);
    w->height = std::max(1, content.bottom - content.top);
    w->image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w->width, w->height);
    cairo_t* cr = cairo_create(w->image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    w->next = g_windows;
    g_windows = w;

    if (!d) {
        if (!usignalled())  // else the run ends with the signal's line
            unotice(
                "no display can be opened; the plot window cannot be shown "
                "(the plot is drawn off-screen)");
        return w;
    }
    pipe_guard guard;
    int scr = DefaultScreen(d);
    XSetWindowAttributes attr{};
    attr.background_pixel = WhitePixel(d, scr);
    attr.event_mask = ExposureMask | StructureNotifyMask;
    w->xwin = XCreateWindow(d, RootWindow(d, scr), content.left, content.top, unsigned(w->width),
                            unsigned(w->height), 0, CopyFromParent, InputOutput, CopyFromParent,
                            CWBackPixel | CWEventMask, &attr);
    // The place is the program's own choice, not the window manager's: the content itself (not
    // the frame) at the requested place.
    XSizeHints hints{};
    hints.flags = USPosition | USSize | PMinSize | PMaxSize | PWinGravity;
    hints.win_gravity = StaticGravity;
    hints.x = content.left;
    hints.y = content.top;
    hints.width = hints.min_width = hints.max_width = w->width;
    hints.height = hints.min_height = hints.max_height = w->height;
    XSetWMNormalHints(d, w->xwin, &hints);
    // The window manager's close button asks, and the request is ignored: the program alone
    // closes the window.
    Atom wm_delete = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w->xwin, &wm_delete, 1);
    w->gc = XCreateGC(d, w->xwin, 0, nullptr);
    XFlush(d);
    connection_lost();
    return w;
}

void qz_window_set_title(qz_window* w, ctext title) {
    if (!w->xwin || connection_lost()) return;
    pipe_guard guard;
    std::string t = title.str();
    for (char& c : t)
        if ((unsigned char)c < 0x20 || (unsigned char)c > 0x7e) c = '?';
    XStoreName(g_dpy, w->xwin, t.c_str());
    Atom net_name = XInternAtom(g_dpy, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(g_dpy, "UTF8_STRING", False);
    XChangeProperty(g_dpy, w->xwin, net_name, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(t.data()), int(t.size()));
    XFlush(g_dpy);
}

void qz_window_show(qz_window* w) {
    if (!w->xwin || connection_lost()) return;
    pipe_guard guard;
    XMapRaised(g_dpy, w->xwin);
    XFlush(g_dpy);
    // Wait (briefly) until the window is on screen, so that its bounds are the real ones.
    double until = now_seconds() + 2.0;
    while (!w->shown && now_seconds() < until && !connection_lost()) {
        serve_events();
        if (w->shown) break;
        pollfd p{ConnectionNumber(g_dpy), POLLIN, 0};
        poll(&p, 1, 50);
    }
    serve_events();
}

qz_port* qz_window_port(qz_window* w) { return &w->port; }

bool qz_window_on_display(const qz_window* w) { return w && w->xwin != 0 && !g_dpy_lost; }

qz_rect qz_window_bounds(qz_window* w, int region) {
    pipe_guard guard;
    if (w->xwin) serve_events();  // may find the window destroyed or the connection lost
    if (!w->xwin || connection_lost()) {
        qz_rect r = w->content;
        if (region == kQzRegionTitleBar) r.bottom = r.top;
        return r;
    }
    int x, y;
    content_origin(w, x, y);
    // The live size: the window may have been resized from outside.
    XWindowAttributes a;
    int width = w->width, height = w->height;
    if (XGetWindowAttributes(g_dpy, w->xwin, &a)) width = a.width, height = a.height;
    qz_rect c{y, x, y + height, x + width};
    if (region == kQzRegionContent || region == kQzRegionPort) return c;
    long ext[4];
    frame_extents(w, ext);
    qz_rect whole{c.top - int(ext[2]), c.left - int(ext[0]), c.bottom + int(ext[3]),
                  c.right + int(ext[1])};
    if (region == kQzRegionWhole) return whole;
    return qz_rect{whole.top, whole.left, c.top, whole.right};  // the title bar above the content
}

unsigned qz_window_pixel(const qz_window* w, int x, int y) {
    if (x < 0 || y < 0 || x >= w->width || y >= w->height) return 0;
    cairo_surface_flush(w->image);
    const unsigned char* data = cairo_image_surface_get_data(w->image);
    int stride = cairo_image_surface_get_stride(w->image);
    const unsigned* row = reinterpret_cast<const unsigned*>(data + stride * y);
    return row[x] & 0xffffffu;
}

void qz_window_dispose(qz_window* w) {
    if (!w) return;
    pipe_guard guard;
    for (qz_window** p = &g_windows; *p; p = &(*p)->next)
        if (*p == w) {
            *p = w->next;
            break;
        }
    if (w->xwin && !connection_lost()) {
        XDestroyWindow(g_dpy, w->xwin);
        // Sent now when the connection takes it without waiting (a server that does not read
        // must not hold the run's end), else with the next request.
        pollfd p{ConnectionNumber(g_dpy), POLLOUT, 0};
        if (poll(&p, 1, 0) > 0 && (p.revents & POLLOUT)) XFlush(g_dpy);
    }
    if (w->gc) XFreeGC(g_dpy, w->gc);
    cairo_surface_destroy(w->image);
    delete w;
    if (!g_windows) g_dpy_retry = true;
}

unsigned long qz_window_xid(const qz_window* w) { return w ? w->xwin : 0; }

void qz_close_display() {
    if (!g_windows) forget_display();
}

void qz_wait_input(int fd) {
    for (;;) {
        for (qz_window* w = g_windows; w; w = w->next) qz_present(w, true);
        serve_events();
        if (usignalled()) return;  // the console read ends the run
        Display* d = g_windows ? open_display() : nullptr;
        bool with_x = d && !connection_lost();
        pollfd p[2] = {{fd, POLLIN, 0}, {with_x ? ConnectionNumber(d) : -1, POLLIN, 0}};
        int k = poll(p, 2, kConsoleWaitSliceMs);
        if (k <= 0) return;        // a signal, or a slice of waiting: the console read looks again
        if (p[0].revents) return;  // readable, at its end, or broken: the read will tell
    }
}
