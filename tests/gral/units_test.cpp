// The unit layer: console lines in memory, file units, end of input.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console_run.h"
#include "expect_lines.h"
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
    EXPECT_NE(t.err.find(expect::kEndOfInput), std::string::npos);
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

namespace {
void note_at_finish() { endrun_note_lost("c lost"); }
}  // namespace

// Files noted as lost are named once each when the run ends, after the ending's own message,
// with those that the finishers note; a quit's status 0 becomes 1, others stay; the next run
// starts with none.
TEST(Units, LostFilesAreNamedOnceWhenTheRunEnds) {
    for (int status : {0, 2, 129}) {
        SCOPED_TRACE(status);
        atrunend(note_at_finish);
        transcript t = run_console("", [&] {
            endrun_note_lost("a lost");
            endrun_note_lost("b lost");
            endrun_note_lost("a lost");
            endrun(status, "ended");
        });
        EXPECT_EQ(t.status, status == 0 ? 1 : status);
        EXPECT_EQ(t.err,
                  "tavernolisk: ended\ntavernolisk: a lost\ntavernolisk: b lost\n"
                  "tavernolisk: c lost\n");
    }
    transcript t = run_console("", [] { endrun(0); });
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.err, "");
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
    EXPECT_EQ(t.err, "stereonet: a notice\n" + expect::notice(expect::kEndOfInput, "stereonet"));
    t = run_console("", [] { endrun(2, expect::kRunStopped); });
    EXPECT_EQ(t.err, expect::notice(expect::kRunStopped));
}

namespace {
// Replaces path (unit 27) with "new": "replaced", or "refused" and the system's reason.
std::string replace_with_new(const std::string& path) {
    if (!ufopen(27, path, uway::replace)) return std::string("refused ") + std::strerror(errno);
    uwrite(27, "new");
    return uclose(27) ? "replaced" : "not closed";
}
}  // namespace

// A file its owner protected from writing is not replaced through a temporary either: the open
// fails with the system's reason and the file stays. Run as an ordinary user (the super-user
// passes every permission).
TEST(Units, WriteProtectedFilesAreNotReplaced) {
    ASSERT_EQ(system("rm -rf wdir && mkdir wdir && chmod 0777 wdir"), 0);
    write_file("wdir/kept.ps", "old\n");
    chmod("wdir/kept.ps", 0444);
    const std::string got = as_ordinary_user([] { return replace_with_new("wdir/kept.ps"); });
    EXPECT_EQ(got, "refused Permission denied");
    EXPECT_EQ(read_file("wdir/kept.ps"), "old\n");
    EXPECT_EQ(folder_names("wdir"), (std::vector<std::string>{"kept.ps"}));
}

// In a sticky folder only the file's owner, the folder's owner and the super-user (by its
// capability) may rename over a file: any other user is refused at the opening, before a plot
// is drawn, with the reason the rename would give. Two users are needed: the super-user's files
// and an ordinary user's child.
TEST(Units, FilesThatTheRenameCouldNotReplaceAreRefusedAtTheOpening) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user's files need the super-user to make them";
    const uid_t root = 0, user = ordinary_uid();
    struct {
        mode_t folder_mode;
        uid_t folder_owner, file_owner;
        bool by_root;  // else by the ordinary user
        const char* result;
    } cases[] = {
        {01777, root, root, false, "refused Operation not permitted"},
        {01777, root, user, false, "replaced"},  // the file's owner
        {01777, user, root, false, "replaced"},  // the folder's owner
        {01777, user, user, true, "replaced"},   // the super-user's capability
        {00777, root, root, false, "replaced"},  // not sticky
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.folder_mode) + " " + std::to_string(c.folder_owner) + " " +
                     std::to_string(c.file_owner) + (c.by_root ? " root" : " user"));
        ASSERT_EQ(system("rm -rf sdir && mkdir sdir"), 0);
        write_file("sdir/net.ps", "old\n");
        ASSERT_EQ(chmod("sdir/net.ps", 0666), 0);
        ASSERT_EQ(chown("sdir/net.ps", c.file_owner, c.file_owner), 0);
        ASSERT_EQ(chown("sdir", c.folder_owner, c.folder_owner), 0);
        ASSERT_EQ(chmod("sdir", c.folder_mode), 0);
        const auto attempt = [] { return replace_with_new("sdir/net.ps"); };
        EXPECT_EQ(c.by_root ? attempt() : as_ordinary_user(attempt), c.result);
        const bool replaced = std::string(c.result) == "replaced";
        EXPECT_EQ(read_file("sdir/net.ps"), replaced ? "new\n" : "old\n");
        EXPECT_EQ(folder_names("sdir"), (std::vector<std::string>{"net.ps"}));
    }
}

