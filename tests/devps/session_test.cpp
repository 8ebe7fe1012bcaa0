// Whole runs of tavernolisk_ps in the Compressed and Illustrator 88 flavours: settings chosen
// in the dialogue, stereonets, symbols, page breaks and a plot opened from the new-page
// dialogue; every plot file through Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "expect_lines.h"
#include "pstest.h"
#include "sessions.h"

using expect::count_of;

// Compressed, landscape US Letter, 2 copies: a net, a page break, a plane.
TEST(PsSession, CompressedLandscapeWithCopiesAndTwoPages) {
    std::remove("vekto7_ini.txt");
    std::remove("c1.ps");
    transcript t = session("\n600\nn\nn\n2\nLUS\n1\nc1.ps\n19\n0\n200\n20\n\n9999\n");
    EXPECT_EQ(t.status, 0) << t.err;
    const std::string ps = read_file("c1.ps");
    const lines got = expect::lines_of(ps);
    ASSERT_GT(got.size(), 60u);
    EXPECT_EQ(got[0], "%!");
    EXPECT_EQ(std::count(got.begin(), got.end(), " /#copies  2 def"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), " 612 0 translate 90 rotate"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "%%Page:   2   2"), 1);
    EXPECT_EQ(got[got.size() - 2], "%%Pages:   2");
    EXPECT_EQ(ps.find("\nnewpath\n"), std::string::npos);  // the macros only
    EXPECT_NE(ps.find("\nnp\n"), std::string::npos);
    EXPECT_EQ(read_file("vekto7_ini.txt"), "  F   2 LUS  1\n" + std::string(14, ' ') + "\n");
    expect_gs_pages("c1.ps", 2);
}

// A settings file whose record is a column short (the flavour one column early) is read as a
// formatted read reads it: its settings are shown and used, and the file is left as it is.
TEST(PsSession, AShortSettingsRecordIsReadAndNotRewritten) {
    write_file("vekto7_ini.txt", "  T   3 LA4 3\n");
    std::remove("short.ps");
    transcript t = session("\n600\n\nshort.ps\n20\n\n9999\n");
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_NE(t.out.find(" Overlay ?  = Yes\n # Copies   =   3\n System     = Landscape A4\n"
                         " PostScript = Illustrator v.2 = 88\n"),
              std::string::npos)
        << t.out;
    EXPECT_EQ(t.out.find("updated or created"), std::string::npos);
    EXPECT_EQ(read_file("vekto7_ini.txt"), "  T   3 LA4 3\n");
    const std::string ps = read_file("short.ps");
    EXPECT_EQ(ps.rfind("%!PS-Adobe-2.0 EPSF-1.2\n", 0), 0u);
    EXPECT_NE(ps.find("\n%%EndSetup\n 595 0 translate 90 rotate\n"), std::string::npos);
    expect_gs_pages("short.ps", 1, ai_prelude());
}

// Illustrator 88, landscape A4: a net and filled symbols, then a new plot from the new-page
// dialogue, which asks the settings again and titles the file in its 20-character name.
TEST(PsSession, IllustratorWithANewPlotFromTheNewPageDialogue) {
    std::remove("vekto7_ini.txt");
    std::remove("a1.ps");
    std::remove("a2.ps");
    transcript t = session(
        "\n600\nn\nn\n1\nla4\n3\na1.ps\n100\n10\n-4\n99\n19\n1\n\n\na2.ps\n603\n"
        "20\n\n9999\n");
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(count_of(t.out, " (dex7qt) Use default settings ? ?\n"), 2u);
    const std::string a1 = read_file("a1.ps"), a2 = read_file("a2.ps");
    const lines g1 = expect::lines_of(a1), g2 = expect::lines_of(a2);
    ASSERT_GT(g1.size(), 30u);
    ASSERT_GT(g2.size(), 30u);
    EXPECT_EQ(g1[1], "%%Title: a1.ps" + std::string(45, ' '));
    EXPECT_EQ(g2[1], "%%Title: a2.ps" + std::string(15, ' '));
    EXPECT_NE(a1.find("\n%%EndSetup\n 595 0 translate 90 rotate\n 0.00 G\n 0.00 g\n"),
              std::string::npos);
    EXPECT_NE(a1.find("\nb\n"), std::string::npos);  // the filled symbol
    EXPECT_EQ(count_of(a1, "showpage"), 0u);
    EXPECT_EQ(g1.back(), "%%EOF");
    EXPECT_EQ(g2.back(), "%%EOF");
    expect_gs_pages("a1.ps", 1, ai_prelude());
    expect_gs_pages("a2.ps", 1, ai_prelude());
}
