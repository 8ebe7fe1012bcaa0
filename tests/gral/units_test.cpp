// The unit layer: console lines in memory, file units, end of input.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <vector>

#include "console_run.h"
#include "runend.h"
#include "units.h"

TEST(Units, ConsoleLinesInMemory) {
    std::string a, b;
    ustat at_end = ustat::ok;
    transcript t = run_console("first\r\nsecond", [&] {
        uwrite(6, " hello");
        uread(5, a);
        uread(5, b);
        at_end = uread(5, b);  // the unit layer reports the end of input
        ureadline(5, b);       // and the dialogue's reader ends the run
    });
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "");
    EXPECT_EQ(at_end, ustat::eof);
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
    transcript t = run_console("", [] {
        std::string s;
        ureadline(5, s);
    });
    EXPECT_EQ(g_finished, 1);
    t = run_console("", [] {
        std::string s;
        ureadline(5, s);
    });
    EXPECT_EQ(g_finished, 1);
}

TEST(Units, FileUnitsWriteAndRead) {
    ASSERT_TRUE(ufopen(20, "u.txt", uway::write));
    uwrite(20, "a b\r");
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
    EXPECT_EQ(temporaries_of(".", "settings.txt"), std::vector<std::string>());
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

namespace {
// The permission bits of the file at path (0 when there is none).
mode_t mode_of(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}
}  // namespace

TEST(Units, ReplaceKeepsPermissionsFollowsLinksAndLeavesNoTemporary) {
    ASSERT_EQ(system("rm -rf rdir && mkdir -p rdir/real"), 0);
    write_file("rdir/real/s.txt", "old\n");
    chmod("rdir/real/s.txt", 0640);
    ASSERT_EQ(symlink("real/s.txt", "rdir/link.txt"), 0);
    ASSERT_TRUE(ufopen(21, "rdir/link.txt", uway::replace));
    EXPECT_EQ(upath(21), "rdir/link.txt");
    uwrite(21, "new");
    EXPECT_TRUE(uclose(21));
    struct stat st;
    ASSERT_EQ(lstat("rdir/link.txt", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read_file("rdir/real/s.txt"), "new\n");
    EXPECT_EQ(mode_of("rdir/real/s.txt"), 0640u);
    EXPECT_EQ(folder_names("rdir"), (std::vector<std::string>{"link.txt", "real"}));
    EXPECT_EQ(folder_names("rdir/real"), (std::vector<std::string>{"s.txt"}));

    // A new file gets the permissions of the process's mask.
    const mode_t mask = umask(027);
    ASSERT_TRUE(ufopen(21, "rdir/new.txt", uway::replace));
    EXPECT_TRUE(uclose(21));
    umask(mask);
    EXPECT_EQ(mode_of("rdir/new.txt"), 0640u);
}

// A write that fails (files may not grow beyond 4000 bytes) replaces nothing: the old file stays
// as it was, a new one is not made, and no temporary is left.
TEST(Units, FailedReplaceKeepsTheOldFileAndMakesNoNewOne) {
    ASSERT_EQ(system("rm -rf adir && mkdir adir"), 0);
    write_file("adir/a.ps", "old 1\nold 2\n");
    bool replaced, made;
    {
        file_size_limit limit(4000);
        ASSERT_TRUE(ufopen(23, "adir/a.ps", uway::replace));
        for (int i = 0; i < 1000; ++i) uwrite(23, "0.00 0.00 L");
        replaced = uclose(23);
        ASSERT_TRUE(ufopen(24, "adir/b.ps", uway::replace));
        for (int i = 0; i < 1000; ++i) uwrite(24, "0.00 0.00 L");
        made = uclose(24);
    }
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(made);
    EXPECT_EQ(read_file("adir/a.ps"), "old 1\nold 2\n");
    EXPECT_EQ(folder_names("adir"), (std::vector<std::string>{"a.ps"}));
}

namespace {
// Lines "<tag> <i>" for i = 0..count-1, each as uwrite ends it.
std::string numbered_lines(const std::string& tag, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += tag + " " + std::to_string(i) + "\n";
    return text;
}

void write_numbered_lines(int unit, const std::string& tag, int count) {
    for (int i = 0; i < count; ++i) uwrite(unit, tag + " " + std::to_string(i));
}
}  // namespace

// Files of several MiB over an existing file have their writing started while they grow: every
// byte still arrives in order, the old file stays until the close and after a failure.
TEST(Units, LargeFilesOverOldOnesKeepEveryByte) {
    ASSERT_EQ(system("rm -rf ldir && mkdir ldir"), 0);
    const int old_lines = 200000, new_lines = 350000;  // about 2 and 7.5 MiB
    const std::string old_text = numbered_lines("old", old_lines);
    write_file("ldir/net.ps", old_text);

    ASSERT_TRUE(ufopen(25, "ldir/net.ps", uway::replace));
    write_numbered_lines(25, "585.25 297.50 L", new_lines);
    EXPECT_EQ(read_file("ldir/net.ps"), old_text);
    EXPECT_TRUE(uclose(25));
    const std::string new_text = numbered_lines("585.25 297.50 L", new_lines);
    EXPECT_EQ(read_file("ldir/net.ps"), new_text);

    write_file("ldir/net.ps", old_text);
    bool closed;
    {
        file_size_limit limit(4 << 20);  // the write fails after the first starts
        ASSERT_TRUE(ufopen(25, "ldir/net.ps", uway::replace));
        write_numbered_lines(25, "585.25 297.50 L", new_lines);
        closed = uclose(25);
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(read_file("ldir/net.ps"), old_text);
    EXPECT_EQ(folder_names("ldir"), (std::vector<std::string>{"net.ps"}));
}

TEST(Units, TemporariesCanBeRemovedAtOnce) {
    ASSERT_EQ(system("rm -rf tdir && mkdir tdir"), 0);
    write_file("tdir/keep.ps", "old\n");
    ASSERT_TRUE(ufopen(26, "tdir/keep.ps", uway::replace));
    uwrite(26, "new");
    uflush(26);
    EXPECT_EQ(folder_names("tdir").size(), 2u);
    uremove_temporaries();
    EXPECT_EQ(folder_names("tdir"), (std::vector<std::string>{"keep.ps"}));
    EXPECT_FALSE(uclose(26));  // the temporary is gone: nothing replaces the file
    EXPECT_EQ(read_file("tdir/keep.ps"), "old\n");
}

TEST(Units, CharacterDevicesAreWrittenDirectlyByEveryWay) {
    for (uway way : {uway::write, uway::replace}) {
        ASSERT_TRUE(ufopen(25, "/dev/null", way));
        uwrite(25, "x");
        EXPECT_TRUE(uclose(25));
        ASSERT_TRUE(ufopen(25, "/dev/full", way));
        for (int i = 0; i < 20000; ++i) uwrite(25, "0.00 0.00 l");
        EXPECT_FALSE(uclose(25));
    }
}

TEST(Units, MessagesCarryTheProgramNameSetOnce) {
    uprogname("stereonet");
    transcript t = run_console("", [] {
        unotice("a notice");
        std::string s;
        ureadline(5, s);
    });
    uprogname("tavernolisk");
    EXPECT_EQ(t.err, "stereonet: a notice\nstereonet: end of input; the run is ended\n");
    t = run_console("", [] { endrun(2, "run stopped"); });
    EXPECT_EQ(t.err, "tavernolisk: run stopped\n");
}

// A file its owner protected from writing is not replaced through a temporary either: the open
// fails with the system's reason and the file stays. Run as an ordinary user (the super-user
// passes every permission, so a child takes the user nobody).
TEST(Units, WriteProtectedFilesAreNotReplaced) {
    ASSERT_EQ(system("rm -rf wdir && mkdir wdir && chmod 0777 wdir"), 0);
    write_file("wdir/kept.ps", "old\n");
    chmod("wdir/kept.ps", 0444);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        const bool replaced = ufopen(26, "wdir/kept.ps", uway::replace);
        _exit(replaced ? 1 : errno == EACCES ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_file("wdir/kept.ps"), "old\n");
    EXPECT_EQ(folder_names("wdir"), (std::vector<std::string>{"kept.ps"}));
}
