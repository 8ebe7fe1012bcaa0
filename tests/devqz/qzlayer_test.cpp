// The platform layer on a private X server: window placement, drawing, repainting, text, no display.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "console_run.h"
#include "expect_lines.h"
#include "qzplat.h"
#include "xvfb.h"

namespace {

// Lets the layer serve what is queued for it, as while the console waits for a line.
void serve() {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    qz_wait_input(fds[0]);
    close(fds[0]);
    close(fds[1]);
}

// Strokes a black line of width w from (x0, y0) to (x1, y1), context units, and flushes.
void stroke(qz_context* c, float w, float x0, float y0, float x1, float y1) {
    qz_set_line_width(c, w);
    qz_begin_path(c);
    qz_move_to(c, x0, y0);
    qz_line_to(c, x1, y1);
    qz_stroke_path(c);
    qz_flush(c);
}

class QzLayer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(xvfb_start("1440x900x24")); }
    static void TearDownTestSuite() {
        qz_close_display();
        xvfb_stop();
    }
    void SetUp() override {
        other = XOpenDisplay(xvfb_display().c_str());
        ASSERT_NE(other, nullptr);
    }
    void TearDown() override {
        if (other) XCloseDisplay(other);
    }
    // The window's pixel at (x, y) from its top-left, as the X server holds it.
    unsigned xpixel(qz_window* w, int x, int y) {
        XSync(other, False);
        XImage* im = XGetImage(other, Window(qz_window_xid(w)), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!im) return 0xdeadbeef;
        unsigned v = unsigned(XGetPixel(im, 0, 0)) & 0xffffffu;
        XDestroyImage(im);
        return v;
    }
    // Serves the layer until the server shows colour at (x, y) of the window, for at most 2 s: the
    // server's expose events reach the layer's connection some time after the request.
    bool served_until(qz_window* w, int x, int y, unsigned colour) {
        for (int i = 0; i < 200; ++i) {
            serve();
            if (xpixel(w, x, y) == colour) return true;
            usleep(10000);
        }
        return false;
    }
    Display* other = nullptr;
};

TEST_F(QzLayer, ScreenIsTheServersAndInjectable) {
    qz_rect s = qz_screen_bounds();
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.left, 0);
    EXPECT_EQ(s.bottom, 900);
    EXPECT_EQ(s.right, 1440);
    qz_rect fake{10, 20, 610, 820};
    qz_set_screen_bounds(&fake);
    EXPECT_EQ(qz_screen_bounds().right, 820);
    qz_set_screen_bounds(nullptr);
    EXPECT_EQ(qz_screen_bounds().right, 1440);
}

TEST_F(QzLayer, WindowTakesItsContentRectangleAndTitle) {
    qz_window* w = qz_window_create(qz_rect{44, 866, 856, 1440});
    qz_window_set_title(w, "QZ Fit A4P");
    qz_window_show(w);
    ASSERT_TRUE(qz_window_on_display(w));
    for (int region : {kQzRegionContent, kQzRegionPort, kQzRegionWhole}) {
        qz_rect r = qz_window_bounds(w, region);
        EXPECT_EQ(r.top, 44) << region;
        EXPECT_EQ(r.left, 866) << region;
        EXPECT_EQ(r.bottom, 856) << region;
        EXPECT_EQ(r.right, 1440) << region;
    }
    qz_rect bar = qz_window_bounds(w, kQzRegionTitleBar);  // no window manager: an empty bar
    EXPECT_EQ(bar.bottom - bar.top, 0);
    char* name = nullptr;
    ASSERT_TRUE(XFetchName(other, Window(qz_window_xid(w)), &name));
    EXPECT_STREQ(name, "QZ Fit A4P");
    XFree(name);
    qz_window_dispose(w);
}

