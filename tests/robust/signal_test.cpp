// Each program runs as a process and is sent SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGXCPU at a
// prompt and in the middle of a long drawing, or loses the reader of its console output: each
// run ends in order, with one line on standard error, its status, a finished plot file and no
// temporary file. A signal ignored when the program starts stays ignored. The PostScript
// program writes beyond a file-size limit with SIGXFSZ at its default, and into a folder made
// read-only after the opening: the run goes on, the earlier plot file stays, the whole plot is
// not lost, and the run that quits says so on standard error and ends with status 1.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <regex>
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

const signalcase kSignals[] = {{SIGINT, "SIGINT"},
                               {SIGTERM, "SIGTERM"},
                               {SIGHUP, "SIGHUP"},
                               {SIGQUIT, "SIGQUIT"},
                               {SIGXCPU, "SIGXCPU"}};

const char kPrompt[] = " Enter your choice\n";

// Standard error ends with the one line that ends the run (the window program may say before
// that it draws off-screen).
void expect_end_line(const std::string& err, const std::string& line, const std::string& what) {
    EXPECT_EQ(count_of(err, expect::kRunIsEnded), 1u) << what << "\n" << err;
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
    expect_end_line(r.err, expect::notice(expect::signal_ended(s.name)), what);
}

// A plot file named plot with a page break; then the main menu waits for a choice, and signal s
// is sent.
runplan signal_at_a_prompt(const programcase& p, const signalcase& s, const std::string& plot) {
    runplan plan;
    plan.input = joined({"", "200"}) + joined(opening(p.dev, plot)) + "19\n0\n";
    plan.signo = s.signo;
    plan.signal_when = [](const std::string& out) {
        const size_t menus = 4;  // before the first choice, after 200, 19 and 0
        return count_of(out, kPrompt) == menus && expect::ends_with(out, kPrompt);
    };
    return plan;
}

TEST(SignalEndsTheRun, AtAPrompt) {
    for (const programcase& p : kPrograms)
        for (const signalcase& s : kSignals) {
            const std::string what = std::string(p.name) + " " + s.name + " at a prompt";
            const std::string dir = fresh_dir(std::string("sigprompt_") + p.name);
            progresult r = run_program_plan(p.path, dir, signal_at_a_prompt(p, s, "prompt.ps"), 30);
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
        expect_end_line(r.err, expect::notice(expect::console_gone("Broken pipe")), what);
        expect_finished(p, dir, "gone.ps", 2, what);
    }
}

// Under nohup a signal is ignored when the program starts: it then does not end the run, which
// goes on to its quit with status 0.
TEST(SignalIgnoredAtStart, DoesNotEndTheRun) {
    for (const programcase& p : kPrograms)
        for (const signalcase& s : kSignals) {
            const std::string what = std::string(p.name) + " " + s.name + " ignored at start";
            const std::string dir = fresh_dir(std::string("sigignored_") + p.name);
            runplan plan = signal_at_a_prompt(p, s, "ignored.ps");
            plan.ignored = {s.signo};
            // Long enough after the signal for a handler to have ended the run.
            plan.later_input = "9999\n\n";  // quit, and Return to close the plot
            plan.later_delay = 0.5;
            progresult r = run_program_plan(p.path, dir, plan, 30);
            EXPECT_TRUE(r.signalled) << what;
            EXPECT_TRUE(r.exited) << what;
            EXPECT_EQ(r.status, 0) << what << "\n" << r.err;
            EXPECT_EQ(count_of(r.err, expect::kRunIsEnded), 0u) << what << "\n" << r.err;
            EXPECT_TRUE(expect::ends_with(r.out, expect::farewell())) << what;
            expect_finished(p, dir, "ignored.ps", 2, what);
        }
}

// The console of a run up to its end frame's time, with the clock times (the start and the end
// of the run) masked: the picture after them changes from run to run.
std::string up_to_the_end_time(const std::string& out) {
    static const std::regex clock(
        "[0-9]{4}-[0-9]{2}-[0-9]{2} at [0-9]{2}:[0-9]{2}:[0-9]{2}|"
        "AT: [0-9]{2}:[0-9]{2}:[0-9]{2}");
    const std::string masked = std::regex_replace(out, clock, "<clock>");
    const std::string end = " @ EXECUTION TERMINATED <clock>\n";
    const size_t at = masked.find(end);
    return at == std::string::npos ? masked : masked.substr(0, at + end.size());
}

// The lines that close a plot file whose closing failed: the error box (its body lines given,
// each without the leading blank, and its pause) and the plot closing's last line.
std::string not_saved(const std::vector<std::string>& body) {
    std::string s = expect::error_head("psend      ");
    for (const std::string& l : body) s += " " + l + "\n";
    return s + expect::error_tail() + expect::L(expect::kPsNotSaved);
}

