// The device checked from the outside: closing and font-menu transcripts, clamp boxes, colour
// kinds, font tables, the scale, calls without a plot, far texts, openings and page counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_run.h"
#include "device.h"
#include "expect_lines.h"
#include "iocom.h"
#include "plotrec.h"
#include "psparams.h"
#include "pstest.h"
#include "units.h"

using lines = std::vector<std::string>;

class PsAccept : public PsTest {};

namespace {

std::string L(const std::string& s) { return " " + s + "\n"; }
const std::string kDots = " " + std::string(42, '.') + "\n";

// The Ghostscript prelude of a file opened by hand in the flavour ("" for NeWS).
std::string prelude_of(int flavour) {
    if (flavour == 3) return ai_prelude();
    if (flavour != 1) return "";
    std::string text;
    for (const auto& m : compressed_prologue()) text += m + "\n";
    write_file("prologue1.ps", text);
    return "prologue1.ps";
}

// Opens a plot through intplinit with the console replies (settings, then the file name).
transcript open_with(const std::string& replies, vtext name, int mode = 2) {
    return run_console(replies, [&] { intplinit(name, mode); });
}

}  // namespace

TEST_F(PsAccept, ClosingDialogueAndTrailer) {
    ps_open_by_hand("c.ps", 2);
    transcript t = run_console("\n", [] { intplend(); });
    EXPECT_EQ(t.out, expect::frame_head("plend      ") + L("Ready to close the PostScript plot file") +
                         kDots + L("Enter CR = Return to close the PostScript file") +
                         L("New value =  ") + kDots + L("The PostScript plot file is closed") +
                         expect::frame_tail());
    EXPECT_EQ(file_lines("c.ps"), (lines{"showpage", "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"}));
    EXPECT_FALSE(uisopen(50));
    expect_gs_pages("c.ps", 1);
}

// A path still open is stroked before the trailer and before a page break, in every flavour.
TEST_F(PsAccept, OpenPathIsStrokedAtTheEndAndAtPageBreaks) {
    const char* stroke[3] = {"sk", "stroke", "S"};
    for (int f = 1; f <= 3; ++f) {
        ps_open_by_hand("s.ps", f);
        float x = 1, y = 2;
        psmoveto(x, y, 1);
        intnewpage();
        psmoveto(x, y, 1);
        run_console("\n", [] { intplend(); });
        lines got = file_lines("s.ps");
        const size_t at = f == 3 ? 1 : 2;
        ASSERT_GT(got.size(), at + 6) << f;
        EXPECT_EQ(got[at], stroke[f - 1]) << f;
        EXPECT_EQ(got[at + 1], "gsave showpage") << f;
        EXPECT_EQ(got[at + 4], "%%Page:   2   2") << f;
        EXPECT_EQ(got[at + 4 + at + 1], stroke[f - 1]) << f;
        expect_gs_pages("s.ps", 2, prelude_of(f));
    }
}

// Page comments keep their 3-column fields up to 999 and widen beyond.
TEST_F(PsAccept, PageCounts) {
    ps_open_by_hand("k.ps", 2);
    for (int i = 0; i < 13; ++i) intnewpage();
    EXPECT_EQ(psparams.ipspage, 14);
    for (int i = 0; i < 987; ++i) intnewpage();
    run_console("\n", [] { intplend(); });
    lines got = file_lines("k.ps");
    EXPECT_NE(std::find(got.begin(), got.end(), "%%Page:  14  14"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "%%Page: 999 999"), got.end());
    EXPECT_EQ(got[got.size() - 2], "%%Pages: 1001");
    expect_gs_pages("k.ps", 1001);
}