TEST_F(QzLayer, DrawingReachesTheWindowWithOriginBottomLeft) {
    qz_window* w = qz_window_create(qz_rect{100, 100, 300, 400});
    qz_window_show(w);
    qz_context* c = qz_context_begin(qz_window_port(w));
    qz_set_antialias(c, false);
    qz_set_stroke_rgb(c, 1, 0, 0, 1);
    stroke(c, 3, 10, 20, 200, 20);  // 20 up from the bottom: row 180 from the top
    EXPECT_EQ(qz_window_pixel(w, 100, 180), 0xff0000u);
    EXPECT_EQ(xpixel(w, 100, 180), 0xff0000u);
    EXPECT_EQ(xpixel(w, 100, 20), 0xffffffu);   // nothing drawn there
    EXPECT_EQ(xpixel(w, 250, 180), 0xffffffu);  // beyond the line's end

    // Filled polygon with a grey fill and the stroke colour on its outline.
    qz_set_fill_rgb(c, 0.8f, 0.8f, 0.8f, 1);
    qz_set_stroke_rgb(c, 0, 0, 1, 1);
    qz_begin_path(c);
    qz_move_to(c, 220, 100);
    qz_line_to(c, 280, 100);
    qz_line_to(c, 280, 160);
    qz_line_to(c, 220, 160);
    qz_close_path(c);
    qz_draw_path(c, kQzDrawFillStroke);
    qz_synchronize(c);
    qz_flush(c);
    EXPECT_EQ(xpixel(w, 250, 70), 0xccccccu);
    EXPECT_EQ(xpixel(w, 220, 70), 0x0000ffu);
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
}

// Coordinates that are not finite never reach Cairo: an infinity is a far point on its side, a
// NaN a far point below or left, and the context goes on drawing.
TEST_F(QzLayer, NonFiniteCoordinatesAreFarPoints) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    qz_window* w = qz_window_create(qz_rect{100, 100, 300, 400});
    qz_context* c = qz_context_begin(qz_window_port(w));
    qz_set_antialias(c, false);
    stroke(c, 3, 150, 20, inf, 20);    // to the right edge and beyond: row 180 from the top
    stroke(c, 3, 100, 150, 100, nan);  // straight down from row 50
    stroke(c, 3, -inf, 120, 50, 120);  // from the left edge: row 80
    EXPECT_EQ(qz_window_pixel(w, 299, 180), 0x000000u);
    EXPECT_EQ(qz_window_pixel(w, 100, 150), 0x000000u);
    EXPECT_EQ(qz_window_pixel(w, 100, 40), 0xffffffu);  // above its start
    EXPECT_EQ(qz_window_pixel(w, 0, 80), 0x000000u);
    qz_set_text_position(c, nan, inf);
    qz_show_text_at(c, nan, 10, "x", 1);
    const qz_point p = qz_get_text_position(c);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    stroke(c, 3, 10, 100, 40, 100);  // the context still draws
    EXPECT_EQ(qz_window_pixel(w, 25, 100), 0x000000u);
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
}

// Far finite coordinates are bounded as well: a line wholly beyond the window leaves it white,
// and a line to a point far beyond its edge runs straight to that edge.
TEST_F(QzLayer, FarFiniteCoordinatesAreBounded) {
    qz_window* w = qz_window_create(qz_rect{100, 100, 300, 400});
    qz_context* c = qz_context_begin(qz_window_port(w));
    qz_set_antialias(c, false);
    stroke(c, 3, 1.0e7f, 50, 2.0e7f, 150);
    int dark = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) dark += qz_window_pixel(w, x, y) != 0xffffffu;
    EXPECT_EQ(dark, 0);
    stroke(c, 3, 20, 60, 1.0e8f, 60);  // row 140 from the top
    for (int x = 30; x < 300; x += 30) EXPECT_EQ(qz_window_pixel(w, x, 140), 0x000000u) << x;
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
}

