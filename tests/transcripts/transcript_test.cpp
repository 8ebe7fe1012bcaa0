// Whole sessions kept as transcript pairs: NAME.in holds the replies (one per line, an empty line
// is Return), NAME.out the console output the program must give for them and NAME.err how the
// run ended (its standard-error lines, then "exit status N"), each character by character. Each
// runs from program start in a fresh folder with the clock and system answers fixed; the run
// must end by itself and leave every plot file finished and readable.
//
// After a deliberate change of the console output, or for a new NAME.in, build and write the
// expected files with
//     TAV_REGENERATE=1 ctest -R Transcript
// (or run the transcript test program with TAV_REGENERATE=1), then review the difference in git.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "console_run.h"
#include "expect_lines.h"
#include "gs_check.h"
#include "plotcheck.h"
#include "wholerun.h"

namespace {

// The window device draws off-screen without a display.
const int kHeadless = unsetenv("DISPLAY");

const std::string kFolder = std::string(TAV_SOURCE_DIR) + "/tests/transcripts/" + TAV_TRANSCRIPTS;

// The names of the transcript pairs in the folder (NAME of each NAME.in), sorted.
std::vector<std::string> transcript_names() {
    std::vector<std::string> v;
    if (DIR* d = opendir(kFolder.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string f = e->d_name;
            if (f.size() > 3 && f.compare(f.size() - 3, 3, ".in") == 0)
                v.push_back(f.substr(0, f.size() - 3));
        }
        closedir(d);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// Where got first differs from want, line by line: the line's number, two equal lines before
// it, the differing lines of each side from there (a few at most) and the equal line after them.
std::string first_difference(const std::string& got, const std::string& want) {
    const std::vector<std::string> g = expect::lines_of(got), w = expect::lines_of(want);
    size_t i = 0;
    while (i < g.size() && i < w.size() && g[i] == w[i]) ++i;
    std::string s = "first difference at line " + std::to_string(i + 1) + " (" +
                    std::to_string(w.size()) + " lines expected, " + std::to_string(g.size()) +
                    " got)\n";
    if (i == g.size() && i == w.size()) return s + "the texts differ only in their last newline\n";
    auto same = [&](size_t k) { return k < g.size() && k < w.size() && g[k] == w[k]; };
    auto row = [](size_t k, const char* mark, const std::string& line) {
        const std::string num = std::to_string(k + 1);
        return std::string(num.size() < 6 ? 6 - num.size() : 0, ' ') + num + mark + line + "\n";
    };
    constexpr size_t kShown = 8;
    size_t end = i;
    while (end < i + kShown && end < std::max(g.size(), w.size()) && !same(end)) ++end;
    for (size_t k = i >= 2 ? i - 2 : 0; k < i; ++k) s += row(k, "   ", w[k]);
    for (size_t k = i; k < end; ++k) s += k < w.size() ? row(k, " - ", w[k]) : "";
    if (i == w.size()) s += "       - (no more lines)\n";
    for (size_t k = i; k < end; ++k) s += k < g.size() ? row(k, " + ", g[k]) : "";
    if (i == g.size()) s += "       + (no more lines)\n";
    if (same(end)) s += row(end, "   ", w[end]);
    if (i < g.size() && i < w.size()) {
        std::string a = g[i], b = w[i];
        while (!a.empty() && a.back() == ' ') a.pop_back();
        while (!b.empty() && b.back() == ' ') b.pop_back();
        if (a == b) s += "(the first lines differ in their trailing blanks)\n";
    }
    return s;
}

bool regenerating() {
    const char* r = std::getenv("TAV_REGENERATE");
    return r && std::string(r) == "1";
}

// The suites are named after the device (TAV_TRANSCRIPT_SUITE: PsTranscript or QzTranscript).
class TAV_TRANSCRIPT_SUITE : public ::testing::TestWithParam<std::string> {};

TEST(TAV_TRANSCRIPT_FOLDER_SUITE, HoldsPairs) {
    const std::vector<std::string> names = transcript_names();
    EXPECT_FALSE(names.empty()) << kFolder;
    for (const std::string& n : names)
        for (const char* kind : {".out", ".err"})
            EXPECT_TRUE(regenerating() || !read_file(kFolder + "/" + n + kind).empty())
                << n << kind << " is missing";
}

TEST_P(TAV_TRANSCRIPT_SUITE, ConsoleMatchesExactly) {
    const std::string name = GetParam();
    const std::string in_path = kFolder + "/" + name + ".in",
                      out_path = kFolder + "/" + name + ".out",
                      err_path = kFolder + "/" + name + ".err";
    std::string out, err;
    int status = -1;
    {
        const scratch_folder scratch;
        const std::string& dir = scratch.path();
        ASSERT_FALSE(dir.empty());
        status = whole_run(read_file(in_path), &out, &err);
        EXPECT_GE(status, 0) << "the program returned without ending its run\n" << err;
        for (const std::string& fault : faulty_plots(dir)) ADD_FAILURE() << fault;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string f = e->d_name;
                if (f.size() < 3 || f.compare(f.size() - 3, 3, ".ps") != 0) continue;
                expect_plot_renders(dir + "/" + f, 0, name);
            }
            closedir(d);
        }
    }

    const std::string ending = err + "exit status " + std::to_string(status) + "\n";
    if (regenerating()) {
        write_file(out_path, out);
        write_file(err_path, ending);
        GTEST_SKIP() << "wrote " << out_path << " and " << err_path;
    }
    const char* const again =
        "If the change is intended, write the expected files anew with "
        "TAV_REGENERATE=1 ctest -R Transcript and review the difference.\n";
    const std::string want_out = read_file(out_path);
    if (out != want_out)
        ADD_FAILURE() << "console output differs from " << out_path << "\n"
                      << again << first_difference(out, want_out);
    const std::string want_ending = read_file(err_path);
    if (want_ending.empty())
        ADD_FAILURE() << err_path << " is missing: it holds how the run ends\n" << again;
    else if (ending != want_ending)
        ADD_FAILURE() << "the run ends otherwise than " << err_path << "\n"
                      << again << first_difference(ending, want_ending);
}

INSTANTIATE_TEST_SUITE_P(Session, TAV_TRANSCRIPT_SUITE, ::testing::ValuesIn(transcript_names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
