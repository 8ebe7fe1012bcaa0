// Every input of the fuzz corpus and of the kept fuzz failures, run through the whole program:
// the run ends (no crash, hang or sanitizer report) and leaves every plot file finished.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>

#include "console_run.h"
#include "gs_check.h"
#include "units.h"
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

// Runs each input in a scratch folder of its own, as the fuzz target does.
void replay(const std::string& folder, bool render) {
    const std::vector<std::string> inputs =
        inputs_in(std::string(TAV_SOURCE_DIR) + "/tests/robust/fuzz/" + folder);
    char* cwd = getcwd(nullptr, 0);
    const std::string home = cwd;
    free(cwd);
    for (const std::string& input : inputs) {
        const std::string dir = scratch_make(home);
        ASSERT_FALSE(dir.empty());
        ASSERT_EQ(chdir(dir.c_str()), 0);
        std::string err;
        EXPECT_GE(whole_run(read_file(input), nullptr, &err), 0) << input;
        EXPECT_TRUE(unfinished_plots(dir).empty()) << input;
#ifdef TAV_DEVICE_PS
        if (render) {
            for (const char* name : {"replay.ps", "replay2.ps"}) {
                const std::string plot = dir + "/" + name;
                // Overlays and Illustrator files need procedure sets from elsewhere.
                if (read_file(plot).compare(0, 3, "%!\n") != 0) continue;
                gs_result g = gs_check(plot);
                EXPECT_FALSE(g.error) << input << " " << name << "\n" << g.log;
            }
        }
#endif
        units_confine("");
        scratch_clear(dir);
        ASSERT_EQ(chdir(home.c_str()), 0);
        rmdir(dir.c_str());
    }
}

TEST(FuzzReplay, SeedSessions) {
    ASSERT_FALSE(inputs_in(std::string(TAV_SOURCE_DIR) + "/tests/robust/fuzz/corpus").empty());
    replay("corpus", true);
}

TEST(FuzzReplay, KeptFailures) { replay("regressions", false); }

}  // namespace