// The bounds are the live window's: after a resize from outside they show its new size.
TEST_F(QzLayer, BoundsFollowAResizeFromOutside) {
    qz_window* w = qz_window_create(qz_rect{100, 100, 300, 400});
    qz_window_show(w);
    ASSERT_TRUE(qz_window_on_display(w));
    XResizeWindow(other, Window(qz_window_xid(w)), 250, 120);
    XSync(other, False);
    const qz_rect r = qz_window_bounds(w, kQzRegionContent);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.bottom, 220);
    EXPECT_EQ(r.right, 350);
    qz_window_dispose(w);
}

TEST_F(QzLayer, CoveredOrCollapsedWindowIsRepainted) {
    qz_window* w = qz_window_create(qz_rect{50, 50, 250, 250});
    qz_window_show(w);
    qz_context* c = qz_context_begin(qz_window_port(w));
    stroke(c, 5, 0, 100, 200, 100);
    ASSERT_EQ(xpixel(w, 30, 100), 0x000000u);

    // The server loses the content (cleared, as when covered), then asks for a repaint.
    XClearArea(other, Window(qz_window_xid(w)), 0, 0, 0, 0, True);
    ASSERT_EQ(xpixel(w, 30, 100), 0xffffffu);
    EXPECT_TRUE(served_until(w, 30, 100, 0x000000u));

    // Collapsed and shown again.
    XUnmapWindow(other, Window(qz_window_xid(w)));
    XSync(other, False);
    XMapWindow(other, Window(qz_window_xid(w)));
    XSync(other, False);
    EXPECT_TRUE(served_until(w, 30, 100, 0x000000u));
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
}

TEST_F(QzLayer, TextAdvancesByItsWidthAndInvisibleTextMarksNothing) {
    qz_window* w = qz_window_create(qz_rect{0, 0, 200, 400});
    qz_context* c = qz_context_begin(qz_window_port(w));
    qz_select_font(c, "Geneva", 20);
    EXPECT_FLOAT_EQ(qz_context_font_size(c), 20.0f);
    qz_set_text_mode(c, kQzTextInvisible);
    qz_set_text_position(c, 0, 0);
    qz_show_text(c, "WWWW", 4);
    qz_point p = qz_get_text_position(c);
    EXPECT_GT(p.x, 40.0f);
    EXPECT_EQ(p.y, 0.0f);
    qz_set_text_position(c, 0, 0);
    qz_show_text(c, "WW", 2);
    EXPECT_NEAR(qz_get_text_position(c).x * 2, p.x, 0.01f);
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 400; x += 2) ASSERT_EQ(qz_window_pixel(w, x, y), 0xffffffu);

    qz_set_text_mode(c, kQzTextFill);
    qz_show_text_at(c, 10, 100, "Hello", 5);
    int ink = 0, above = 0;
    for (int y = 60; y < 130; ++y)
        for (int x = 0; x < 400; ++x)
            if (qz_window_pixel(w, x, y) != 0xffffffu) (y < 100 ? above : ink)++;
    EXPECT_GT(above, 20);  // glyphs stand on the baseline at 100 up, row 100 from the top
    EXPECT_LT(ink, above);
    // MacRoman bytes and zero bytes show without fault.
    qz_show_text_at(c, 10, 40, "\x80\xa5\xdb\0z", 5);
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
}

// SIGPIPE is neither ignored nor left held back: a closed standard output ends the run as in
// the program without a window.
TEST_F(QzLayer, SigpipeIsLeftToTheProgram) {
    qz_window* w = qz_window_create(qz_rect{10, 10, 110, 110});
    qz_window_show(w);
    qz_context* c = qz_context_begin(qz_window_port(w));
    stroke(c, 2, 0, 50, 100, 50);
    serve();
    qz_window_bounds(w, kQzRegionWhole);
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
    struct sigaction sa;
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &sa), 0);
    EXPECT_EQ(sa.sa_handler, SIG_DFL);
    sigset_t mask;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &mask), 0);
    EXPECT_FALSE(sigismember(&mask, SIGPIPE));
}

