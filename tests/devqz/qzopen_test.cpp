// Opening, paging and closing the plot window: settings dialogue, file, bounds, title, scale.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "console_run.h"
#include "device.h"
#include "dialogs.h"
#include "expect_lines.h"
#include "iocom.h"
#include "plotrec.h"
#include "qzrec.h"
#include "qzsetup.h"
#include "qztest.h"
#include "xvfb.h"

namespace {

// Runs the plot window's life through its console dialogue: scripted answers go into intplinit,
// intnewpage and intplend, and the captured text, the settings file, the title held by the X
// server, the window's pixels and the globals view, windevsize and plt1blk are compared with what
// is expected. The string helpers rebuild the expected text, and the QzOpen fixture gives its
// tests one private server, reset state and a 1440 by 900 screen. Order matters: intplinit opens
// the window, scm2de and core_defaults then prepare scale and attributes for drawing, and intplend
// closes it. One last test runs without a display.
const std::string d43(43, '-');
const std::string d51(51, '-');
// 49 dashes between two bars make 51 characters, the width of d51 and of a bounds row whose label
// column is 25.
const std::string sep = "|" + std::string(49, '-') + "|";

// The device's dialogues answered: yes/no with default Yes, integers from 0, the window name.
using expect::L;
// Only "n" is echoed as No; an empty answer accepts the default and so is echoed as Yes.
std::string yes_no(const std::string& question, const std::string& answer) {
    return expect::yesno(question, "Yes", answer == "n" ? "No " : "Yes");
}
// The answer must be a number, since std::stoi throws on an empty string; an accepted default has
// to be passed as its digits.
std::string in_range(const std::string& question, int dflt, int hi, const std::string& answer) {
    return expect::int_vin_def(question, dflt, 0, hi, std::stoi(answer));
}
// An empty answer stands for accepting dflt. The 25 is the length of the name field, and a longer
// name is cut to it.
std::string window_name(const std::string& dflt, const std::string& answer) {
    return expect::text_def("plot window name", dflt, answer, 25);
}
// Right-justifies s in w columns; a string already that long keeps its first w characters, so the
// column never grows.
std::string right(const std::string& s, size_t w) {
    return s.size() >= w ? s.substr(0, w) : std::string(w - s.size(), ' ') + s;
}
// The cells run top, bottom, left, right, while qz_rect is initialised as top, left, bottom,
// right: {44, 866, 856, 1440} prints as 44, 856, 866, 1440. Four cells of 6 characters, the label
// and two bars give 51 columns for w = 25 and 43 for w = 17, matching the d51 and d43 rules around
// the tables.
std::string bounds_row(const std::string& label, size_t w, const qz_rect& r) {
    char cells[64];
    // Even four 11-character integers need only 52 characters and the terminator, so 64 is enough.
    std::snprintf(cells, sizeof cells, "%4d |%4d |%4d |%4d |", r.top, r.bottom, r.left, r.right);
    return L("|" + right(label, w) + "|" + cells);
}
// The headings are cut to 5 characters to fit the cells of bounds_row, hence "Botto".
std::string bounds_head(size_t w) {
    return L("|" + right("Domain", w) + "|  Top|Botto| Left|Right|");
}

// The whole opening dialogue: settings shown, the answer and update, the file line, the name,
// the bounds report with the rectangles the window reports, the context line.
std::string opening(const std::string& label, const std::string& aliasing,
                    const std::string& dialogue, bool written, const std::string& name,
                    const qz_rect& requested) {
    std::string e = expect::frame_head("intplinit  ") + L("             Default Settings:") +
                    L(d43) + L("Page setup = " + label) + L(aliasing) + L(d43) + dialogue;
    if (written) e += L(d43) + L(expect::kQzSettingsWritten) + L(d43);
    e += L(d43) + L(expect::kQzOpening) + name + L(d51) +
         L("|" + right("Bounds in pixels:", 49) + "|") + L(sep) + bounds_head(25) + L(sep) +
         bounds_row("Full screen", 25, {0, 0, 900, 1440}) + L(sep) +
         bounds_row("Requested Window content", 25, requested);
    const struct {
        const char* label;
        int region;
    } obtained[] = {{"Obtained Window content", 33},
                    {"Obtained Window Port", 40},
                    {"Obtained Full Window", 32},
                    {"Obtained Window Title Bar", 0}};
    for (const auto& o : obtained)
        e += L(sep) + bounds_row(o.label, 25, qz_window_bounds(view.qzwindow, o.region));
    return e + L(d51) + L("Obtained Window Content: Collapsed => 0 ?") +
           L("Obtained Window Port   : Collapsed => not 0 ?") + L(d43) + L("Starting QZ context") +
           expect::frame_tail();
}

// The server is shared by the whole suite, while the directory, settings file and plotting state
// are renewed for each test.
class QzOpen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(xvfb_start("1440x900x24"));
        qz_close_display();  // a display found missing by an earlier test is tried again
    }
    // The window and the connection are let go while the server still runs; stopping it first
    // would leave the layer with a lost connection.
    static void TearDownTestSuite() {
        qz_reset();
        qz_close_display();
        xvfb_stop();
    }
    // Starts each test with no settings file, so the defaults apply unless the test writes its
    // own. The screen is set after qz_reset, as in the loop of SettingsFileCases, and fixes the
    // 1440 by 900 on which the expected rectangles depend.
    void SetUp() override {
        here = std::make_unique<scratch_dir>();
        qz_reset();
        iocom_standard();
        std::remove(kQzSettingsFile);
        const qz_rect mac{0, 0, 900, 1440};
        qz_set_screen_bounds(&mac);
    }
    void TearDown() override {
        qz_reset();
        here.reset();
    }
    std::unique_ptr<scratch_dir> here;
    // Runs intplinit with the given answers (mode 2 unless told).
    transcript open(const std::string& input, int mode = 2) {
        return run_console(input, [&] {
            ftext<50> name = "taver_nolisk.ps";
            intplinit(name, mode);
        });
    }
    // Asks the server over a connection of its own, so the title must really have reached the
    // server and not just the layer. Needs an open window; gives "(none)" when no display or no
    // name is found.
    static std::string title() {
        Display* d = XOpenDisplay(xvfb_display().c_str());
        char* name = nullptr;
        std::string t = "(none)";
        if (d && XFetchName(d, Window(qz_window_xid(view.qzwindow)), &name) && name) {
            t = name;
            XFree(name);
        }
        if (d) XCloseDisplay(d);
        return t;
    }
};

