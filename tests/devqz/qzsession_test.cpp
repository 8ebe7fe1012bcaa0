// A whole session of tavernolisk_qz on a private X server: the window's content on screen.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "expect_lines.h"
#include "qzprogram.h"
#include "xvfb.h"

namespace {

// The screen as the X server shows it.
struct screenshot {
    XImage* im = nullptr;
    explicit screenshot(Display* d) {
        XSync(d, False);
        im = XGetImage(d, DefaultRootWindow(d), 0, 0, 1440, 900, AllPlanes, ZPixmap);
    }
    ~screenshot() {
        if (im) XDestroyImage(im);
    }
    unsigned at(int x, int y) const {
        if (x < 0 || y < 0 || x >= 1440 || y >= 900) return 0x123456;
        return unsigned(XGetPixel(im, x, y)) & 0xffffffu;
    }
    bool ink(int x, int y) const { return at(x, y) != 0xffffffu; }
};

// Page set-up 1 on a 1440 by 900 screen: the window's content is 574 by 812 from (866, 44),
// 812 / 29.7 pixels per cm; the net's centre lies at (10.5, 12.0) cm with a radius of 8 cm.
const float kScale = 812.0f / 29.7f;
const float kCx = 866.0f + 10.5f * kScale;
const float kCy = 44.0f + 812.0f - 12.0f * kScale;
const float kR = 8.0f * kScale;

// Screen pixel of the point (u, v) in radii from the centre (v up).
int sx(float u) { return int(std::lround(kCx + u * kR)); }
int sy(float v) { return int(std::lround(kCy - v * kR)); }

// Ink on the primitive circle, at every 5 degrees, within 2 pixels of its radius.
int circle_hits(const screenshot& s) {
    int hits = 0;
    for (int deg = 0; deg < 360; deg += 5) {
        const float a = float(deg) * 3.14159265f / 180.0f;
        bool hit = false;
        for (float dr = -2.0f; dr <= 2.0f && !hit; dr += 0.5f)
            hit = s.ink(int(std::lround(kCx + (kR + dr) * std::cos(a))),
                        int(std::lround(kCy - (kR + dr) * std::sin(a))));
        hits += hit;
    }
    return hits;
}

// Ink in the ring between 1.25 and 1.3 radii, where nothing is drawn.
int ring_ink(const screenshot& s) {
    int n = 0;
    for (int deg = 0; deg < 360; ++deg) {
        const float a = float(deg) * 3.14159265f / 180.0f;
        for (float r = 1.25f; r <= 1.3f; r += 0.01f)
            n += s.ink(sx(r * std::cos(a)), sy(r * std::sin(a)));
    }
    return n;
}

int disc_ink(const screenshot& s) {
    int n = 0;
    for (int y = sy(1.0f); y <= sy(-1.0f); y += 2)
        for (int x = sx(-1.0f); x <= sx(1.0f); x += 2) n += s.ink(x, y);
    return n;
}

// True once a screenshot satisfies seen, tried for at most 5 seconds: the program's image reaches
// the server on its own connection, some time after the console prompt.
template <class Pred>
bool shows(Display* d, Pred seen) {
    for (int i = 0; i < 100; ++i) {
        {
            screenshot s(d);
            if (seen(s)) return true;
        }
        usleep(50000);
    }
    return false;
}

TEST(QzSession, WindowShowsFramePlaneAndNetAndSurvivesExposure) {
    ASSERT_TRUE(xvfb_start("1440x900x24"));
    std::remove("wendo1_ini_u.txt");
    Display* d = XOpenDisplay(xvfb_display().c_str());
    ASSERT_NE(d, nullptr);
    qzprogram p;
    ASSERT_TRUE(p.start(TAV_QZ_PROGRAM));

    // Banner, open the plot (default settings and window name), one plane.
    p.say("\n10\n\n\n200\n");
    ASSERT_TRUE(p.await("your choice", 3)) << p.console;
    EXPECT_NE(p.console.find(" | Requested Window content|  44 | 856 | 866 |1440 |"),
              std::string::npos);
    Window w = find_window(d, "QZ Fit A4P");
    ASSERT_NE(w, 0u);
    EXPECT_TRUE(shows(d, [](const screenshot& s) { return circle_hits(s) >= 70; }));
    {
        screenshot s(d);
        EXPECT_GE(circle_hits(s), 70) << "primitive circle at 8 cm";
        EXPECT_EQ(ring_ink(s), 0) << "white around the net";
        EXPECT_FALSE(s.ink(866 + 5, 44 + 806));  // bottom-left corner of the page
        // The plane striking 90 and dipping 45 crosses the south radius at sqrt(2) sin(22.5).
        bool plane = false;
        for (int dy = -2; dy <= 2; ++dy) plane = plane || s.ink(sx(0.0f) + 0, sy(-0.5412f) + dy);
        EXPECT_TRUE(plane);
        EXPECT_FALSE(s.ink(sx(0.3f), sy(0.4f)));  // no great circle there yet
    }

    // The window loses its content and is repainted while the console waits.
    XClearArea(d, w, 0, 0, 0, 0, True);
    XSync(d, False);
    EXPECT_TRUE(shows(d, [](const screenshot& s) { return circle_hits(s) >= 70; }))
        << "repainted after exposure";

    // The full standard net fills the disc with circles.
    int before;
    {
        screenshot s(d);
        before = disc_ink(s);
    }
    p.say("600\n");
    ASSERT_TRUE(p.await("your choice", 4)) << p.console;
    EXPECT_TRUE(shows(d, [&](const screenshot& s) { return disc_ink(s) > 4 * before; }));
    {
        screenshot s(d);
        EXPECT_EQ(ring_ink(s), 0);
        EXPECT_GE(circle_hits(s), 70);
    }

    // Fast quit: the window stays until Return, then goes.
    p.say("9999\n");
    ASSERT_TRUE(p.await(expect::kQzClosePrompt, 1)) << p.console;
    EXPECT_NE(find_window(d, "QZ Fit A4P"), 0u);
    p.say("\n");
    EXPECT_EQ(p.finish(), 0);
    EXPECT_NE(p.console.find(expect::L(expect::kQzClosed)), std::string::npos);
    EXPECT_EQ(p.errors, "");
    // The program leaves without waiting on the server: the window goes soon after.
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i, usleep(20000)) {
        XSync(d, False);
        gone = find_window(d, "QZ Fit A4P") == 0;
    }
    EXPECT_TRUE(gone);
    XCloseDisplay(d);
    xvfb_stop();
}

}  // namespace
