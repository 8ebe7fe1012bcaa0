// File opening: the dialog, prompt and silent ways, their failures, retries and the stop.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "console_run.h"
#include "expect_lines.h"
#include "fileopen.h"
#include "iocom.h"
#include "units.h"

using namespace expect;

namespace {

// The name is padded to eleven characters, as it appears in the boxes; the heads are compared
// exactly, so the blanks matter.
const std::string kName = "opef2      ";

// The box that opens an attempt. It is written again for each retry, so the tests count attempts
// by its repeats.
std::string frame(const std::string& descr) {
    return expect::frame_head(kName) + " OPENING " + descr + " FILE\n" + expect::frame_tail();
}

// The retry box: the name, the reason when a path was tried, the retry line and the pause.
std::string retry_box(const std::string& fname, const std::string& reason = "") {
    return expect::open_retry(fname, reason) + expect::slash_line();
}

// True for anything stat can reach, directories included, not just for regular files.
bool exists(const char* path) {
    struct stat st;
    return stat(path, &st) == 0;
}

}  // namespace

TEST(FileOpen, DialogChoosesTheFileAndWritesItsNameBack) {
    iocom_standard();
    // Files from an earlier run are removed first, so the checks at the end tell what this run
    // created.
    std::remove("chosen.ps");
    std::remove("taver_nolisk.ps");
    ftext<50> fname("taver_nolisk.ps");
    ftext<35> descr("postcript plot");
    // The blanks around the typed name are dropped before the file is opened.
    transcript t = run_console("   chosen.ps  \n", [&] {
        opef2(fname, descr, 50, "unknown", 0);
        uwrite(50, "%!PS");
        EXPECT_TRUE(uclose(50));
    });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, frame("postcript plot") + " Choose postcript plot file name\n");
    // The chosen name goes back into the caller's variable, filled with blanks: 9 characters and
    // 41 blanks make 50.
    EXPECT_EQ(fname.str(), std::string("chosen.ps") + std::string(41, ' '));
    EXPECT_EQ(read_file("chosen.ps"), "%!PS\n");
    // The name the caller came in with was only a proposal and must not be created as a file.
    EXPECT_FALSE(exists("taver_nolisk.ps"));
}

// A failed dialog warns and asks again. A cancelled one (an empty line) names the caller's file;
// a path typed that cannot be opened is named as typed, with the system's reason for that file
// (a file of /proc cannot be replaced by the super-user, nor written by another user). A symbolic
// link that loops, leads through a file that is not a folder or to a name too long is refused,
// and stays as it was.
TEST(FileOpen, FailedDialogWarnsAndAsksAgain) {
    write_file("afile", "a\n");
    std::remove("loop.ps");
    std::remove("via.ps");
    std::remove("long.ps");
    ASSERT_EQ(symlink("loop.ps", "loop.ps"), 0);
    ASSERT_EQ(symlink("afile/x.ps", "via.ps"), 0);
    const std::string too_long(300, 'n');
    ASSERT_EQ(symlink(too_long.c_str(), "long.ps"), 0);
    struct {
        std::string first;
        std::string box;
    } cases[] = {
        {"", retry_box("taver_nolisk.ps" + std::string(35, ' '))},
        {"  no/such/dir/plot.ps ", retry_box("no/such/dir/plot.ps", "No such file or directory")},
        {"/proc/version", retry_box("/proc/version", geteuid() == 0 ? "Operation not permitted"
                                                                    : "Permission denied")},
        {"loop.ps", retry_box("loop.ps", "Too many levels of symbolic links")},
        {"via.ps", retry_box("via.ps", "Not a directory")},
        {"afile/x.ps", retry_box("afile/x.ps", "Not a directory")},
        {"long.ps", retry_box("long.ps", "File name too long")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        iocom_standard();
        std::remove("again.ps");
        ftext<50> fname("taver_nolisk.ps");
        transcript t = run_console(c.first + "\n\n  again.ps\n", [&] {
            opef2(fname, ftext<35>("postcript plot"), 50, "unknown", 0);
            uclose(50);
        });
        const std::string once = frame("postcript plot") + " Choose postcript plot file name\n";
        EXPECT_EQ(t.out, once + c.box + once);
        EXPECT_EQ(fname.str(), "again.ps" + std::string(42, ' '));
        EXPECT_TRUE(exists("again.ps"));
        EXPECT_FALSE(exists("taver_nolisk.ps"));
    }
    for (const char* link : {"loop.ps", "via.ps", "long.ps"}) {
        struct stat st;
        EXPECT_EQ(lstat(link, &st), 0) << link;
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
        EXPECT_EQ(temporaries_of(".", link), std::vector<std::string>{}) << link;
    }
    EXPECT_EQ(read_file("afile"), "a\n");
}

TEST(FileOpen, OldStatusNeedsAnExistingRegularFile) {
    iocom_standard();
    write_file("colours.txt", "1 2 3\n");
    std::remove("missing.txt");
    ftext<25> fname("x");
    // Names alternate with empty lines that answer the pauses. A missing file, a directory and a
    // device are refused in turn before the regular file is accepted.
    transcript t = run_console("missing.txt\n\n.\n\n/dev/null\n\ncolours.txt\n", [&] {
        // The status is given in capitals with trailing blanks and still has to work as "old".
        opef2(fname, ftext<45>("color table input"), 20, "OLD  ", 0);
        std::string line;
        EXPECT_EQ(uread(20, line), ustat::ok);
        EXPECT_EQ(line, "1 2 3");
        uclose(20);
    });
    EXPECT_FALSE(t.ended);
    const std::string once = frame("color table input") + " Choose color table input file name\n";
    // Each box names the path typed in the dialog and the reason it could not be opened.
    EXPECT_EQ(t.out, once + retry_box("missing.txt", "No such file or directory") + once +
                         retry_box(".", "Is a directory") + once +
                         retry_box("/dev/null", "Not a regular file") + once);
    EXPECT_EQ(fname.str(), "colours.txt" + std::string(14, ' '));
    // With the old status a missing file is reported, not created.
    EXPECT_FALSE(exists("missing.txt"));
}

TEST(FileOpen, EndOfInputInTheDialogEndsTheRun) {
    iocom_standard();
    ftext<50> fname("p.ps");
    // End of input is different from an empty line. An empty line cancels the dialog and leads to
    // a retry; with no input left a retry could not succeed, so the run ends.
    transcript t =
        run_console("", [&] { opef2(fname, ftext<35>("postcript plot"), 50, "unknown", 0); });
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.status, 0);
    EXPECT_FALSE(uisopen(50));
}

