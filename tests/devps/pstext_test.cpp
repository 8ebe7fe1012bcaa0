// Texts, polygons, the font setter and menu, font tables and the scale entry: the exact
// plot-file lines in each flavour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

// Pins the exact plot-file lines that texts, polygons and font changes produce in three flavours:
// 1 with short macros, 2 with plain PostScript operators, 3 for Illustrator. A test opens a file
// by hand, changes the shared records plt1blk, plt2blk or psparams, calls the drawing entries and
// compares the closed file with the lines it wants. Opening resets only part of these records, so
// tests that loop over cases set what they vary after each opening.
class PsText : public PsTest {};

TEST_F(PsText, EastRotatedAndCentredInFlavoursOneAndTwo) {
    struct {
        int flavour;
        lines want;
    } cases[] = {
        {1,
         {"301.18 414.86 M", "  30.00 rotate", "14 HPP sym", "(East)", "sl -2 div 0 G", "show",
          " -30.00 rotate"}},
        {2,
         {"301.18 414.86 moveto", "  30.00 rotate", "14 /Helvetica findfont exch scalefont setfont",
          "(East)", "dup stringwidth pop -2 div 0 rmoveto", "show", " -30.00 rotate"}},
    };
    for (const auto& c : cases) {
        ps_open_by_hand("east.ps", c.flavour);
        // The minus asks for trimming, 6 for the middle row, centred. Half of the 14.175 points,
        // 7.0875, is moved at right angles to the text: 297.64 + 7.0875 sin 30 = 301.18 and 421 -
        // 7.0875 cos 30 = 414.86. Centring is left to the PostScript code, which measures the
        // string itself, and the rotation is taken back after the text.
        plt2blk.just = -6;
        plt2blk.txtangle = 30.0f;
        detext2(297.64f, 421.0f, "  East ");
        EXPECT_EQ(ps_close_lines("east.ps"), c.want) << "flavour " << c.flavour;
    }
}

TEST_F(PsText, NorthInIllustrator) {
    ps_open_by_hand("north.ps", 3);
    plt2blk.just = 1;
    plt2blk.txtangle = 30.0f;
    detext2(297.64f, 421.0f, "North");
    // The matrix holds cos, sin, -sin and cos of 30 degrees, then the unshifted position. The
    // number after the size follows the text height: 14.175 points give 23.25, and 28.35 points in
    // a later test give 46.49.
    EXPECT_EQ(ps_close_lines("north.ps"),
              (lines{"/_Helvetica 14 23.25 0 0 z [  0.866  0.500 -0.500  0.866   297.6   421.0]e",
                     "(North)t T"}));
}

// The Illustrator text object writes a far position as it is, but one that is not finite is
// clamped with the box of the path writer, naming the text entry.
TEST_F(PsText, IllustratorTextAtANonFinitePlaceIsClamped) {
    ps_open_by_hand("far.ps", 3);
    plt2blk.just = 1;
    plt2blk.txtangle = 0.0f;
    transcript t = run_console("\n\n", [] {
        detext2(1.0e9f, 2.0f, "Far");
        detext2(std::numeric_limits<float>::infinity(), std::nanf(""), "Lost");
    });
    // Both warnings belong to the second text, one for x and one for y; the finite 1.0e9 passes
    // without one.
    EXPECT_EQ(count_lines_with(t.out, "subroutine detext2"), 2) << t.out;
    EXPECT_NE(t.out.find(" ==> reset to xmax =  0.349E+05\n"), std::string::npos);
    // NaN goes to the lower bound. The file then holds 99000000.0 and -99000000.0, not the figures
    // in the messages.
    EXPECT_NE(t.out.find(" ==> reset to ymin = -0.349E+05\n"), std::string::npos);
    const std::string head = "/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000 ";
    EXPECT_EQ(ps_close_lines("far.ps"), (lines{head + "1000000000.0     2.0]e", "(Far)t T",
                                               head + "99000000.0 -99000000.0]e", "(Lost)t T"}));
}

TEST_F(PsText, PlainTextAndItsColour) {
    ps_open_by_hand("plain.ps", 1);
    plt2blk.just = 1;
    detext2(10.0f, 20.0f, "ab ");
    plt2blk.txtcolor = 2;
    plt2blk.just = 3;  // right end: horizontal shift only
    detext2(10.0f, 20.0f, "ab ");
    // The first text has the device's current colour, so no colour line precedes it; colour 2 adds
    // one to the second. Code 3 moves left by the whole width, and the trailing blank stays in
    // both strings because the codes are positive.
    EXPECT_EQ(ps_close_lines("plain.ps"),
              (lines{"10.00 20.00 M", "14 HPP sym", "(ab ) show", "10.00 20.00 M", "14 HPP sym",
                     " 0.500  0.000  0.000 setrgbcolor", "(ab )", "sl -1 div 0 G", "show"}));
}

