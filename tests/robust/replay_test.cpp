// Every input of the fuzz corpus and of the kept fuzz failures, run through the whole program:
// the run ends (no crash, hang or sanitizer report) and leaves every plot file whole and sound;
// the plot files of the seed sessions also render in Ghostscript (an overlay drawn onto a plot of
// its flavour).
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>

#include "console_run.h"
#include "gs_check.h"
#include "plotcheck.h"
#include "wholerun.h"

namespace {

std::vector<std::string> inputs_in(const std::string& dir) {
    std::vector<std::string> v;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') v.push_back(dir + "/" + e->d_name);
        closedir(d);
    }
    std::sort(v.begin(), v.end());
    return v;
}

#ifdef TAV_DEVICE_PS
// The plot files of dir (beginning with "%!", or overlays), in order of name.
std::vector<std::string> plots_in(const std::string& dir) {
    std::vector<std::string> v;
    for (const std::string& f : inputs_in(dir)) {
        const std::string text = read_file(f);
        if (text.compare(0, 2, "%!") == 0 || is_overlay(text)) v.push_back(f);
    }
    return v;
}
#endif

// Runs each input in a scratch folder of its own, as the fuzz target does.
void replay(const std::string& folder, bool render) {
    const std::vector<std::string> inputs =
        inputs_in(std::string(TAV_SOURCE_DIR) + "/tests/robust/fuzz/" + folder);
    for (const std::string& input : inputs) {
        const scratch_folder scratch;
        const std::string& dir = scratch.path();
        ASSERT_FALSE(dir.empty());
        std::string err;
        EXPECT_GE(whole_run(read_file(input), nullptr, &err), 0) << input;
        for (const std::string& fault : faulty_plots(dir)) ADD_FAILURE() << input << "\n" << fault;
#ifdef TAV_DEVICE_PS
        if (render) {
            for (const std::string& plot : plots_in(dir)) {
                // Illustrator files name procedure sets that the tests' prelude defines.
                const std::string text = read_file(plot);
                const bool illustrator = text.compare(0, 10, "%!PS-Adobe") == 0;
                std::string shown = plot;
                if (is_overlay(text)) {
                    shown = plot + ".shown";
                    write_file(shown, plot_as_shown(text));
                }
                expect_plot_renders(shown, 0, input, illustrator ? ai_prelude() : "");
            }
        }
#endif
    }
}

TEST(FuzzReplay, SeedSessions) {
    ASSERT_FALSE(inputs_in(std::string(TAV_SOURCE_DIR) + "/tests/robust/fuzz/corpus").empty());
    replay("corpus", true);
}

TEST(FuzzReplay, KeptFailures) { replay("regressions", false); }

}  // namespace