TEST_F(PsAccept, FontMenuAndModes) {
    ps_open_by_hand("f.ps", 2);
    plt2blk.txtfont = 4;
    int font = 9;
    transcript t = run_console("7\n", [&] { stextfont(font, 2); });
    std::string want = expect::frame_head("stextfont  ") + L(std::string(43, '-')) +
                       L("         TEXT FONT") + L(std::string(43, '-')) +
                       L("present value..............       4");
    const char* menu[] = {"Helvetica..................1", "Helvetica-Bold.............2",
                          "Helvetica-Oblique..........3", "Helvetica-BoldOblique......4",
                          "Times-Roman................5", "Times-Bold.................6",
                          "Times-Italic...............7", "Times-BoldItalic...........8",
                          "Courier....................9", "Courier-Bold..............10",
                          "Courier-Oblique...........11", "Courier-BoldOblique.......12",
                          "Symbol....................13", "Symbol-Bold...............14",
                          "Symbol-Oblique............15", "Symbol-BoldOblique........16"};
    for (auto m : menu) want += L(m);
    want += expect::frame_tail() + kDots + L("Enter your choice") + L("inside  [1,16]") +
            L("or return for default value") + L("Default =            4") +
            L("New value =             7") + kDots;
    EXPECT_EQ(t.out, want);
    EXPECT_EQ(font, 7);
    EXPECT_EQ(psparams.ipsfont, 7);
    EXPECT_EQ(plt2blk.txtfont, 7);

    // 4: the menu starts from font 1, without the announcement of 5.
    t = run_console("\n", [&] { stextfont(font, 4); });
    EXPECT_NE(t.out.find(" present value..............       1\n"), std::string::npos);
    EXPECT_EQ(t.out.find("INITIALISING"), std::string::npos);
    EXPECT_EQ(font, 1);
    // 3: the stored font, silently.
    font = 12;
    t = run_console("", [&] { stextfont(font, 3); });
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(font, 1);
    // 5: font 1 with its announcement and no closing line.
    font = 3;
    t = run_console("", [&] { stextfont(font, 5); });
    EXPECT_EQ(t.out, expect::frame_head("stextfont  ") + L("INITIALISING TEXT FONT TO: 1 = Helvetica"));

    // Modes outside 0..5, the even ones too: no menu, a warning, nothing stored, no stroke.
    for (int inter : {6, -1, 8, -2}) {
        font = 2;
        float x = 1, y = 1;
        psmoveto(x, y, 1);
        t = run_console("\n", [&] { stextfont(font, inter); });
        std::string num = std::to_string(inter);
        EXPECT_EQ(t.out, expect::warning_head("stextfont  ") +
                             L("inter = " + std::string(6 - num.size(), ' ') + num) +
                             L("===> NO ACTION") + expect::pause() + expect::slash_line())
            << inter;
        EXPECT_EQ(psparams.ipsfont, 1);
        EXPECT_EQ(psparams.ipspath, 1);
        psstrokepath();
    }
    ps_close_lines("f.ps");
}

TEST_F(PsAccept, FontTablesOfEveryFlavour) {
    const char* names[16] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique",
                             "Helvetica-BoldOblique", "Times-Roman", "Times-Bold", "Times-Italic",
                             "Times-BoldItalic", "Courier", "Courier-Bold", "Courier-Oblique",
                             "Courier-BoldOblique", "Symbol", "Symbol-Bold", "Symbol-Oblique",
                             "Symbol-BoldOblique"};
    const char* macros[16] = {"HPP", "HBP", "HPI", "HBI", "TPP", "TBP", "TPI", "TBI",
                              "CPP", "CBP", "CPI", "CBI", "SPP", "SBP", "SPI", "SBI"};
    for (int f = 1; f <= 3; ++f) {
        ps_open_by_hand("t.ps", f);
        plt2blk.just = 1;
        lines want;
        for (int k = 0; k < 16; ++k) {
            std::string entry = f == 1 ? macros[k] : f == 2 ? std::string("/") + names[k] : names[k];
            EXPECT_EQ(psparams.fonts[k].str(), entry + std::string(22 - entry.size(), ' '));
            int font = k + 1;
            stextfont(font, 1);
            detext2(1.0f, 2.0f, "a");
            if (f == 3) {
                want.push_back("/_" + entry + " 14 23.25 0 0 z [  1.000  0.000  0.000  1.000     1.0     2.0]e");
                want.push_back("(a)t T");
            } else {
                want.push_back(f == 1 ? "1.00 2.00 M" : "1.00 2.00 moveto");
                want.push_back("14 " + entry + (f == 1 ? " sym" : " findfont exch scalefont setfont"));
                want.push_back("(a) show");
            }
        }
        EXPECT_EQ(ps_close_lines("t.ps"), want) << "flavour " << f;
    }
}

// Both coordinates out of range in one move: two boxes, x first, and the bounds written.
TEST_F(PsAccept, ClampBoxesOfAMove) {
    ps_open_by_hand("k.ps", 2);
    float x = 1.0e8f, y = -1.2e8f;
    transcript t = run_console("\n\n", [&] { psmoveto(x, y, 0); });
    EXPECT_EQ(t.out, expect::warning_head("psmoveto   ") + L("x in meters =  0.353E+05") +
                         L("==> reset to xmax =  0.349E+05") + expect::pause() +
                         expect::slash_line() + expect::warning_head("psmoveto   ") +
                         L("y in meters = -0.423E+05") + L("==> reset to ymin = -0.349E+05") +
                         expect::pause() + expect::slash_line());
    EXPECT_EQ(x, 9.9e7f);
    EXPECT_EQ(y, -9.9e7f);
    EXPECT_EQ(ps_close_lines("k.ps"), (lines{" 99000000. -99000000. moveto"}));
}