// A new server of the test's own, and a window shown on it with its context begun; the server is
// stopped at the end (let go on first, were it frozen) and the connection closed.
class QzLayerOwnServer : public ::testing::Test {
protected:
    void SetUp() override {
        qz_close_display();
        ASSERT_TRUE(xvfb_start("640x480x24"));
        err = run_console("", [&] {
                  w = qz_window_create(qz_rect{44, 100, 436, 400});
                  qz_window_show(w);
                  c = qz_context_begin(qz_window_port(w));
              }).err;
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(qz_window_on_display(w));
    }
    void TearDown() override {
        xvfb_stop();
        qz_close_display();
    }
    qz_window* w = nullptr;
    qz_context* c = nullptr;
    std::string err;  // the layer's standard error while the window was made
};
class QzLayerLostServer : public QzLayerOwnServer {};
class QzLayerFrozenServer : public QzLayerOwnServer {};

// The X server goes away with a window open: one line on standard error, and the window goes on
// off-screen until it is disposed of.
TEST_F(QzLayerLostServer, WindowGoesOnOffScreen) {
    stroke(c, 3, 0, 20, 300, 20);
    ASSERT_TRUE(qz_window_on_display(w));
    EXPECT_EQ(err, "");
    xvfb_stop();
    transcript t = run_console("", [&] {
        for (int i = 0; i < 50; ++i) stroke(c, 3, 0, float(30 + i), 300, float(30 + i));
        serve();
        qz_rect r = qz_window_bounds(w, kQzRegionContent);
        EXPECT_EQ(r.left, 100);
        EXPECT_EQ(r.bottom, 436);
    });
    EXPECT_FALSE(qz_window_on_display(w));
    EXPECT_EQ(std::count(t.err.begin(), t.err.end(), '\n'), 1) << t.err;
    EXPECT_NE(t.err.find("connection to the display is lost"), std::string::npos) << t.err;
    EXPECT_EQ(qz_window_pixel(w, 150, 392 - 40), 0x000000u);  // still drawn into its image
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
}

// A window killed from outside (its client's connection cut by the server) or a server gone:
// the window goes on off-screen, and the next window tries the display again.
TEST_F(QzLayerLostServer, NextWindowTriesTheDisplayAgain) {
    Display* other = XOpenDisplay(xvfb_display().c_str());
    ASSERT_NE(other, nullptr);
    XKillClient(other, Window(qz_window_xid(w)));
    XSync(other, False);
    XCloseDisplay(other);
    transcript t = run_console("", [&] {
        for (int i = 0; i < 50 && qz_window_on_display(w); ++i) {
            stroke(c, 3, 0, float(30 + i), 300, float(30 + i));
            serve();
        }
        qz_context_end(qz_window_port(w), c);
        qz_window_dispose(w);
    });
    EXPECT_NE(t.err.find("connection to the display is lost"), std::string::npos) << t.err;

    t = run_console("", [&] { w = qz_window_create(qz_rect{44, 100, 436, 400}); });
    EXPECT_EQ(t.err, "");
    EXPECT_TRUE(qz_window_on_display(w));  // a new connection to the same server
    qz_window_show(w);
    EXPECT_EQ(qz_window_bounds(w, kQzRegionContent).right, 400);
    qz_window_dispose(w);

    // The server goes away and another comes while no window is open: the next window finds
    // the old connection lost, drops it and is shown on the display now named, without a word.
    xvfb_stop();
    ASSERT_TRUE(xvfb_start("640x480x24"));
    t = run_console("", [&] {
        w = qz_window_create(qz_rect{44, 100, 436, 400});
        qz_window_show(w);
        serve();
    });
    EXPECT_EQ(t.err, "");
    EXPECT_TRUE(qz_window_on_display(w));
    Display* fresh = XOpenDisplay(xvfb_display().c_str());
    ASSERT_NE(fresh, nullptr);
    XWindowAttributes a;
    EXPECT_NE(XGetWindowAttributes(fresh, Window(qz_window_xid(w)), &a), 0);  // on the new server
    XCloseDisplay(fresh);
    qz_window_dispose(w);
    // Gone with none to come (the display number may already serve another test's server): the
    // next window drops the lost connection, tries the display at once, and none answers.
    xvfb_stop();
    const char* display = getenv("DISPLAY");
    const std::string keep = display ? display : "";
    unsetenv("DISPLAY");
    t = run_console("", [&] { w = qz_window_create(qz_rect{44, 100, 436, 400}); });
    if (!keep.empty()) setenv("DISPLAY", keep.c_str(), 1);
    EXPECT_FALSE(qz_window_on_display(w));
    EXPECT_EQ(t.err, expect::notice(expect::kNoDisplay));
    qz_window_dispose(w);
}