TEST(FileOpen, PromptWayOffersTheCurrentName) {
    iocom_standard();
    write_file("replies.txt", "\nother.dat\n");
    std::remove("current.dat");
    std::remove("other.dat");
    ASSERT_TRUE(ufopen(7, "replies.txt", uway::read));
    // Reading replies from a unit other than the console's switches opef2 from the dialog to the
    // prompt way, although the last argument is still 0.
    iocom.iuin = 7;
    ftext<25> fname("current.dat");
    // The first reply in the file is empty and keeps current.dat; the second names other.dat. The
    // console itself gets no input, so a read from it would end the run.
    transcript t = run_console("", [&] {
        opef2(fname, ftext<35>("plot"), 30, "unknown", 0);
        uclose(30);
        opef2(fname, ftext<35>("plot"), 30, "unknown", 0);
        uclose(30);
    });
    uclose(7);
    EXPECT_FALSE(t.ended);
    EXPECT_TRUE(exists("current.dat"));
    EXPECT_TRUE(exists("other.dat"));
    EXPECT_EQ(fname.str(), "other.dat" + std::string(16, ' '));
    EXPECT_EQ(t.out.find(" Choose"), std::string::npos);
    EXPECT_NE(t.out.find(" Enter plot file name\n"), std::string::npos);
    EXPECT_NE(t.out.find(" Default = current.dat\n"), std::string::npos);
}