// Polygon points are clamped in every flavour, Illustrator 88 included.
TEST_F(PsAccept, PolygonPointsAreClamped) {
    ps_open_by_hand("q.ps", 3);
    const float x[3] = {0.0f, 2e8f, 0.0f}, y[3] = {0.0f, 0.0f, 3.0f};
    const int n = 3;
    transcript t = run_console("\n", [&] { depolygon(x, y, n); });
    EXPECT_EQ(count_lines_with(t.out, " x in meters =  0.706E+05"), 1);
    EXPECT_EQ(ps_close_lines("q.ps"), (lines{"0.00 0.00 m", " 99000000. 0.00 l", "0.00 3.00 l", "b"}));
}

TEST_F(PsAccept, ScaleEntryAndTextSize) {
    ps_open_by_hand("m.ps", 1);
    for (auto& c : plt1blk.cm0tode) c[0] = c[1] = 7.0f;
    plt1blk.cmtode1(1, 2) = plt1blk.cmtode1(2, 1) = 3.0f;
    float x = 1, y = 1;
    psmoveto(x, y, 1);
    scm2de();
    EXPECT_EQ(plt1blk.cmtodelen, 28.35f);
    EXPECT_EQ(plt1blk.cmtode1(1, 1), 28.35f);
    EXPECT_EQ(plt1blk.cmtode1(2, 2), 28.35f);
    EXPECT_EQ(plt1blk.cmtode1(1, 2), 0.0f);
    EXPECT_EQ(plt1blk.cmtode1(2, 1), 0.0f);
    for (auto& c : plt1blk.cm0tode) {
        EXPECT_EQ(c[0], 0.0f);
        EXPECT_EQ(c[1], 0.0f);
    }
    const float h = 0.5f;
    intstextsize(h);
    EXPECT_EQ(psparams.pstextsize, 0.5f * 28.35f);
    // Neither writes a line nor strokes the open path.
    EXPECT_EQ(psparams.ipspath, 1);
    EXPECT_EQ(ps_close_lines_raw("m.ps"), (lines{"np", "1.00 1.00 M"}));
}

// Kind 0 repeats the recorded colour, 2 is the fill colour, -1 colour 1; other kinds do nothing.
TEST_F(PsAccept, ColourKinds) {
    ps_open_by_hand("r.ps", 2);
    plt2blk.red[3] = 12.5f;
    plt2blk.green[3] = 100.0f;
    plt2blk.blue[3] = 33.3f;
    plt2blk.devcolor = 3;
    psrgbcolor(0);
    plt2blk.fillcolor = 8;
    psrgbcolor(2);
    EXPECT_EQ(plt2blk.devcolor, 8);
    psrgbcolor(2);
    psrgbcolor(7);
    psrgbcolor(-2);
    psrgbcolor(-1);
    EXPECT_EQ(plt2blk.devcolor, 1);
    EXPECT_EQ(ps_close_lines("r.ps"), (lines{" 0.125  1.000  0.333 setrgbcolor",
                                           " 0.800  0.800  0.800 setrgbcolor",
                                           " 0.000  0.000  0.000 setrgbcolor"}));
}

// The core can reach the device without an open plot (at load, or after closing): no failure.
TEST_F(PsAccept, CallsWithoutAPlotDoNotFail) {
    psparams = {};
    plt2blk.colorflag = 1;
    const float w = 1.0f;
    transcript t = run_console("", [&] {
        const float x[2] = {1, 2}, y[2] = {1, 2};
        const int n = 2;
        for (int flavour : {0, 2}) {
            psparams.ipstype = flavour;
            intslinewidth(w);
            deline(x, y, n);
            depolygon(x, y, n);
            detext2(1.0f, 1.0f, "x");
            intstextsize(w);
        }
    });
    EXPECT_FALSE(t.ended) << t.err;
    EXPECT_EQ(t.out, "");
}

// Illustrator 88 text at -90 degrees, 1 cm high, with code 8 (placed like column 1): the open
// path is stroked first and the string escaped.
TEST_F(PsAccept, IllustratorTextTurnedAndEscaped) {
    ps_open_by_hand("i.ps", 3);
    psparams.pstextsize = 28.35f;
    plt2blk.txtangle = -90.0f;
    plt2blk.just = 8;
    float x = 1, y = 1;
    psmoveto(x, y, 1);
    detext2(-20.0f, 99999.9f, " (a\\) ");
    EXPECT_EQ(ps_close_lines("i.ps"),
              (lines{"1.00 1.00 m", "S",
                     "/_Helvetica 28 46.49 0 0 z [ -0.000 -1.000  1.000 -0.000   -20.0 99999.9]e",
                     "( \\(a\\\\\\) )t T"}));
}

