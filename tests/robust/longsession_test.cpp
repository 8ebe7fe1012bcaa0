// Long runs of each program as a process: thousands of commands, pages and plot openings keep
// the memory flat and end cleanly.
#include <gtest/gtest.h>

#include <filesystem>

#include "programs.h"
#include "progrun.h"

namespace {

// rounds passes of: draw, page, and every tenth pass closing the plot (the next pass opens
// another one).
std::string long_input(device d, int rounds) {
    std::vector<std::string> s = {""};
    bool open = false;
    for (int i = 0; i < rounds; ++i) {
        s.push_back(i % 2 ? "400" : "200");
        if (!open) {
            for (const std::string& l : opening(d, "long.ps")) s.push_back(l);
            open = true;
        }
        s.insert(s.end(), {"19", "0", "60", std::to_string(i % 360)});
        if (i % 10 == 9) {
            s.insert(s.end(), {"20", ""});
            open = false;
        }
    }
    s.insert(s.end(), {"9999", "", ""});
    return joined(s);
}

TEST(LongSession, MemoryStaysFlatOverThousandsOfCommands) {
    // A sanitizer build keeps freed memory aside for a while; without that, growth is a leak.
    const std::vector<std::string> env = {"ASAN_OPTIONS=quarantine_size_mb=0:detect_leaks=1"};
    for (const programcase& p : kPrograms) {
        const std::string dir = fresh_dir("long");
        progresult small = run_program_file(p.path, dir, long_input(p.dev, 100), env, 120);
        progresult large = run_program_file(p.path, dir, long_input(p.dev, 1000), env, 300);
        ASSERT_TRUE(small.exited && large.exited) << p.path;
        EXPECT_EQ(small.status, 0) << small.err;
        EXPECT_EQ(large.status, 0) << large.err;
        EXPECT_FALSE(sanitizer_report(large.err)) << large.err;
        EXPECT_LT(large.maxrss_kb - small.maxrss_kb, 8 * 1024)
            << p.path << ": " << small.maxrss_kb << " kB after 100 rounds, " << large.maxrss_kb
            << " kB after 1000";
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