// Trimming by the sign of the code, escapes, and the baseline of the middle and top rows.
TEST_F(PsText, SpanEscapesAndRows) {
    // Rows lower the baseline by half the size or all of it: 20 - 7.0875 = 12.91 for code 5 and 20
    // - 14.175 = 5.82 for 8 and 9. At 90 degrees the same move goes along x, so code 11 gives 10 +
    // 14.175 = 24.17. A blank string that is trimmed still leaves one blank to show.
    struct {
        int just;
        float angle;
        const char* text;
        lines want;
    } cases[] = {
        {-1, 0.0f, "  ab  ", {"10.00 20.00 M", "14 HPP sym", "(ab) show"}},
        {1, 0.0f, "  ab  ", {"10.00 20.00 M", "14 HPP sym", "(  ab  ) show"}},
        {-1, 0.0f, "    ", {"10.00 20.00 M", "14 HPP sym", "( ) show"}},
        {1, 0.0f, "a(b)c\\d\xe9", {"10.00 20.00 M", "14 HPP sym", "(a\\(b\\)c\\\\d\xe9) show"}},
        {5, 0.0f, "m", {"10.00 12.91 M", "14 HPP sym", "(m) show"}},
        {9, 0.0f, "t", {"10.00 5.82 M", "14 HPP sym", "(t) show"}},
        {11,
         90.0f,
         "t",
         {"24.17 20.00 M", "  90.00 rotate", "14 HPP sym", "(t)", "sl -1 div 0 G", "show",
          " -90.00 rotate"}},
        {8, 0.0f, "c", {"10.00 5.82 M", "14 HPP sym", "(c) show"}},
    };
    for (const auto& c : cases) {
        ps_open_by_hand("span.ps", 1);
        plt2blk.just = c.just;
        plt2blk.txtangle = c.angle;
        detext2(10.0f, 20.0f, std::string(c.text));
        EXPECT_EQ(ps_close_lines("span.ps"), c.want) << "just " << c.just << " " << c.text;
    }
}

TEST_F(PsText, IllustratorPlacesEveryRowLikeTheBaseline) {
    ps_open_by_hand("rows.ps", 3);
    plt2blk.txtangle = 0.0f;
    plt2blk.just = -10;  // top centre: alignment 1, no move
    detext2(1.0f, 2.0f, " x ");
    plt2blk.just = 7;  // middle right: alignment 2
    detext2(1.0f, 2.0f, "y");
    // The digit before z carries the column, 0 left, 1 centre, 2 right, so no width or shift is
    // written. Both texts keep the position 1.0 2.0 though their codes name the top and middle
    // rows.
    EXPECT_EQ(ps_close_lines("rows.ps"),
              (lines{"/_Helvetica 14 23.25 0 1 z [  1.000  0.000  0.000  1.000     1.0     2.0]e",
                     "(x)t T",
                     "/_Helvetica 14 23.25 0 2 z [  1.000  0.000  0.000  1.000     1.0     2.0]e",
                     "(y)t T"}));
}

