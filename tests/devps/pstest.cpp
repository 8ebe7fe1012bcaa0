// Helpers of the PostScript device tests.
#include "pstest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "anglerad.h"
#include "console_run.h"
#include "device.h"
#include "gs_check.h"
#include "iocom.h"
#include "plotrec.h"
#include "psparams.h"
#include "pswrite.h"
#include "units.h"

// Gives each PostScript test a fresh working directory and a plot file on unit 50 whose lines can
// be compared exactly. The fixture enters the directory and clears the plot records;
// ps_open_by_hand then fills the settings and opens the unit, and the closing helpers close it
// before they read the file back. The flavour given at opening stays in a file-level variable,
// from which ps_close_lines picks the Ghostscript prelude, so a test opens before it closes.
void PsTest::SetUp() {
    char buf[4096];
    home_ = getcwd(buf, sizeof buf) ? buf : ".";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string safe;
    for (char c : std::string(info->test_suite_name()) + "." + info->name())
        safe += (c == '/' ? '_' : c);
    const std::string dir = home_ + "/" + safe;
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    ASSERT_EQ(mkdir(dir.c_str(), 0755), 0);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    iocom_standard();
    device_reset();
    plt1blk = {};
    plt2blk = {};
    run_console("", [] { trigoset(); });
}

void PsTest::TearDown() {
    uclose(kPsUnit);
    if (!home_.empty()) {
        EXPECT_EQ(chdir(home_.c_str()), 0);
    }
}

namespace {
int g_flavour = 0;  // flavour of the plot file opened by hand
}  // namespace

void ps_open_by_hand(const std::string& path, int flavour) {
    g_flavour = flavour;
    psparams = {};
    psparams.ipsunit = kPsUnit;
    psparams.ipstype = flavour;
    psparams.ipspage = 1;
    psparams.ipspath = 0;
    psparams.cpslayout = "P  ";
    psparams.pstextsize = 14.175f;
    psparams.ipsfont = 1;
    psfonts_fill(flavour);
    plt1blk.cmtodelen = 28.35f;
    plt2blk.colorflag = 1;
    plt2blk.red[2] = 50.0f;
    for (float* c : {plt2blk.red, plt2blk.green, plt2blk.blue}) c[8] = 80.0f;
    plt2blk.devcolor = 1;
    plt2blk.linecolor = 1;
    plt2blk.fillcolor = 8;
    plt2blk.txtcolor = 1;
    plt2blk.fillstyle = 1;
    plt2blk.just = 1;
    plt2blk.txtfont = 1;
    ASSERT_TRUE(ufopen(kPsUnit, path, uway::write));
}

std::vector<std::string> file_lines(const std::string& path) {
    return expect::lines_of(read_file(path));
}

std::vector<std::string> ps_close_lines_raw(const std::string& path) {
    uclose(kPsUnit);
    return file_lines(path);
}

std::vector<std::string> ps_close_lines(const std::string& path) {
    std::vector<std::string> got = ps_close_lines_raw(path);
    expect_gs_pages(path, 0, prelude_of(g_flavour));
    return got;
}

void expect_gs_pages(const std::string& path, int pages, const std::string& prelude) {
    gs_result g = gs_check(path, prelude);
    ASSERT_TRUE(g.ran);
    EXPECT_FALSE(g.error) << path << "\n" << g.log;
    EXPECT_EQ(g.pages, pages) << path;
}

std::string prelude_of(int flavour) {
    if (flavour == 3) return ai_prelude();
    if (flavour != 1) return "";
    std::string text;
    for (const auto& m : compressed_prologue()) text += m + "\n";
    // Written into the current directory, so the bare file name returned is good only while the
    // test stays there.
    write_file("prologue1.ps", text);
    return "prologue1.ps";
}

transcript open_with(const std::string& replies, vtext name, int mode) {
    return run_console(replies, [&] { intplinit(name, mode); });
}