TEST_F(QzOpen, NoSettingsFileDefaultsAndFullReport) {
    transcript t = open("\n\n");
    ASSERT_FALSE(t.ended) << t.out;
    EXPECT_TRUE(has_block(t.out, {"              Default Settings:", " " + d43,
                                  " Page setup = Fit Portrait A4", " Aliasing on", " " + d43}))
        << t.out;
    EXPECT_TRUE(has_block(t.out, {" " + d43, " " + expect::kQzSettingsWritten, " " + d43, " " + d43,
                                  " " + expect::kQzOpening}));
    EXPECT_TRUE(has_block(t.out,
                          {
                              " " + d51,
                              " |                                Bounds in pixels:|",
                              " " + sep,
                              " |                   Domain|  Top|Botto| Left|Right|",
                              " " + sep,
                              " |              Full screen|   0 | 900 |   0 |1440 |",
                              " " + sep,
                              " | Requested Window content|  44 | 856 | 866 |1440 |",
                              " " + sep,
                              " |  Obtained Window content|  44 | 856 | 866 |1440 |",
                              " " + sep,
                              " |     Obtained Window Port|  44 | 856 | 866 |1440 |",
                              " " + sep,
                              " |     Obtained Full Window|  44 | 856 | 866 |1440 |",
                              " " + sep,
                              " |Obtained Window Title Bar|  44 |  44 | 866 |1440 |",
                              " " + d51,
                              " Obtained Window Content: Collapsed => 0 ?",
                              " Obtained Window Port   : Collapsed => not 0 ?",
                              " " + d43,
                              " Starting QZ context",
                          }))
        << t.out;
    EXPECT_EQ(read_file(kQzSettingsFile), " 1 1\n \n");
    EXPECT_EQ(t.out.find("Updating"), std::string::npos);
    ASSERT_NE(view.qzwindow, nullptr);
    ASSERT_NE(view.qzcontext, nullptr);
    EXPECT_EQ(view.iqzpath, 0);
    EXPECT_EQ(title(), "QZ Fit A4P");
    EXPECT_EQ(windevsize.pixpercm, 35.43307f);
    EXPECT_EQ(windevsize.ipagesetup, 1);
    EXPECT_EQ(t.err, "");

    scm2de();
    EXPECT_EQ(plt1blk.cmtodelen, 812.0f / 29.7f);
    EXPECT_EQ(plt1blk.cmtode1(1, 1), plt1blk.cmtodelen);
    EXPECT_EQ(plt1blk.cmtode1(2, 2), plt1blk.cmtodelen);
    EXPECT_EQ(plt1blk.cmtode1(1, 2), 0.0f);
    EXPECT_EQ(plt1blk.cmtode1(2, 1), 0.0f);
    EXPECT_EQ(plt1blk.cm0tode1(1, 35), 0.0f);
}

