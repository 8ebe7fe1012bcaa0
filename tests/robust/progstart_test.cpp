// The process runner: a child that cannot start its program fails its test with the reason, and
// the ordinary user's child runs the program wherever the build tree lies.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "console_run.h"
#include "expect_lines.h"
#include "programs.h"
#include "progrun.h"

namespace {

std::string absolute(const std::string& path) {
    return std::filesystem::absolute(path).string();
}

}  // namespace

TEST(ProgramStart, AChildThatCannotStartFailsItsTestWithTheReason) {
    const std::string program = kPrograms[0].path;
    write_file("plain.txt", "not a program\n");
    ASSERT_EQ(chmod("plain.txt", 0644), 0);
    const std::string shut = fresh_dir("shut_");
    // No user enters it: the super-user, who opens the streams there, runs the program as one
    // that cannot; any other user cannot open them.
    ASSERT_EQ(chmod(shut.c_str(), 0), 0);
    const char* shut_reason = geteuid() == 0 ? "enter its folder: Permission denied"
                                             : "open its standard streams: Permission denied";
    struct {
        std::string program, dir;
        bool ordinary_user;
        const char* reason;
    } cases[] = {
        {program, "no_such_folder", false, "open its standard streams: No such file or directory"},
        {absolute("plain.txt"), ".", false, "run the program: Permission denied"},
        {program, shut, true, shut_reason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + " in " + c.dir);
        const std::string why = "could not start ", where = " in " + c.dir + ": " + c.reason;
        progresult r;
        if (c.ordinary_user) {
            runplan plan;
            plan.input = "\n9999\n";
            plan.ordinary_user = true;
            EXPECT_NONFATAL_FAILURE(r = run_program_plan(c.program, c.dir, plan, 10), where);
        } else {
            EXPECT_NONFATAL_FAILURE(r = run_program_file(c.program, c.dir, "\n9999\n", {}, 10),
                                    where);
        }
        EXPECT_EQ(r.err.rfind(why, 0), 0u) << r.err;
        EXPECT_TRUE(expect::ends_with(r.err, where)) << r.err;
        EXPECT_NE(r.status, 0);
    }
    chmod(shut.c_str(), 0755);
}

// The program lies below a folder that only its owner may enter, as a build tree in a private
// folder does: the ordinary user's run still starts it, in that user's own folder.
TEST(ProgramStart, TheOrdinaryUserRunsAProgramBelowAPrivateFolder) {
    const std::string hidden = fresh_dir("private_");
    ASSERT_FALSE(hidden.empty());
    ASSERT_EQ(chmod(hidden.c_str(), 0700), 0);
    const std::string program = absolute(hidden + "/tavernolisk_ps");
    std::filesystem::copy_file(kPrograms[0].path, program);
    ASSERT_EQ(chmod(program.c_str(), 0755), 0);
    const std::string dir = fresh_dir("own_");
    ASSERT_EQ(chown(dir.c_str(), ordinary_uid(), ordinary_uid()), 0);
    runplan plan;
    plan.input = "\n9999\n";
    plan.ordinary_user = true;
    const progresult r = run_program_plan(program, dir, plan, 30);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(expect::ends_with(r.out, expect::farewell()))
        << r.out;
}
