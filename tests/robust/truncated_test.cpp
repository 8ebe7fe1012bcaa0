// End of input after every line of a whole session, for each program run as a process: the
// run ends at once with a message and status 1, and every plot file named is finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "console_run.h"
#include "expect_lines.h"
#include "gs_check.h"
#include "programs.h"
#include "progrun.h"

using expect::count_of;

namespace {

// The plot files of a session: each exists, ends with its trailer and renders with all its
// pages once the reply that names it is among the first given lines, and does not exist before.
void expect_finished_plots(const std::string& dir, const std::vector<std::string>& lines,
                           size_t given, const std::string& what) {
    const auto end = lines.begin() + std::ptrdiff_t(std::min(given, lines.size()));
    for (const char* name : {"first.ps", "second.ps"}) {
        const std::string path = dir + "/" + name;
        if (std::find(lines.begin(), end, name) == end) {
            EXPECT_FALSE(std::filesystem::exists(path))
                << what << ": " << name << " before it is named";
            continue;
        }
        EXPECT_FALSE(read_file(path).empty()) << what << ": " << name << " is missing or empty";
        expect_plot_renders(path, 0, what);
    }
}

TEST(TruncatedSession, EndOfInputAfterEveryLineEndsTheRunAndFinishesThePlot) {
    for (const programcase& p : kPrograms) {
        const std::vector<std::string> lines = full_session(p.dev);
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string what = std::string(p.name) + " after " + std::to_string(k) + " lines";
            const std::string dir = fresh_dir("trunc");
            ASSERT_FALSE(dir.empty());
            progresult r = run_program_file(p.path, dir, joined(lines, k), {}, 20);
            ASSERT_TRUE(r.exited) << what;
            EXPECT_EQ(r.status, 1) << what << "\n" << r.err;
            EXPECT_NE(r.err.find(expect::kEndOfInput), std::string::npos) << what << "\n" << r.err;
            EXPECT_FALSE(sanitizer_report(r.err)) << what << "\n" << r.err;
            EXPECT_LT(r.seconds, 5.0) << what;
            expect_finished_plots(dir, lines, k, what);
            std::filesystem::remove_all(dir);
        }
    }
}

TEST(TruncatedSession, WholeSessionsEndingWithAQuitCommandExitZero) {
    for (const programcase& p : kPrograms) {
        std::vector<std::string> quit999 = full_session(p.dev);
        quit999.resize(quit999.size() - 2);
        quit999.insert(quit999.end(), {"999", "", ""});  // close the plot, confirm with the default
        for (const auto& lines : {full_session(p.dev), quit999}) {
            const std::string dir = fresh_dir("whole");
            progresult r = run_program_file(p.path, dir, joined(lines), {}, 20);
            ASSERT_TRUE(r.exited) << p.name;
            EXPECT_EQ(r.status, 0) << p.name << "\n" << r.err;
            EXPECT_FALSE(sanitizer_report(r.err)) << r.err;
            if (p.dev == device::ps) {
                EXPECT_EQ(count_of(read_file(dir + "/first.ps"), "%%Page:"), 2u);
                EXPECT_EQ(count_of(read_file(dir + "/second.ps"), "%%Page:"), 1u);
            }
            expect_finished_plots(dir, lines, lines.size(), p.name);
            std::filesystem::remove_all(dir);
        }
    }
}

}  // namespace