// The reason of a refused opening is about the file named: a name longer than the folder takes,
// a folder that does not exist, and a file of a folder that takes no new file (/proc), where the
// super-user is refused the rename and an ordinary user the writing.
TEST(Units, ARefusedOpeningGivesTheReasonOfTheFileNamed) {
    const long longest = pathconf(".", _PC_NAME_MAX);
    ASSERT_GT(longest, 8);
    ASSERT_EQ(system("rm -rf edir && mkdir edir"), 0);
    const std::string too_long = "edir/" + std::string(size_t(longest) + 1, 'n');
    const std::string proc_reason =
        geteuid() == 0 ? "Operation not permitted" : "Permission denied";
    struct {
        std::string path;
        std::string result;
    } cases[] = {
        {too_long, "refused File name too long"},
        {"no/such/dir/f.ps", "refused No such file or directory"},
        {"/proc/version", "refused " + proc_reason},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(replace_with_new(c.path), c.result);
    }
    EXPECT_EQ(as_ordinary_user([] { return replace_with_new("/proc/version"); }),
              "refused Permission denied");
    EXPECT_EQ(folder_names("edir"), std::vector<std::string>());
}

// Names up to the longest the folder takes are written, an existing file replaced: where
// "." + name + ".XXXXXX" would be too long the temporary's name holds the name's beginning,
// cut between two characters (a name of two-byte characters), and nothing is left beside it.
TEST(Units, TheLongestNamesTheFolderTakesAreWritten) {
    const long longest = pathconf(".", _PC_NAME_MAX);
    ASSERT_GT(longest, 8);
    std::vector<std::string> names;
    for (long n = longest - 8; n <= longest; ++n) names.push_back(std::string(size_t(n), 'n'));
    std::string two_byte;
    while (long(two_byte.size()) + 2 < longest) two_byte += "\xc3\xa9";  // e acute
    names.push_back(two_byte + std::string(size_t(longest) - two_byte.size(), 'x'));
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(system("rm -rf ndir && mkdir ndir"), 0);
        const std::string path = "ndir/" + name;
        write_file(path, "old\n");
        ASSERT_TRUE(ufopen(27, path, uway::replace)) << std::strerror(errno);
        const std::vector<std::string> open = folder_names("ndir");
        ASSERT_EQ(open.size(), 2u);
        const std::string temp = open[0] == name ? open[1] : open[0];
        ASSERT_GT(temp.size(), 8u);
        EXPECT_EQ(temp[0], '.');
        EXPECT_LE(long(temp.size()), longest);
        const std::string start = temp.substr(1, temp.size() - 8);  // without "." and ".XXXXXX"
        EXPECT_EQ(name.substr(0, start.size()), start);
        EXPECT_EQ(start.size() == name.size() || (name[start.size()] & 0xC0) != 0x80, true)
            << "cut inside a character";
        uwrite(27, "new");
        EXPECT_TRUE(uclose(27));
        EXPECT_EQ(read_file(path), "new\n");
        EXPECT_EQ(folder_names("ndir"), std::vector<std::string>{name});
    }
}