// One settings file with the answers typed at it. label and aliasing are what is shown before any
// update, while after, win, title and scale are the state once the dialogue has ended. win is
// ordered top, left, bottom, right.
struct file_case {
    const char* file;
    const char* answers;
    const char* label;
    const char* aliasing;
    bool rewritten;
    const char* after;  // the file afterwards
    qz_rect win;
    const char* title;
    float scale;
};

TEST_F(QzOpen, OpeningPagingAndClosingDialoguesInFull) {
    transcript t = open("\n\n");
    ASSERT_FALSE(t.ended) << t.out;
    EXPECT_EQ(t.out, opening("Fit Portrait A4", "Aliasing on", yes_no("Use default settings", ""),
                             true, window_name("QZ Fit A4P", ""), {44, 866, 856, 1440}));
    scm2de();
    core_defaults();
    t = run_console("", [] { intnewpage(); });
    const qz_rect port = qz_window_bounds(view.qzwindow, kQzRegionPort);
    EXPECT_EQ(t.out, expect::frame_head("intnewpage ") + L(d43) + bounds_head(17) +
                         bounds_row("Window Port", 17, port) +
                         bounds_row("Quartz rectangle", 17,
                                    {port.bottom - port.top, 0, 0, port.right - port.left}) +
                         L(d43) + expect::frame_tail());
    t = run_console("\n", [] { intplend(); });
    const std::string wait = expect::return_prompt(expect::kQzClosePrompt);
    EXPECT_EQ(t.out, expect::frame_head("intplend   ") +
                         L("Ready to close the Quartz plot window") + wait +
                         L("Ending QZ context") + L(expect::kQzClosed) + expect::frame_tail());

    // Updating the settings: both menus, the file rewritten, the name asked with the new default.
    write_file(kQzSettingsFile, " 0 1 anything\n");
    t = open("n\n4\n0\nxyz\n");
    ASSERT_FALSE(t.ended) << t.out;
    const std::string update =
        yes_no("Use default settings", "n") + L(d43) + L("       Updating Default Settings:") +
        L("         N.B. 100% scale is for") + L("          90 dpi or 0.28 pitch") + L(d43) +
        L("Page set up .................Command") + L("Fit  Portrait  A4 + Full screen...0") +
        L("Fit  Portrait  A4 ................1") + L("Fit  Landscape A4.................2") +
        L("100% Portrait  A4.................3") + L("100% Landscape A4.................4") +
        L(d43) + in_range("page setup command", 0, 4, "4") + L(d43) +
        L("Aliasing set up .............Command") + L("Off ..............................0") +
        L("On ...............................1") + L(d43) + in_range("aliasing set up", 1, 1, "0");
    EXPECT_EQ(t.out, opening("Fit Portrait A4 + Full screen", "Aliasing on", update, true,
                             window_name("QZ 100% A4L", "xyz"), {112, 388, 856, 1440}));
    EXPECT_EQ(read_file(kQzSettingsFile), " 4 0\n \n");
    EXPECT_EQ(title(), "xyz");
}