// Lets the frozen server go on after the given seconds unless dismissed first, so that a call
// waiting on it returns late instead of never.
class thaw_after {
public:
    explicit thaw_after(double seconds)
        : thread_([this, seconds] {
              std::unique_lock<std::mutex> lock(m_);
              if (!cv_.wait_for(lock, std::chrono::duration<double>(seconds),
                                [this] { return done_; }))
                  xvfb_signal(SIGCONT);
          }) {}
    ~thaw_after() {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    thaw_after(const thaw_after&) = delete;
    thaw_after& operator=(const thaw_after&) = delete;

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

// A server that does not answer (frozen): ending a context with drawing not yet shown and
// disposing of its window wait on nothing, and the window's end reaches the server once it
// goes on.
TEST_F(QzLayerFrozenServer, DisposalWaitsOnNothing) {
    const Window xid = Window(qz_window_xid(w));
    stroke(c, 3, 0, 20, 300, 20);
    qz_begin_path(c);
    qz_move_to(c, 0, 60);
    qz_line_to(c, 300, 60);
    qz_stroke_path(c);  // drawn into the image, not yet shown
    xvfb_signal(SIGSTOP);
    const auto start = std::chrono::steady_clock::now();
    {
        thaw_after thaw(5.0);
        qz_context_end(qz_window_port(w), c);
        qz_window_dispose(w);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), 1.0);
    xvfb_signal(SIGCONT);
    Display* other = XOpenDisplay(xvfb_display().c_str());
    ASSERT_NE(other, nullptr);
    XWindowAttributes a;
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i, usleep(20000))
        gone = !XGetWindowAttributes(other, xid, &a);
    EXPECT_TRUE(gone);
    XCloseDisplay(other);
}

TEST(QzLayerNoDisplay, ReportsOnceAndDrawsOffScreen) {
    qz_close_display();
    const char* saved = getenv("DISPLAY");
    std::string keep = saved ? saved : "";
    unsetenv("DISPLAY");
    qz_window* w = nullptr;
    transcript t = run_console("", [&] { w = qz_window_create(qz_rect{44, 866, 856, 1440}); });
    ASSERT_NE(w, nullptr);
    EXPECT_NE(t.err.find("the plot window cannot be shown"), std::string::npos);
    EXPECT_EQ(t.err.find('\n'), t.err.size() - 1);  // one line
    EXPECT_EQ(qz_screen_bounds().right, 1440);
    qz_window_set_title(w, "x");
    qz_window_show(w);
    EXPECT_FALSE(qz_window_on_display(w));
    qz_rect r = qz_window_bounds(w, kQzRegionContent);
    EXPECT_EQ(r.left, 866);
    EXPECT_EQ(r.bottom, 856);
    qz_context* c = qz_context_begin(qz_window_port(w));
    stroke(c, 4, 0, 10, 100, 10);
    EXPECT_EQ(qz_window_pixel(w, 50, 812 - 10), 0x000000u);
    serve();  // returns at once: nothing to serve
    qz_context_end(qz_window_port(w), c);
    qz_window_dispose(w);
    if (!keep.empty()) setenv("DISPLAY", keep.c_str(), 1);
}

}  // namespace
