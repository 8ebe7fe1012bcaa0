// Each program runs as a process and is sent SIGINT, SIGTERM or SIGHUP at a prompt and in the
// middle of a long drawing, or loses the reader of its console output: each run ends in order,
// with one line on standard error, its status, a finished plot file and no temporary file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_run.h"
#include "expect_lines.h"
#include "gs_check.h"
#include "programs.h"
#include "progrun.h"

namespace {

using expect::count_of;

struct signalcase {
    int signo;
    const char* name;
};

const signalcase kSignals[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

const char kPrompt[] = " Enter your choice\n";

// Standard error ends with the one line that ends the run (the window program may say before
// that it draws off-screen).
void expect_end_line(const std::string& err, const std::string& line, const std::string& what) {
    EXPECT_EQ(count_of(err, "the run is ended"), 1u) << what << "\n" << err;
    EXPECT_TRUE(expect::ends_with(err, line)) << what << "\n" << err;
}

// The names in dir, hidden ones included, but for the runner's own files.
std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> names;
    for (const std::string& n : folder_names(dir))
        if (n != ".stdin" && n != ".stderr") names.push_back(n);
    return names;
}

// Size of the temporary file that a plot file named name is written to in dir, or 0.
long temporary_size(const std::string& dir, const std::string& name) {
    for (const std::string& n : temporaries_of(dir, name)) {
        struct stat st;
        if (stat((dir + "/" + n).c_str(), &st) == 0) return long(st.st_size);
    }
    return 0;
}

// The folder holds the settings file and, for the PostScript program, the plot file named
// plot, which ends with its trailer and renders with pages pages (at least one when pages is 0).
void expect_finished(const programcase& p, const std::string& dir, const std::string& plot,
                     int pages, const std::string& what) {
    std::vector<std::string> want = {p.dev == device::ps ? "vekto7_ini.txt" : "wendo1_ini_u.txt"};
    if (p.dev == device::ps) want.push_back(plot);
    std::sort(want.begin(), want.end());
    const std::vector<std::string> got = names_in(dir);  // no temporary file left
    EXPECT_EQ(got, want) << what;
    if (p.dev == device::ps) expect_plot_renders(dir + "/" + plot, pages, what);
}

// The run was signalled and ended by itself with 128 + the signal and the signal's one line.
void expect_signal_end(const progresult& r, const signalcase& s, const std::string& what) {
    EXPECT_TRUE(r.signalled) << what;
    EXPECT_TRUE(r.exited) << what;
    EXPECT_EQ(r.status, 128 + s.signo) << what;
    expect_end_line(r.err, std::string("tavernolisk: ") + s.name + " received; the run is ended\n",
                    what);
}

TEST(SignalEndsTheRun, AtAPrompt) {
    for (const programcase& p : kPrograms)
        for (const signalcase& s : kSignals) {
            const std::string what = std::string(p.name) + " " + s.name + " at a prompt";
            const std::string dir = fresh_dir(std::string("sigprompt_") + p.name);
            runplan plan;
            // A plot with a page break; then the main menu waits for a choice.
            plan.input = joined({"", "200"}) + joined(opening(p.dev, "prompt.ps")) + "19\n0\n";
            const size_t menus = 4;  // before the first choice, after 200, 19 and 0
            plan.signo = s.signo;
            plan.signal_when = [&](const std::string& out) {
                return count_of(out, kPrompt) == menus && expect::ends_with(out, kPrompt);
            };
            progresult r = run_program_plan(p.path, dir, plan, 30);
            expect_signal_end(r, s, what);
            expect_finished(p, dir, "prompt.ps", 2, what);
        }
}

TEST(SignalEndsTheRun, InTheMiddleOfALongDrawing) {
    for (const programcase& p : kPrograms)
        for (const signalcase& s : kSignals) {
            const std::string what = std::string(p.name) + " " + s.name + " mid-drawing";
            const std::string dir = fresh_dir(std::string("sigdraw_") + p.name);
            runplan plan;
            // 1000 points per half great circle, steps of 1 degree, no small circles, and the
            // limited net from dip 0 to 3599: each 603 draws 3600 great circles (about 75 MB of
            // PostScript), the longest drawing one command makes.
            plan.input = joined({"", "42", "10", "1000", "99", "70", "1", "80", "0", "71", "0",
                                 "3599", "200"}) +
                         joined(opening(p.dev, "dense.ps"));
            for (int i = 0; i < 4; ++i) plan.input += "603\n";
            const size_t first_net = 6;  // the prompt answered with the first 603
            plan.signo = s.signo;
            if (p.dev == device::ps) {
                // Early in the first net: its first megabyte is written.
                plan.signal_when = [&](const std::string& out) {
                    return count_of(out, kPrompt) >= first_net &&
                           temporary_size(dir, "dense.ps") > 1000000;
                };
            } else {
                plan.signal_when = [&](const std::string& out) {
                    return count_of(out, kPrompt) >= first_net + 1;  // the second net is drawn
                };
            }
            progresult r = run_program_plan(p.path, dir, plan, 60);
            expect_signal_end(r, s, what);
            // Ended in the drawing, before the next prompt.
            EXPECT_EQ(count_of(r.out.substr(r.out_at_signal), kPrompt), 0u) << what;
            expect_finished(p, dir, "dense.ps", 1, what);
        }
}

TEST(ConsoleGone, TheRunEndsInOrderWhenItsOutputHasNoReader) {
    for (const programcase& p : kPrograms) {
        const std::string what = std::string(p.name) + " console gone";
        const std::string dir = fresh_dir(std::string("gone_") + p.name);
        runplan plan;
        plan.input = joined({"", "200"}) + joined(opening(p.dev, "gone.ps")) + "19\n0\n";
        for (int i = 0; i < 200; ++i) plan.input += "200\n";
        // The reader goes away once the page break is done: the prompts are the menu's before
        // 200 and 19, the page break's question before 0, then the menu's again.
        plan.close_output_when = [](const std::string& out) { return count_of(out, kPrompt) >= 4; };
        progresult r = run_program_plan(p.path, dir, plan, 30);
        EXPECT_TRUE(r.exited) << what;
        EXPECT_EQ(r.status, 1) << what;
        expect_end_line(r.err,
                        "tavernolisk: the console output cannot be written (Broken pipe); "
                        "the run is ended\n",
                        what);
        expect_finished(p, dir, "gone.ps", 2, what);
    }
}

}  // namespace
