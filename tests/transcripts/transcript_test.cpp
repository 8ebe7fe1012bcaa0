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
        "\nIf the change is intended, write the expected files anew with "
        "TAV_REGENERATE=1 ctest -R Transcript and review the difference.";
    EXPECT_EQ(out, read_file(out_path)) << "console output differs from " << out_path << again;
    const std::string want_ending = read_file(err_path);
    if (want_ending.empty())
        ADD_FAILURE() << err_path << " is missing: it holds how the run ends" << again;
    else
        EXPECT_EQ(ending, want_ending) << "the run ends otherwise than " << err_path << again;
}

INSTANTIATE_TEST_SUITE_P(Session, TAV_TRANSCRIPT_SUITE, ::testing::ValuesIn(transcript_names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