namespace {
// The one name in dir other than name ("" when there is not exactly one).
std::string other_name(const std::string& dir, const std::string& name) {
    std::vector<std::string> others;
    for (const std::string& n : folder_names(dir))
        if (n != name) others.push_back(n);
    return others.size() == 1 ? others[0] : "";
}
}  // namespace

// When the rename over the file fails at the close although the content is whole, the caller
// that asks for it keeps that content: under the temporary's name without its dot, or under the
// temporary's own where that name is taken; other callers have it removed. A temporary that
// another process has removed is named as kept nowhere.
TEST(Units, AWholeFileThatCannotReplaceItsNameIsKeptWhenAskedFor) {
    enum class ask { keep, no, keep_name_taken, keep_temporary_gone };
    for (ask a : {ask::keep, ask::no, ask::keep_name_taken, ask::keep_temporary_gone}) {
        SCOPED_TRACE(int(a));
        ASSERT_EQ(system("rm -rf kdir && mkdir kdir"), 0);
        write_file("kdir/k.ps", "old\n");
        ASSERT_TRUE(ufopen(28, "kdir/k.ps", uway::replace));
        const std::string temp = other_name("kdir", "k.ps");
        ASSERT_EQ(temp.substr(0, 6), ".k.ps.");
        if (a == ask::keep_name_taken) write_file("kdir/" + temp.substr(1), "other\n");
        uwrite(28, "new");
        if (a == ask::keep_temporary_gone) {
            ASSERT_EQ(unlink(("kdir/" + temp).c_str()), 0);
        }
        // The name becomes a folder: no file can be renamed over it.
        ASSERT_EQ(system("rm kdir/k.ps && mkdir kdir/k.ps"), 0);
        ukept kept;
        EXPECT_FALSE(a == ask::no ? uclose(28) : uclose(28, &kept));
        std::vector<std::string> left = {"k.ps"};
        if (a == ask::keep) {
            EXPECT_EQ(kept.path, "kdir/" + temp.substr(1));
            left.push_back(temp.substr(1));
        } else if (a == ask::keep_name_taken) {
            EXPECT_EQ(kept.path, "kdir/" + temp);
            EXPECT_EQ(read_file("kdir/" + temp.substr(1)), "other\n");
            left = {temp, "k.ps", temp.substr(1)};
        } else if (a == ask::keep_temporary_gone) {
            EXPECT_EQ(kept.path, "");
        }
        EXPECT_EQ(kept.error, a == ask::no ? 0 : a == ask::keep_temporary_gone ? ENOENT : EISDIR);
        if (a == ask::keep || a == ask::keep_name_taken) {
            EXPECT_EQ(read_file(kept.path), "new\n");
        }
        std::sort(left.begin(), left.end());
        EXPECT_EQ(folder_names("kdir"), left);
    }
}

// A folder made read-only after the opening: the rename fails with the system's reason, and the
// whole content stays in the temporary, whose name cannot change either; the old file is kept.
TEST(Units, AFolderMadeReadOnlyAfterTheOpeningKeepsTheWholeFile) {
    ASSERT_EQ(system("rm -rf rodir && mkdir rodir"), 0);
    write_file("rodir/net.ps", "old\n");
    ASSERT_EQ(chmod("rodir/net.ps", 0666), 0);
    ASSERT_EQ(chown("rodir", ordinary_uid(), ordinary_uid()), 0);
    const std::string got = as_ordinary_user([] {
        if (!ufopen(29, "rodir/net.ps", uway::replace)) return std::string("refused");
        uwrite(29, "new");
        chmod("rodir", 0555);
        ukept kept;
        const bool closed = uclose(29, &kept);
        chmod("rodir", 0755);
        return std::string(closed ? "closed " : "not closed ") + std::strerror(kept.error) + " " +
               kept.path;
    });
    const std::string temp = other_name("rodir", "net.ps");
    EXPECT_EQ(temp.substr(0, 8), ".net.ps.");
    EXPECT_EQ(got, "not closed Permission denied rodir/" + temp);
    EXPECT_EQ(read_file("rodir/" + temp), "new\n");
    EXPECT_EQ(read_file("rodir/net.ps"), "old\n");
}

