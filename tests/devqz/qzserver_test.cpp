// tavernolisk_qz against an X server that stops answering or goes away: a quit, a signal or the
// end of input at a prompt ends the run at once, a first signal ends a run held inside a call to
// the server, and the opening after the server has gone tries the display again.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console_run.h"
#include "expect_lines.h"
#include "qzprogram.h"
#include "xvfb.h"

namespace {

const char kChoice[] = "your choice";
const char kOpen[] = "10\n\n\n";  // a plot opened: default settings and window name
const char kClose[] = "20\n\n";   // the plot closed, with its Return
const double kLimit = 3.0;        // seconds a run may take to end
const double kSignalLimit = 2.0;  // seconds a run held by the server may take to end on a signal

std::string signal_line(const char* name) { return expect::notice(expect::signal_ended(name)); }

// A new folder for the program's settings file, removed with its files afterwards.
class folder {
public:
    folder() {
        std::string t = "qzserverXXXXXX";
        if (mkdtemp(t.data())) path = t;
    }
    ~folder() {
        for (const std::string& n : folder_names(path)) unlink((path + "/" + n).c_str());
        rmdir(path.c_str());
    }
    folder(const folder&) = delete;
    folder& operator=(const folder&) = delete;
    std::string path;
};

// The private server for one test, let go on and stopped at its end whatever happened.
struct server {
    explicit server(bool own = false) {
        ok = own ? xvfb_start_own("1440x900x24") : xvfb_start("1440x900x24");
    }
    ~server() { xvfb_stop(); }
    bool ok;
};

// The program on its private server, answered up to a prompt of the main menu, the server
// frozen there and the program then given more answers.
struct frozen_session {
    server x;
    folder here;
    qzprogram p;
    // before: answers up to the choices-th prompt; after: those given once the server is frozen.
    // False when the program did not come to that prompt.
    bool run(const char* before, size_t choices, const char* after) {
        if (!x.ok || !p.start(TAV_QZ_PROGRAM, here.path)) return false;
        p.say(before);
        if (!p.await(kChoice, choices)) return false;
        xvfb_signal(SIGSTOP);
        p.say(after);
        return true;
    }
};

struct leave_case {
    const char* what;
    const char* before;  // answers before the server is frozen, at a choice of the main menu
    size_t choices;      // the main menu's prompts by then
    const char* after;   // answers once it is frozen
    int signo;           // sent once it is frozen (0: none)
    bool end_input;      // the input ends once it is frozen
    int status;
    std::string err;  // standard error, whole
};

// With the server frozen, every way out ends the run within the limit, with its status and line.
TEST(QzFrozenServer, QuitSignalAndEndOfInputEndTheRunAtOnce) {
    const std::string opened = std::string("\n") + kOpen;
    const std::string closed = opened + kClose;
    const std::string drawn = opened + "200\n";
    const leave_case cases[] = {
        {"SIGTERM with the window open", opened.c_str(), 2, "", SIGTERM, false, 143,
         signal_line("SIGTERM")},
        {"SIGTERM with no window open", closed.c_str(), 3, "", SIGTERM, false, 143,
         signal_line("SIGTERM")},
        {"SIGHUP after a drawing", drawn.c_str(), 3, "", SIGHUP, false, 129, signal_line("SIGHUP")},
        {"9999 with no window open", closed.c_str(), 3, "9999\n", 0, false, 0, ""},
        {"9999 with the window open", opened.c_str(), 2, "9999\n\n", 0, false, 0, ""},
        {"9999 after a drawing", drawn.c_str(), 3, "9999\n\n", 0, false, 0, ""},
        {"20, then 9999", opened.c_str(), 2, "20\n\n9999\n", 0, false, 0, ""},
        {"end of input with the window open", opened.c_str(), 2, "", 0, true, 1,
         expect::notice(expect::kEndOfInput)},
    };
    for (const leave_case& c : cases) {
        SCOPED_TRACE(c.what);
        frozen_session f;
        ASSERT_TRUE(f.run(c.before, c.choices, c.after)) << f.p.console;
        qzprogram& p = f.p;
        if (c.signo) p.signal(c.signo);
        if (c.end_input) p.close_input();
        EXPECT_TRUE(p.ends_within(kLimit)) << "still running after " << p.waited() << " s";
        EXPECT_EQ(p.status(), c.status);
        EXPECT_EQ(p.errors, c.err);
        if (c.status == 0) {
            EXPECT_TRUE(expect::ends_with(p.console, expect::farewell())) << p.console;
        }
    }
}

struct held_case {
    const char* what;
    const char* before;  // answers before the server is frozen, at a choice of the main menu
    size_t choices;      // the main menu's prompts by then
    const char* after;   // answers that lead into a call to the frozen server
    int signo;
    const char* name;  // the signal's
};

// Wherever the program waits inside a call to the frozen server, a first signal ends the run at
// once with its line and 128 + its number, leaving the settings file and no temporary file.
TEST(QzFrozenServer, FirstSignalEndsARunHeldByTheServer) {
    const std::string opened = std::string("\n") + kOpen;
    const std::string closed = opened + kClose;
    // A small circle of 1 degree: its one line is shown at once and fits in the connection, and
    // the great circle drawn next within the same frame is shown only when the console waits or
    // the plot is closed, by a copy too large for the connection to take.
    const std::string small = opened + "63\n1\n";
    const held_case cases[] = {
        {"the first opening (the display is connected)", "\n", 1, kOpen, SIGTERM, "SIGTERM"},
        {"a later opening (the window is made)", closed.c_str(), 3, kOpen, SIGHUP, "SIGHUP"},
        {"a drawing", opened.c_str(), 2, "600\n", SIGINT, "SIGINT"},
        {"a new page", opened.c_str(), 2, "19\n0\n", SIGTERM, "SIGTERM"},
        {"the closing, which shows the last of a drawing", small.c_str(), 3, "400\n200\n20\n",
         SIGHUP, "SIGHUP"},
        {"the console's wait, which shows the last of a drawing", small.c_str(), 3, "400\n200\n",
         SIGINT, "SIGINT"},
    };
    for (const held_case& c : cases) {
        SCOPED_TRACE(c.what);
        frozen_session f;
        ASSERT_TRUE(f.run(c.before, c.choices, c.after)) << f.p.console;
        qzprogram& p = f.p;
        p.read_for(0.5);  // the answers are read, and the program waits on the server
        p.signal(c.signo);
        EXPECT_TRUE(p.ends_within(kSignalLimit)) << "still running after " << p.waited() << " s";
        EXPECT_EQ(p.status(), 128 + c.signo);
        EXPECT_EQ(p.errors, signal_line(c.name));
        EXPECT_EQ(folder_names(f.here.path), std::vector<std::string>{"wendo1_ini_u.txt"});
    }
}

// The server goes away while no window is open: the next opening drops the lost connection and
// tries the display at once, getting a window from a new server there, or drawing off-screen
// with the line of a display that cannot be opened when there is none.
TEST(QzServerGone, TheNextOpeningTriesTheDisplayAgain) {
    server x(true);
    ASSERT_TRUE(x.ok);
    folder here;
    qzprogram p;
    ASSERT_TRUE(p.start(TAV_QZ_PROGRAM, here.path));
    p.say(std::string("\n") + kOpen + kClose);
    ASSERT_TRUE(p.await(kChoice, 3)) << p.console;

    ASSERT_TRUE(xvfb_restart("1280x1024x24"));
    p.say(kOpen);
    ASSERT_TRUE(p.await(kChoice, 4)) << p.console;
    EXPECT_EQ(p.errors, "");
    EXPECT_NE(p.console.find(" |              Full screen|   0 |1024 |   0 |1280 |"),
              std::string::npos)
        << p.console;
    Display* d = XOpenDisplay(xvfb_display().c_str());
    ASSERT_NE(d, nullptr);
    EXPECT_NE(find_window(d, "QZ Fit A4P"), 0u);
    XCloseDisplay(d);

    p.say(kClose);
    ASSERT_TRUE(p.await(kChoice, 5)) << p.console;
    xvfb_stop();
    p.say(kOpen);
    ASSERT_TRUE(p.await(kChoice, 6)) << p.console;
    EXPECT_EQ(p.errors, expect::notice(expect::kNoDisplay));
    const size_t last = p.console.rfind("Bounds in pixels");
    ASSERT_NE(last, std::string::npos);
    EXPECT_NE(p.console.find(" |              Full screen|   0 | 900 |   0 |1440 |", last),
              std::string::npos);

    p.say(std::string(kClose) + "9999\n");
    EXPECT_EQ(p.finish(), 0);
    EXPECT_EQ(p.errors.find("lost"), std::string::npos) << p.errors;
}

}  // namespace
