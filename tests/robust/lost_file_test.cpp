// Each program run as a process whose settings file cannot be written (its name is a folder),
// and the PostScript program under a file-size limit that its plot file goes beyond: every way
// the run ends writes one line on standard error for each file not saved, after the ending's
// own line; a quit then ends with status 1, the other endings keep their status.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <string>

#include "console_run.h"
#include "expect_lines.h"
#include "programs.h"
#include "progrun.h"

namespace {

using expect::count_of;

const char kPrompt[] = " Enter your choice\n";

// The answers of a plot opening with the settings file's error box (its Return) in between.
std::string opening_with_box(const programcase& p, const std::string& file) {
    return joined({"", "", p.dev == device::ps ? file : ""});
}

std::string settings_name(const programcase& p) {
    return p.dev == device::ps ? "vekto7_ini.txt" : "wendo1_ini_u.txt";
}

// What the window program says on standard error at each opening without a display.
std::string off_screen_lines(const programcase& p, int openings) {
    std::string s;
    if (p.dev == device::qz)
        for (int i = 0; i < openings; ++i)
            s += "tavernolisk: no display can be opened; the plot window cannot be shown (the plot "
                 "is drawn off-screen)\n";
    return s;
}

struct ending_case {
    const char* what;
    std::string replies;  // after the opening and a net; for a signal, none
    bool input_ends;      // the input ends after the replies
    int signo;            // sent at the prompt after the net
    int openings;         // of a plot
    int status;
    std::string own;  // the ending's own line
};

TEST(LostSettingsFile, EveryEndingNamesItOnceAndAQuitEndsWithOne) {
    for (const programcase& p : kPrograms) {
        const std::string second =
            "20\n\n200\n" + opening_with_box(p, "second.ps");  // the box comes again
        const ending_case cases[] = {
            {"9999 after a second plot", second + "9999\n\n", false, 0, 2, 1, ""},
            {"999", "999\n\n\n", false, 0, 1, 1, ""},
            {"end of input", "", true, 0, 1, 1, expect::notice(expect::kEndOfInput)},
            {"SIGTERM", "", false, SIGTERM, 1, 128 + SIGTERM,
             expect::notice(expect::signal_ended("SIGTERM"))},
            {"STOP", "13\ny\n0\n0\n0\n0\n0\n0\n\n\n\n", false, 0, 1, 2,
             expect::notice(expect::kRunStopped)},
        };
        for (const ending_case& c : cases) {
            const std::string what = std::string(p.name) + " " + c.what;
            const std::string dir = fresh_dir("lostsettings_");
            ASSERT_EQ(mkdir((dir + "/" + settings_name(p)).c_str(), 0755), 0);
            const std::string input =
                "\n200\n" + opening_with_box(p, "net.ps") + "600\n" + c.replies;
            progresult r;
            if (c.input_ends) {
                r = run_program_file(p.path, dir, input, {}, 30);
            } else {
                runplan plan;
                plan.input = input;
                plan.signo = c.signo;
                plan.signal_when = [](const std::string& out) {
                    return count_of(out, kPrompt) == 3 && expect::ends_with(out, kPrompt);
                };
                r = run_program_plan(p.path, dir, plan, 30);
                EXPECT_EQ(count_of(r.out, expect::L(expect::kSettingsNotSaved)), size_t(c.openings))
                    << what;
            }
            EXPECT_TRUE(r.exited) << what;
            EXPECT_EQ(r.status, c.status) << what;
            EXPECT_EQ(r.err, off_screen_lines(p, c.openings) + c.own +
                                 expect::notice(expect::settings_lost(settings_name(p))))
                << what;
        }
    }
}

// The plot file too is lost: its line follows the settings file's, each in the order lost.
TEST(LostSettingsFile, ALostPlotOfTheSameRunHasItsOwnLine) {
    const programcase& p = kPrograms[0];
    ASSERT_EQ(p.dev, device::ps);
    const std::string dir = fresh_dir("lostboth_");
    ASSERT_EQ(mkdir((dir + "/vekto7_ini.txt").c_str(), 0755), 0);
    runplan plan;
    plan.input = "\n200\n" + opening_with_box(p, "net.ps") + "600\n601\n20\n\n\n9999\n";
    plan.file_size_limit = 20000;
    const progresult r = run_program_plan(p.path, dir, plan, 30);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(count_of(r.out, expect::L(expect::kPlotNotSaved)), 1u);
    EXPECT_EQ(r.err, expect::notice(expect::settings_lost("vekto7_ini.txt")) +
                         expect::notice(expect::plot_lost("net.ps")));
}

}  // namespace