TEST_F(QzOpen, SettingsFileCases) {
    const file_case cases[] = {
        // A blank first record: set-up 0, aliasing off; accepted, so the file is not rewritten.
        {"    \n",
         "\nabc\n",
         "Fit Portrait A4 + Full screen",
         "Aliasing off",
         false,
         "    \n",
         {44, 0, 856, 1440},
         "abc",
         812.0f / 29.7f},
        {" 3 0\n \n",
         "y\n\n",
         "100% Portrait A4",
         "Aliasing off",
         false,
         " 3 0\n \n",
         {44, 696, 856, 1440},
         "QZ 100% A4P",
         35.43307f},
        // Unreadable: defaults, and the file is written afresh even though they are accepted.
        {" x 0\n",
         "\n\n",
         "Fit Portrait A4",
         "Aliasing on",
         true,
         " 1 1\n \n",
         {44, 866, 856, 1440},
         "QZ Fit A4P",
         812.0f / 29.7f},
        // Updated: landscape, no anti-aliasing.
        {" 1 1\n \n",
         "n\n2\n0\n\n",
         "Fit Portrait A4",
         "Aliasing on",
         true,
         " 2 0\n \n",
         {44, 292, 856, 1440},
         "QZ Fit A4L",
         1148.0f / 29.7f},
        // An unexpected code stays in the file until the user updates it.
        {" 7 5\n \n",
         "\n  \n",
         "ERROR: Unexpected set up",
         "Aliasing off",
         false,
         " 7 5\n \n",
         {44, 0, 856, 1440},
         "ERROR: Unexpected set up",
         1.0f},
        // A name of 30 characters keeps its first 25.
        {" 4 1\n \n",
         "\nABCDEFGHIJKLMNOPQRSTUVWXYZ0123\n",
         "100% Landscape A4",
         "Aliasing on",
         false,
         " 4 1\n \n",
         {112, 388, 856, 1440},
         "ABCDEFGHIJKLMNOPQRSTUVWXY",
         35.43307f},
    };
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.file);
        qz_reset();
        const qz_rect mac{0, 0, 900, 1440};
        qz_set_screen_bounds(&mac);
        write_file(kQzSettingsFile, c.file);
        transcript t = open(c.answers);
        ASSERT_FALSE(t.ended) << t.out;
        EXPECT_TRUE(has_block(t.out, {" Page setup = " + std::string(c.label),
                                      " " + std::string(c.aliasing)}))
            << t.out;
        EXPECT_EQ(t.out.find(expect::kQzSettingsWritten) != std::string::npos, c.rewritten);
        EXPECT_EQ(read_file(kQzSettingsFile), c.after);
        EXPECT_EQ(windevsize.iwtop, c.win.top);
        EXPECT_EQ(windevsize.iwleft, c.win.left);
        EXPECT_EQ(windevsize.iwbottom, c.win.bottom);
        EXPECT_EQ(windevsize.iwright, c.win.right);
        EXPECT_EQ(title(), c.title);
        scm2de();
        EXPECT_EQ(plt1blk.cmtodelen, c.scale);
    }
}

TEST_F(QzOpen, UpdateMenuAndOutOfRangeDefault) {
    write_file(kQzSettingsFile, " 7 5\n");
    // The stored 7 and 5 are refused as defaults: the questions are asked until in range.
    transcript t = open("n\n\n\n3\n\n\n1\n\n");
    ASSERT_FALSE(t.ended) << t.out;
    EXPECT_TRUE(has_block(
        t.out,
        {" " + d43, "        Updating Default Settings:", "          N.B. 100% scale is for",
         "           90 dpi or 0.28 pitch", " " + d43, " Page set up .................Command",
         " Fit  Portrait  A4 + Full screen...0", " Fit  Portrait  A4 ................1",
         " Fit  Landscape A4.................2", " 100% Portrait  A4.................3",
         " 100% Landscape A4.................4", " " + d43}))
        << t.out;
    EXPECT_TRUE(has_block(t.out, {" " + d43, " Aliasing set up .............Command",
                                  " Off ..............................0",
                                  " On ...............................1", " " + d43}));
    EXPECT_EQ(read_file(kQzSettingsFile), " 3 1\n \n");
    EXPECT_EQ(windevsize.ipagesetup, 3);
}

// Only one line of input is given, so a question for the name would run out of input and set
// ended; the default title is used instead.
TEST_F(QzOpen, OddModeAsksNoName) {
    transcript t = open("\n", 3);
    ASSERT_FALSE(t.ended) << t.out;
    EXPECT_EQ(t.out.find("plot window name"), std::string::npos);
    EXPECT_EQ(title(), "QZ Fit A4P");
}

// With the plot just opened (set-up 1, 812 pixels high): scale and attributes as the plotting
// core sets them, then a line 3 pixels wide across the window at height y; true when it shows.
bool draw_across(float y) {
    // The scale and attributes are set again on each call, so the result does not depend on what
    // was drawn before.
    scm2de();
    core_defaults();
    intslinewidth(3.0f);
    const float xs[2] = {0, 500}, ys[2] = {y, y};
    deline(xs, ys, 2);
    // Heights count from the bottom and pixel rows from the top: y = 400 is row 412. A 3-pixel
    // line centred there covers 410.5 to 413.5, so the sampled row is fully black even with
    // anti-aliasing on.
    return qz_window_pixel(view.qzwindow, 100, 812 - int(y)) == 0x000000u;
}