// Far off the page: numbers that fill or overflow their columns stay apart and readable.
TEST_F(PsAccept, FarTextsStayReadable) {
    struct { int flavour; float x, y, angle; lines want; } cases[] = {
        {3, -20.0f, 150000.0f, 0.0f,
         {"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000   -20.0 150000.0]e", "(a)t T"}},
        {3, -12345.0f, 2.0e6f, 0.0f,
         {"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000 -12345.0 2000000.0]e", "(a)t T"}},
        {1, 10.0f, 20.0f, 12000.0f,
         {"10.00 20.00 M", " 12000.00 rotate", "14 HPP sym", "(a) show", " -12000.00 rotate"}},
        {1, 10.0f, 20.0f, 1000.0f,
         {"10.00 20.00 M", "1000.00 rotate", "14 HPP sym", "(a) show", " -1000.00 rotate"}},
    };
    for (const auto& c : cases) {
        ps_open_by_hand("far.ps", c.flavour);
        plt2blk.just = 1;
        plt2blk.txtangle = c.angle;
        detext2(c.x, c.y, "a");
        EXPECT_EQ(ps_close_lines("far.ps"), c.want) << c.x << " " << c.y << " " << c.angle;
    }
}

// An odd mode opens the named file without the file dialog and leaves the name alone.
TEST_F(PsAccept, OddModeOpensTheNamedFileSilently) {
    plt2blk.colorflag = 1;
    ftext<20> name("silent.ps");
    transcript t = open_with("\n", name, 1);
    EXPECT_FALSE(t.ended) << t.out;
    EXPECT_EQ(t.out.find("Choose"), std::string::npos);
    EXPECT_EQ(name.str(), "silent.ps           ");
    ASSERT_TRUE(uisopen(50));
    uclose(50);
    EXPECT_EQ(file_lines("silent.ps")[0], "%!");
    expect_gs_pages("silent.ps", 0);
}

// A settings file that was read is written back when the defaults are declined, even unchanged.
TEST_F(PsAccept, DeclinedDefaultsRewriteTheFile) {
    write_file("vekto7_ini.txt", "  F   1 P    2\nsecond line\n");
    ftext<50> name("x");
    transcript t = open_with("n\n\n\n\n\nplot.ps\n", name);
    uclose(50);
    EXPECT_EQ(count_lines_with(t.out, " vekto7_ini.txt updated or created"), 1);
    EXPECT_EQ(read_file("vekto7_ini.txt"), "  F   1 P    2\n" + std::string(14, ' ') + "\n");
    EXPECT_NE(t.out.find(" Default = P\n ichar =  32 => use default value\n New value = P  \n"),
              std::string::npos);
    expect_gs_pages("plot.ps", 0);
}

TEST_F(PsAccept, OpeningsWithOddSettingsAndNames) {
    // A record without its newline is read.
    write_file("vekto7_ini.txt", "  T   3 LA4  3");
    ftext<20> name("Next_plot");
    transcript t = open_with("\nplot.ps\n", name);
    uclose(50);
    EXPECT_NE(t.out.find(" Overlay ?  = Yes\n # Copies   =   3\n System     = Landscape A4\n"
                         " PostScript = Illustrator v.2 = 88\n"),
              std::string::npos);
    EXPECT_EQ(t.out.find("updated"), std::string::npos);
    expect_gs_pages("plot.ps", 1, ai_prelude());

    // An unknown layout code from the file is the layout reply's default and is rejected.
    write_file("vekto7_ini.txt", "  F   1 XYZ  2\n");
    t = open_with("n\n\n\n\nP\n\nplot.ps\n", name);
    uclose(50);
    EXPECT_NE(t.out.find(" Default = XYZ\n"), std::string::npos);
    EXPECT_EQ(count_lines_with(t.out, " Unknown command ==> Asking again"), 1);
    EXPECT_EQ(read_file("vekto7_ini.txt"), "  F   1 P    2\n" + std::string(14, ' ') + "\n");
    expect_gs_pages("plot.ps", 0);

    // A chosen name longer than the caller's text is cut there, in the title too.
    t = open_with("n\nn\n1\nP\n3\na_very_long_plot_file_name.ps\n", name);
    uclose(50);
    EXPECT_EQ(name.str(), "a_very_long_plot_fil");
    EXPECT_EQ(file_lines("a_very_long_plot_file_name.ps")[1], "%%Title: a_very_long_plot_fil");
    expect_gs_pages("a_very_long_plot_file_name.ps", 1, ai_prelude());
}
