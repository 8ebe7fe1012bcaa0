// Helpers of the PostScript device tests.
#include "pstest.h"

#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "anglerad.h"
#include "console_run.h"
#include "iocom.h"
#include "plotrec.h"
#include "psparams.h"
#include "pswrite.h"
#include "units.h"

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
    psparams = {};
    psdevstate = {};
    plt1blk = {};
    plt2blk = {};
    run_console("", [] { trigoset(); });
}

void PsTest::TearDown() {
    uclose(50);
    if (!home_.empty()) {
        EXPECT_EQ(chdir(home_.c_str()), 0);
    }
}

void ps_open_by_hand(const std::string& path, int flavour) {
    psparams = {};
    psparams.ipsunit = 50;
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
    ASSERT_TRUE(ufopen(50, path, uway::write));
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) v.push_back(line);
    return v;
}

std::vector<std::string> file_lines(const std::string& path) { return split_lines(read_file(path)); }

std::vector<std::string> ps_close_lines(const std::string& path) {
    uclose(50);
    return file_lines(path);
}

int count_lines_with(const std::string& text, const std::string& what) {
    int n = 0;
    for (const auto& l : split_lines(text))
        if (l.find(what) != std::string::npos) ++n;
    return n;
}

std::string ai_prelude() {
    const std::string path = "ai88_prelude.ps";
    write_file(path,
               "/procset { 2 dict begin /initialize {} def /terminate {} def currentdict end } def\n"
               "/Adobe_packedarray procset def\n"
               "/Adobe_cmykcolor procset def\n"
               "/Adobe_cshow procset def\n"
               "/Adobe_customcolor procset def\n"
               "/Adobe_Illustrator881 procset dup /terminate { showpage } put def\n"
               "/m { moveto } def /l { lineto } def /S { stroke } def\n"
               "/s { closepath stroke } def /b { closepath gsave fill grestore stroke } def\n"
               "/w { setlinewidth } def /G { setgray } def /g { pop } def\n"
               "/z { pop pop pop /aisize exch def pop\n"
               "     /Helvetica findfont aisize scalefont setfont } def\n"
               "/e { /aimatrix exch def } def\n"
               "/t { gsave aimatrix concat 0 0 moveto show grestore } def\n"
               "/T { } def\n");
    return path;
}
