// The unit layer: console lines in memory, file units, end of input.
#include <gtest/gtest.h>

#include <cstdlib>

#include "console_run.h"
#include "runend.h"
#include "units.h"

TEST(Units, ConsoleLinesInMemory) {
    std::string a, b;
    transcript t = run_console("first\nsecond", [&] {
        uwrite(6, " hello");
        uread(5, a);
        uread(5, b);
        uread(5, a);  // end of input ends the run
    });
    EXPECT_EQ(b, "second");
    EXPECT_EQ(t.out, " hello\n");
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.status, 0);
    EXPECT_NE(t.err.find("end of input"), std::string::npos);
}

namespace {
int g_finished = 0;
void finish() { ++g_finished; }
}  // namespace

TEST(Units, FinishersRunOnceAtRunEnd) {
    g_finished = 0;
    atrunend(finish);
    atrunend(finish);
    transcript t = run_console("", [] { std::string s; uread(5, s); });
    EXPECT_EQ(g_finished, 1);
    t = run_console("", [] { std::string s; uread(5, s); });
    EXPECT_EQ(g_finished, 1);
}

TEST(Units, FileUnitsWriteAndRead) {
    ASSERT_TRUE(ufopen(20, "u.txt", uway::write));
    uwrite(20, "a b");
    uwrite(20, std::string("x\0y", 3));
    EXPECT_EQ(upath(20), "u.txt");
    EXPECT_TRUE(uclose(20));
    ASSERT_TRUE(ufopen(20, "u.txt", uway::read));
    std::string line;
    EXPECT_EQ(uread(20, line), ustat::ok);
    EXPECT_EQ(line, "a b");
    EXPECT_EQ(uread(20, line), ustat::ok);
    EXPECT_EQ(line, std::string("x\0y", 3));
    EXPECT_EQ(uread(20, line), ustat::eof);
    uclose(20);
    EXPECT_FALSE(ufopen(20, ".", uway::read));
    EXPECT_FALSE(ufopen(20, "no/such/dir/f", uway::write));
}

TEST(Units, WriteFaultIsDetected) {
    ASSERT_TRUE(ufopen(50, "/dev/full", uway::write));
    for (int i = 0; i < 20000; ++i) uwrite(50, "0.00 0.00 l");
    EXPECT_FALSE(uclose(50));
}

TEST(Units, ReplaceKeepsTheOldFileUntilTheNewOneIsWhole) {
    write_file("settings.txt", "old\n");
    ASSERT_TRUE(ufopen(21, "settings.txt", uway::replace));
    uwrite(21, "new");
    EXPECT_EQ(read_file("settings.txt"), "old\n");  // nothing replaced before the close
    EXPECT_TRUE(uclose(21));
    EXPECT_EQ(read_file("settings.txt"), "new\n");
    EXPECT_EQ(read_file("settings.txt.tmp"), "");
}

TEST(Units, ConfinedPathsStayInTheirFolder) {
    units_confine(".");
    ASSERT_TRUE(ufopen(22, "/etc/../x y/plot.ps", uway::write));
    uwrite(22, "%!PS");
    EXPECT_TRUE(uclose(22));
    units_confine("");
    EXPECT_EQ(read_file("etc..xyplot.ps"), "%!PS\n");
}

TEST(Units, PipesAreNeverOpened) {
    ASSERT_EQ(system("rm -f fifo && mkfifo fifo"), 0);
    EXPECT_FALSE(ufopen(20, "fifo", uway::read));
    EXPECT_FALSE(ufopen(20, "fifo", uway::write));
    EXPECT_FALSE(ufopen(20, "fifo", uway::replace));
    EXPECT_TRUE(ufopen(20, "/dev/null", uway::write));
    EXPECT_TRUE(uclose(20));
}