// A recorded signal is reported by the console read, which reads nothing; the run layer's
// reader ends the run for it.
TEST(Units, ARecordedSignalStopsConsoleReadsAndTheRunLayerEndsTheRun) {
    std::string first, second, third;
    ustat interrupted = ustat::ok;
    transcript t = run_console("a reply\n", [&] {
        usignal(SIGTERM);
        interrupted = uread(5, first);
        usignal(0);
        EXPECT_EQ(uread(5, second), ustat::ok);
        usignal(SIGTERM);
        ureadline(5, third);
    });
    usignal(0);
    EXPECT_EQ(interrupted, ustat::interrupted);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "a reply");
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 128 + SIGTERM);
    EXPECT_EQ(t.err, expect::notice(expect::signal_ended("SIGTERM")));
}

// The run layer's handler: a first signal is recorded and shuts down both ways the descriptor
// that the unit layer names, so that a call blocked on it returns; a second one ends the process
// at once with 128 + its number.
TEST(UnitsDeathTest, AFirstSignalCutsTheNamedDescriptorAndASecondEndsTheProcess) {
    EXPECT_EXIT(
        {
            int pair[2];
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) _exit(3);
            for (int s : {SIGTERM, SIGHUP}) signal(s, SIG_DFL);  // not ignored by who started us
            endrun_on_signals();
            ucut_on_signal(pair[0]);
            raise(SIGTERM);
            char c;
            const bool cut = usignalled() == SIGTERM &&
                             recv(pair[0], &c, 1, MSG_DONTWAIT) == 0 &&  // its reading shut
                             recv(pair[1], &c, 1, MSG_DONTWAIT) == 0;    // and its writing
            std::fputs(cut ? "cut\n" : "not cut\n", stderr);
            raise(SIGHUP);
            std::fputs("the second signal did not end the process\n", stderr);
        },
        ::testing::ExitedWithCode(128 + SIGHUP), "^cut\n$");
}

namespace {
template <size_t N>
void finisher() {}

template <size_t... N>
void register_finishers(std::index_sequence<N...>) {
    (atrunend(finisher<N>), ...);
}
}  // namespace

// Eight finishers have their room; a ninth is a fault of the program that cannot go unseen.
TEST(UnitsDeathTest, ANinthFinisherAbortsTheProgram) {
    EXPECT_DEATH(
        {
            register_finishers(std::make_index_sequence<8>());
            std::fputs("eight registered\n", stderr);
            atrunend(finisher<8>);
        },
        "eight registered\n.*more than 8 finishers");
}

namespace {
// The headers of the project that the includes of text name, quoted or angled: the file names
// of the headers under src/.
std::vector<std::string> project_includes(const std::string& text) {
    std::set<std::string> headers;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(TAV_SOURCE_DIR) + "/src"))
        if (entry.path().extension() == ".h")
            headers.insert(entry.path().filename().string());
    const std::regex include("#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]");
    std::vector<std::string> found;
    for (std::sregex_iterator i(text.begin(), text.end(), include), end; i != end; ++i) {
        const std::string name = std::filesystem::path((*i)[1].str()).filename().string();
        if (headers.count(name) != 0)
            found.push_back(name);
    }
    return found;
}
}  // namespace

// The unit layer reports and ends nothing: it includes no header of the project but its own,
// in either form of an include.
TEST(Units, TheUnitLayerIncludesNothingAboveIt) {
    EXPECT_EQ(project_includes("#include <runend.h>\n# include \"say.h\"\n#include <cstdio>\n"),
              (std::vector<std::string>{"runend.h", "say.h"}));
    for (const char* file : {"/src/gral/units.h", "/src/gral/units.cpp"}) {
        const std::string text = read_file(std::string(TAV_SOURCE_DIR) + file);
        ASSERT_FALSE(text.empty()) << file;
        for (const std::string& name : project_includes(text))
            EXPECT_EQ(name, "units.h") << file;
    }
}