TEST_F(PsText, FilledSquareInEachFlavour) {
    const float x[4] = {100.0f, 110.0f, 110.0f, 100.0f}, y[4] = {200.0f, 200.0f, 210.0f, 210.0f};
    const lines coords1 = {"100.00 200.00 M", "110.00 200.00 L", "110.00 210.00 L",
                           "100.00 210.00 L"};
    // The fill comes first, between a save and a restore of the graphics state, so the path
    // survives for the outline. Fill colour 8 gives 0.800 three times; with the colour flag off
    // the fill is a grey of 0.500 and no line colour is written. Illustrator gets one closing
    // operator, s for stroked or b for filled as well, and no colour line.
    struct {
        int flavour;
        int colour;
        int fill;
        lines want;
    } cases[] = {
        {1,
         1,
         1,
         {"np", coords1[0], coords1[1], coords1[2], coords1[3], "cp gs",
          " 0.800  0.800  0.800 setrgbcolor fill gr", " 0.500  0.000  0.000 setrgbcolor", "sk"}},
        {2,
         0,
         1,
         {"newpath", "100.00 200.00 moveto", "110.00 200.00 lineto", "110.00 210.00 lineto",
          "100.00 210.00 lineto", "closepath gsave", " 0.500 setgray fill grestore", "stroke"}},
        {1,
         0,
         1,
         {"np", coords1[0], coords1[1], coords1[2], coords1[3], "cp gs", " 0.500 stg fill gr",
          "sk"}},
        {1,
         1,
         0,
         {"np", coords1[0], coords1[1], coords1[2], coords1[3], "cp",
          " 0.500  0.000  0.000 setrgbcolor", "sk"}},
        {3,
         1,
         0,
         {"100.00 200.00 m", "110.00 200.00 l", "110.00 210.00 l", "100.00 210.00 l", "s"}},
        {3,
         1,
         1,
         {"100.00 200.00 m", "110.00 200.00 l", "110.00 210.00 l", "100.00 210.00 l", "b"}},
    };
    for (const auto& c : cases) {
        ps_open_by_hand("square.ps", c.flavour);
        plt2blk.colorflag = c.colour;
        plt2blk.fillstyle = c.fill;
        plt2blk.linecolor = 2;
        const int n = 4;
        depolygon(x, y, n);
        EXPECT_EQ(ps_close_lines("square.ps"), c.want) << "flavour " << c.flavour;
        // A polygon strokes its own outline, so it must leave no open path to the next entry.
        EXPECT_EQ(psparams.ipspath, 0);
    }
}

TEST_F(PsText, TextSizeAndFontSetter) {
    ps_open_by_hand("font.ps", 2);
    plt1blk.cmtodelen = 28.35f;
    const float h = 0.5f;
    intstextsize(h);
    EXPECT_FLOAT_EQ(psparams.pstextsize, 14.175f);

    int font = 9;
    transcript t = run_console("", [&] { stextfont(font, 5); });
    EXPECT_EQ(font, 1);
    EXPECT_EQ(psparams.ipsfont, 1);
    EXPECT_EQ(plt2blk.txtfont, 1);
    EXPECT_NE(t.out.find(" INITIALISING TEXT FONT TO: 1 = Helvetica\n"), std::string::npos);

    font = 6;
    run_console("", [&] { stextfont(font, 1); });
    EXPECT_EQ(psparams.ipsfont, 6);

    struct {
        int font, inter;
        const char* line;
    } bad[] = {{17, 1, " font number =     17"},
               {3, 7, " inter =      7"},
               {0, 9, " font number =      0"}};
    for (const auto& b : bad) {
        font = b.font;
        t = run_console("\n", [&] { stextfont(font, b.inter); });
        EXPECT_NE(t.out.find(std::string(b.line) + "\n" + L(expect::kNoAction)), std::string::npos)
            << t.out;
        EXPECT_EQ(psparams.ipsfont, 6);
        EXPECT_EQ(plt2blk.txtfont, 6);
    }

    font = 2;
    t = run_console("13\n", [&] { stextfont(font, 0); });
    EXPECT_NE(t.out.find(" present value..............       2\n"), std::string::npos) << t.out;
    EXPECT_NE(t.out.find(" Symbol-BoldOblique........16\n"), std::string::npos);
    EXPECT_EQ(font, 13);
    EXPECT_EQ(psparams.ipsfont, 13);

    detext2(0.0f, 0.0f, "s");
    EXPECT_EQ(ps_close_lines("font.ps")[1], "14 /Symbol findfont exch scalefont setfont");
}

TEST_F(PsText, FontChangeStrokesTheOpenPath) {
    ps_open_by_hand("fs.ps", 1);
    float x = 1.0f, y = 1.0f;
    psmoveto(x, y, 1);
    int font = 3;
    // An accepted font change ends the path that psmoveto opened, which is where the sk comes
    // from; a refused one leaves the path open.
    stextfont(font, 1);
    EXPECT_EQ(ps_close_lines("fs.ps"), (lines{"np", "1.00 1.00 M", "sk"}));
}

TEST_F(PsText, FontMenuAndModes) {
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
    want += expect::frame_tail() + dots() + L("Enter your choice") + L("inside  [1,16]") +
            L("or return for default value") + L("Default =            4") +
            L("New value =             7") + dots();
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
    EXPECT_EQ(t.out,
              expect::frame_head("stextfont  ") + L("INITIALISING TEXT FONT TO: 1 = Helvetica"));

    // Modes outside 0..5, the even ones too: no menu, a warning, nothing stored, no stroke.
    for (int inter : {6, -1, 8, -2}) {
        font = 2;
        float x = 1, y = 1;
        psmoveto(x, y, 1);
        t = run_console("\n", [&] { stextfont(font, inter); });
        std::string num = std::to_string(inter);
        EXPECT_EQ(t.out, expect::warning_head("stextfont  ") +
                             L("inter = " + std::string(6 - num.size(), ' ') + num) +
                             L(expect::kNoAction) + expect::pause() + expect::slash_line())
            << inter;
        EXPECT_EQ(psparams.ipsfont, 1);
        EXPECT_EQ(psparams.ipspath, 1);
        psstrokepath();
    }
    ps_close_lines("f.ps");
}

