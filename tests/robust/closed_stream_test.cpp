// Each program run as a process with its standard input, output or error closed: no file of the
// run takes the closed descriptor, so that every plot and settings file holds no console line,
// and the run ends as it does with that stream at /dev/null.
#include <gtest/gtest.h>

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

// The files the run left in dir (not the runner's own), with the clock times of a plot's run
// note masked, so that two runs compare byte for byte.
struct leftfile {
    std::string name, text;
    bool operator==(const leftfile& o) const { return name == o.name && text == o.text; }
};

std::vector<leftfile> files_left(const std::string& dir) {
    static const std::regex clock("[0-9]{4}-[0-9]{2}-[0-9]{2} at [0-9]{2}:[0-9]{2}:[0-9]{2}");
    std::vector<leftfile> files;
    for (const std::string& n : folder_names(dir))
        if (n != ".stdin" && n != ".stderr")
            files.push_back({n, std::regex_replace(read_file(dir + "/" + n), clock, "<clock>")});
    return files;
}

void PrintTo(const leftfile& f, std::ostream* os) {
    *os << f.name << " (" << f.text.size() << " bytes)";
}

// A plot is opened and a net drawn, then the input ends while the plot is open: the message of
// the end goes to standard error while the plot file and the settings file are open or written.
TEST(ClosedStandardStream, NoFileTakesItAndTheRunEndsAsWithNullThere) {
    for (const programcase& p : kPrograms)
        for (int fd : {0, 1, 2}) {
            const std::string what = std::string(p.name) + " descriptor " + std::to_string(fd);
            const std::string session =
                joined({"", "200"}) + joined(opening(p.dev, "net.ps")) + "600\n";
            // The runner gives the process an input file, /dev/null as its output and a file as
            // its standard error: an empty input reads as /dev/null does.
            const std::string base_dir = fresh_dir("nullstream_");
            const progresult base =
                run_program_file(p.path, base_dir, fd == 0 ? "" : session, {}, 30);
            const std::string dir = fresh_dir("closedstream_");
            const progresult r = run_program_file(p.path, dir, session, {}, 30, {fd});
            ASSERT_TRUE(base.exited) << what;
            ASSERT_TRUE(r.exited) << what;
            EXPECT_EQ(base.status, 1) << what;
            EXPECT_TRUE(expect::ends_with(base.err, expect::notice(expect::kEndOfInput)))
                << what << "\n"
                << base.err;
            EXPECT_EQ(r.status, base.status) << what;
            EXPECT_EQ(r.err, fd == 2 ? "" : base.err) << what;
            const std::vector<leftfile> left = files_left(dir);
            EXPECT_EQ(left, files_left(base_dir)) << what;
            EXPECT_EQ(left.size(), fd == 0 ? 0u : p.dev == device::ps ? 2u : 1u) << what;
            for (const leftfile& f : left) {
                EXPECT_EQ(count_of(f.text, "tavernolisk: "), 0u) << what << " " << f.name;
                EXPECT_EQ(count_of(f.text, " Enter your choice"), 0u) << what << " " << f.name;
                if (f.name == "net.ps") expect_plot_renders(dir + "/net.ps", 1, what);
            }
        }
}

}  // namespace