const std::string kClosed = expect::L(expect::kPsClosed);

// A file-size limit makes the writing of the plot file fail as a full disk does (SIGXFSZ at its
// default does not end the program): the box, the earlier file byte for byte, no temporary,
// the whole console of the same run without the limit but for the closing's lines, and the
// quit's status 1 with the line of the lost plot.
TEST(FileSizeLimit, AWriteBeyondItIsReportedAndTheRunGoesOn) {
    const programcase& p = kPrograms[0];
    ASSERT_EQ(p.dev, device::ps);
    const std::string dir = fresh_dir("fsize_");
    const std::string session = "\n200\n" + open_answers("net.ps") + "600\n601\n20\n\n";
    runplan plan;
    plan.input = session + "9999\n";
    ASSERT_EQ(run_program_plan(p.path, dir, plan).status, 0);  // the earlier plot file
    const progresult unlimited = run_program_plan(p.path, dir, plan);
    ASSERT_EQ(unlimited.status, 0);
    ASSERT_EQ(count_of(unlimited.out, kClosed), 1u);
    const std::string earlier = read_file(dir + "/net.ps");
    expect_plot_renders(dir + "/net.ps", 1);

    plan.input = session + "\n9999\n";  // a Return for the box
    plan.file_size_limit = 20000;
    const progresult r = run_program_plan(p.path, dir, plan);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, expect::notice(expect::plot_lost("net.ps")));
    std::string want = up_to_the_end_time(unlimited.out);
    want.replace(want.find(kClosed), kClosed.size(),
                 not_saved({"Could not write the PostScript plot file", "net.ps",
                            expect::kPlotNotSaved}));
    EXPECT_EQ(up_to_the_end_time(r.out), want);
    EXPECT_TRUE(expect::ends_with(r.out, expect::farewell()));
    EXPECT_EQ(read_file(dir + "/net.ps"), earlier);
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"net.ps", "vekto7_ini.txt"}));
}

// The folder is made read-only while the plot is drawn, so that the finished plot cannot replace
// the earlier file: the box (when the plot is closed by its command) and standard error give
// the system's reason and the file that holds the whole plot, which is kept; the earlier file
// stays. Run by an ordinary user, whom the folder's permissions bind.
TEST(KeptPlot, AFolderMadeReadOnlyAfterTheOpeningKeepsTheWholePlot) {
    const programcase& p = kPrograms[0];
    ASSERT_EQ(p.dev, device::ps);
    for (bool signalled : {false, true}) {
        const std::string what = signalled ? "ended by SIGTERM" : "quit";
        const std::string dir = fresh_dir("keptro_");
        ASSERT_EQ(chown(dir.c_str(), ordinary_uid(), ordinary_uid()), 0);
        write_file(dir + "/net.ps", "earlier\n");
        ASSERT_EQ(chmod((dir + "/net.ps").c_str(), 0666), 0);
        runplan plan;
        plan.ordinary_user = true;
        plan.input = "\n200\n" + open_answers("net.ps") + "600\n20\n";
        const auto at_close = [](const std::string& out) {
            return out.find(expect::kPsClosePrompt) != std::string::npos;
        };
        plan.act_when = at_close;
        plan.act = [&] { chmod(dir.c_str(), 0555); };
        if (signalled) {
            plan.signo = SIGTERM;
            plan.signal_when = at_close;
        } else {
            plan.later_input = "\n\n9999\n";  // close, the box's Return, quit
        }
        progresult r = run_program_plan(p.path, dir, plan, 30);
        chmod(dir.c_str(), 0755);
        std::vector<std::string> kept = temporaries_of(dir, "net.ps");
        ASSERT_EQ(kept.size(), 1u) << what;
        EXPECT_TRUE(r.exited) << what;
        const std::string lost =
            expect::notice(expect::plot_kept("net.ps", "Permission denied", kept[0]));
        if (signalled) {
            EXPECT_EQ(r.status, 128 + SIGTERM) << what;
            EXPECT_EQ(r.err, expect::notice(expect::signal_ended("SIGTERM")) + lost) << what;
        } else {
            EXPECT_EQ(r.status, 1) << what << r.err;
            EXPECT_EQ(r.err, lost) << what;
            EXPECT_EQ(count_of(r.out, not_saved({"Could not write the PostScript plot file",
                                                 "net.ps", "Permission denied",
                                                 "===> THE PLOT IS KEPT IN", kept[0]})),
                      1u)
                << what << "\n"
                << r.out;
        }
        EXPECT_EQ(read_file(dir + "/net.ps"), "earlier\n") << what;
        expect_plot_renders(dir + "/" + kept[0], 1, what);
        EXPECT_EQ(names_in(dir), (std::vector<std::string>{kept[0], "net.ps", "vekto7_ini.txt"}))
            << what;
    }
}

}  // namespace