TEST_F(PsText, FontTablesOfEveryFlavour) {
    const char* names[16] = {
        "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
        "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
        "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
        "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};
    const char* macros[16] = {"HPP", "HBP", "HPI", "HBI", "TPP", "TBP", "TPI", "TBI",
                              "CPP", "CBP", "CPI", "CBI", "SPP", "SBP", "SPI", "SBI"};
    for (int f = 1; f <= 3; ++f) {
        ps_open_by_hand("t.ps", f);
        plt2blk.just = 1;
        lines want;
        for (int k = 0; k < 16; ++k) {
            // Flavour 1 stores the macro name, 2 the font name with its slash and 3 the bare name,
            // to which the text object adds /_ itself.
            std::string entry = f == 1 ? macros[k]
                              : f == 2 ? std::string("/") + names[k]
                                       : names[k];
            // Entries are padded with blanks to 22 characters, HPP with 19 of them, and that
            // padding must not reach the file.
            EXPECT_EQ(psparams.fonts[k].str(), entry + std::string(22 - entry.size(), ' '));
            int font = k + 1;
            stextfont(font, 1);
            detext2(1.0f, 2.0f, "a");
            if (f == 3) {
                want.push_back("/_" + entry +
                               " 14 23.25 0 0 z [  1.000  0.000  0.000  1.000     1.0     2.0]e");
                want.push_back("(a)t T");
            } else {
                want.push_back(f == 1 ? "1.00 2.00 M" : "1.00 2.00 moveto");
                want.push_back("14 " + entry +
                               (f == 1 ? " sym" : " findfont exch scalefont setfont"));
                want.push_back("(a) show");
            }
        }
        EXPECT_EQ(ps_close_lines("t.ps"), want) << "flavour " << f;
    }
}

TEST_F(PsText, ScaleEntryAndTextSize) {
    ps_open_by_hand("m.ps", 1);
    // Values that scm2de must overwrite: the zeros checked below prove something only because
    // these terms were not zero before.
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

// Illustrator 88 text at -90 degrees, 1 cm high, with code 8 (placed like column 1): the open
// path is stroked first and the string escaped.
TEST_F(PsText, IllustratorTextTurnedAndEscaped) {
    ps_open_by_hand("i.ps", 3);
    psparams.pstextsize = 28.35f;
    plt2blk.txtangle = -90.0f;
    plt2blk.just = 8;
    float x = 1, y = 1;
    psmoveto(x, y, 1);
    detext2(-20.0f, 99999.9f, " (a\\) ");
    // The cosine of -90 degrees comes out as a tiny negative number, hence -0.000. Code 8 is
    // positive, so the outer blanks stay, and there is no downward move for it as there is in
    // flavour 1.
    EXPECT_EQ(ps_close_lines("i.ps"),
              (lines{"1.00 1.00 m", "S",
                     "/_Helvetica 28 46.49 0 0 z [ -0.000 -1.000  1.000 -0.000   -20.0 99999.9]e",
                     "( \\(a\\\\\\) )t T"}));
}

// Far off the page: numbers that fill or overflow their columns stay apart and readable.
TEST_F(PsText, FarTextsStayReadable) {
    // A coordinate has eight columns and an angle seven. 1000.00 just fills its seven and starts
    // the line, while 12000.00 and -1000.00 are wider and get a blank in front; 150000.0 fills its
    // eight and is still parted from -20.0. Angles are written as given, not reduced to one turn,
    // and the second rotate carries the same number negated.
    struct {
        int flavour;
        float x, y, angle;
        lines want;
    } cases[] = {
        {3,
         -20.0f,
         150000.0f,
         0.0f,
         {"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000   -20.0 150000.0]e", "(a)t T"}},
        {3,
         -12345.0f,
         2.0e6f,
         0.0f,
         {"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000 -12345.0 2000000.0]e",
          "(a)t T"}},
        {1,
         10.0f,
         20.0f,
         12000.0f,
         {"10.00 20.00 M", " 12000.00 rotate", "14 HPP sym", "(a) show", " -12000.00 rotate"}},
        {1,
         10.0f,
         20.0f,
         1000.0f,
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