TEST(FileOpen, FlagOneStopsTheRunWhenTheFileCannotBeOpened) {
    iocom_standard();
    std::remove("absent.txt");
    ftext<25> fname("absent.txt");
    transcript t =
        run_console("\n", [&] { opef2(fname, ftext<45>("color table input"), 20, "old", 1); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(t.err, expect::notice(expect::kRunStopped));
    EXPECT_EQ(t.out,
              frame("color table input") + expect::error_head(kName) +
                  " COULD NOT OPEN FILE absent.txt" + std::string(15, ' ') +
                  "\n No such file or directory\n for unit =   20\n ===> STOPPING EXECUTION\n" +
                  expect::pause() + expect::star_line());
}

TEST(FileOpen, SilentWayOpensTheGivenNameAndRetriesIt) {
    iocom_standard();
    write_file("given.txt", "g\n");
    // The leading blanks are dropped when the file is opened, as the path recorded for the unit
    // shows below.
    ftext<25> fname("  given.txt");
    transcript t = run_console("", [&] { opef2(fname, ftext<35>("data"), 21, "old", 1); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, frame("data"));
    EXPECT_EQ(upath(21), "given.txt");
    uclose(21);

    // Another flag warns and tries the same name again after each pause, until input ends.
    fname = "nothere.txt";
    // The single line answers the first pause. The second attempt fails in the same way, and its
    // pause meets the end of input, which ends the run.
    t = run_console("\n", [&] { opef2(fname, ftext<35>("data"), 21, "old", 2); });
    EXPECT_TRUE(t.ended);
    const std::string box = retry_box(fname.str(), "No such file or directory");
    EXPECT_EQ(t.out.substr(0, (frame("data") + box).size()), frame("data") + box);
    // Searching from position 1 skips the opening frame, so a match proves that a second attempt
    // was made.
    EXPECT_NE(t.out.find(frame("data"), 1), std::string::npos);

    // With the pause switch off the retry still waits for a line rather than spinning.
    iocom.lpause = 0;
    // The two empty lines are used up by the retries and the end of input then stops the run.
    // Without that wait the same name would be tried forever and this test would not finish.
    t = run_console("\n\n", [&] { opef2(fname, ftext<35>("data"), 21, "old", 3); });
    EXPECT_TRUE(t.ended);
}

TEST(FileOpen, DirectoriesDevicesAndOddNamesFail) {
    // On a repeated run the directory and the pipe may already be there; the calls then fail
    // without harm, so their results are not checked.
    mkdir("adir", 0755);
    mkfifo("apipe", 0644);  // opening a pipe to read would wait for a writer
    // The path is a std::string because one case holds a null byte; the explicit length 3 keeps
    // the "b" after it. Cutting the name at the null would open "a", which is checked after the
    // loop.
    struct {
        std::string path;
        const char* status;
    } cases[] = {
        {"adir", "old"},
        {"adir", "unknown"},
        {"/dev/null", "old"},
        {"/dev/null", "unknown"},
        {"     ", "unknown"},
        {std::string("a\0b", 3), "unknown"},
        {"no/such/dir/f.ps", "unknown"},
        {"apipe", "old"},
        {"apipe", "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(unitopen(40, ctext(c.path), ctext(c.status, int(strlen(c.status)))));
        EXPECT_FALSE(uisopen(40));
    }
    EXPECT_FALSE(exists("a"));

    // A file that may be neither read nor written, opened by an ordinary user (the super-user
    // reads every file).
    write_file("secret.txt", "s\n");
    chmod("secret.txt", 0);
    // Both results come back as text, since the function hands over a string; "0 0" means both
    // openings failed.
    EXPECT_EQ(as_ordinary_user([] {
                  return std::to_string(unitopen(40, "secret.txt", "old")) + " " +
                         std::to_string(unitopen(40, "secret.txt", "unknown"));
              }),
              "0 0");
    // The permissions are put back so that a later run can write the file again.
    chmod("secret.txt", 0644);
}

TEST(FileOpen, PathIsOpenedAsTyped) {
    iocom_standard();
    // The dollar sign has no special meaning in a typed path: a file with the literal name $HOME
    // must appear in the current directory.
    std::remove("$HOME");
    ftext<50> fname("p");
    transcript t =
        run_console("$HOME\n", [&] { opef2(fname, ftext<35>("plot"), 50, "unknown", 0); });
    EXPECT_FALSE(t.ended);
    EXPECT_TRUE(uclose(50));
    EXPECT_TRUE(exists("$HOME"));
    EXPECT_EQ(fname.str().substr(0, 6), "$HOME ");
}

TEST(FileOpen, LongDescriptionCutsTheQuestionNotTheFrame) {
    iocom_standard();
    ftext<50> fname("p");
    const std::string descr = "a rather long description of a file";  // 35 characters
    transcript t = run_console("long.txt\n", [&] { opef2(fname, ctext(descr), 50, "unknown", 0); });
    uclose(50);
    // In full the question would be 7 + 35 + 10 = 52 characters, "Choose ", the description and "
    // file name". It is cut after 47, losing " name", while the frame shows the description whole.
    EXPECT_EQ(t.out, frame(descr) + " Choose " + descr + " file\n");
}

TEST(FileOpen, PromptWayFailureShowsTypedNameThenOffersIt) {
    iocom_standard();
    write_file("replies.txt", "none.tbl\n\n");
    write_file("ok.tbl", "x\n");
    ftext<25> fname("ok.tbl");
    // Replies come from unit 7; the pauses read the console, whose input ends in the second.
    transcript t = run_console("\n", [&] {
        ASSERT_TRUE(ufopen(7, "replies.txt", uway::read));
        iocom.iuin = 7;
        opef2(fname, ftext<35>("color table input"), 20, "OLD  ", 0);
    });
    uclose(7);
    iocom_standard();
    EXPECT_TRUE(t.ended);
    EXPECT_FALSE(uisopen(20));
    const std::string dots = " " + rep(42, '.') + "\n";
    const std::string prompt = frame("color table input") + dots +
                               " Enter color table input file name\n"
                               " or return for default value\n";
    const std::string box =
        expect::open_retry("none.tbl" + rep(17, ' '), "No such file or directory");
    const std::string echo = " New value = none.tbl" + rep(17, ' ') + "\n" + dots;
    EXPECT_EQ(t.out, prompt + " Default = ok.tbl\n" + echo + box + expect::slash_line() + prompt +
                         " Default = none.tbl\n ichar =  32 => use default value\n" + echo + box);
    EXPECT_EQ(fname.str(), "none.tbl" + rep(17, ' '));
}