TEST_F(QzOpen, NewPageReportsAndClears) {
    ASSERT_FALSE(open("\n\n").ended);
    ASSERT_TRUE(draw_across(400));
    transcript t = run_console("", [] { intnewpage(); });
    EXPECT_TRUE(has_block(t.out, {" " + d43, " |           Domain|  Top|Botto| Left|Right|",
                                  " |      Window Port|  44 | 856 | 866 |1440 |",
                                  " | Quartz rectangle| 812 |   0 |   0 | 574 |", " " + d43}))
        << t.out;
    for (int yy = 0; yy < 812; yy += 3)
        for (int xx = 0; xx < 574; xx += 3)
            ASSERT_EQ(qz_window_pixel(view.qzwindow, xx, yy), 0xffffffu);
    EXPECT_TRUE(draw_across(400));  // drawing goes on after the new page, in the line colour
}

TEST_F(QzOpen, CloseWaitsForReturnThenDisposes) {
    ASSERT_FALSE(open("\n\n").ended);
    unsigned long xid = qz_window_xid(view.qzwindow);
    transcript t = run_console("\n", [] { intplend(); });
    ASSERT_FALSE(t.ended);
    EXPECT_NE(t.out.find(" Ready to close the Quartz plot window\n"), std::string::npos);
    EXPECT_NE(t.out.find(expect::kQzClosePrompt), std::string::npos);
    EXPECT_TRUE(has_block(t.out, {" Ending QZ context", " " + expect::kQzClosed})) << t.out;
    EXPECT_EQ(view.qzwindow, nullptr);
    EXPECT_EQ(view.qzcontext, nullptr);
    Display* d = XOpenDisplay(xvfb_display().c_str());
    XWindowAttributes a;
    EXPECT_EQ(XGetWindowAttributes(d, Window(xid), &a), 0);  // the window is gone
    XCloseDisplay(d);
    // Drawing with no window open does nothing and does not fail.
    core_defaults();
    const float x[2] = {1, 2}, y[2] = {1, 2};
    deline(x, y, 2);
    depolygon(x, y, 2);
    detext2(x[0], y[0], "late");
    intslinewidth(2.0f);
    // A second plot opens a new window the same way.
    ASSERT_FALSE(open("\n\n").ended);
    EXPECT_NE(view.qzwindow, nullptr);
}

TEST_F(QzOpen, RunEndingEarlyDisposesOfTheWindow) {
    transcript t = open("\n");  // end of input at the window name
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(view.qzwindow, nullptr);
    ASSERT_FALSE(open("\n\n").ended);
    t = run_console("", [] { intplend(); });  // end of input at the Return
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(view.qzwindow, nullptr);
    EXPECT_EQ(t.out.find(expect::kQzClosed), std::string::npos);
}

// Stands outside the fixture, so no server is started and no screen is injected. The old
// connection is dropped before DISPLAY is unset; otherwise the layer could go on using it and
// never find the display missing.
TEST(QzOpenNoDisplay, OneLineOnStandardErrorAndTheRunGoesOn) {
    scratch_dir here;
    qz_reset();
    qz_close_display();
    unsetenv("DISPLAY");
    iocom_standard();
    std::remove(kQzSettingsFile);
    transcript t = run_console("\n\n", [] {
        ftext<50> name = "p";
        intplinit(name, 2);
    });
    ASSERT_FALSE(t.ended);
    EXPECT_EQ(std::count(t.err.begin(), t.err.end(), '\n'), 1) << t.err;
    EXPECT_NE(t.err.find("plot window cannot be shown"), std::string::npos);
    // The window of the virtual 1440 by 900 screen, reported as obtained.
    EXPECT_TRUE(has_block(t.out, {" |  Obtained Window content|  44 | 856 | 866 |1440 |"}))
        << t.out;
    // Height 5 is row 807, near the bottom of the 812-pixel image, read back from the layer as
    // there is no server to ask.
    EXPECT_TRUE(draw_across(5));  // drawn off-screen
    EXPECT_FALSE(run_console("\n", [] { intplend(); }).ended);
    std::remove(kQzSettingsFile);
}

}  // namespace
