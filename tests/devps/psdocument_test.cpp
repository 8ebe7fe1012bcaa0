// Whole plot files: document start per flavour and layout, page breaks, trailer, overlay,
// closing, write failures and the finisher at an early end of the run; each file through
// Ghostscript.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_run.h"
#include "device.h"
#include "expect_lines.h"
#include "gs_check.h"
#include "iocom.h"
#include "plotrec.h"
#include "psparams.h"
#include "pstest.h"
#include "runend.h"
#include "units.h"

class PsDocument : public PsTest {};

namespace {

// Console replies of the settings dialogue: not the defaults, then overlay, copies, layout,
// flavour.
std::string settings(bool overlay, int copies, const std::string& layout, int flavour) {
    return std::string("n\n") + (overlay ? "y\n" : "n\n") + std::to_string(copies) + "\n" + layout +
           "\n" + std::to_string(flavour) + "\n";
}

// What the plotting core does right after opening, then a polyline and a text.
void draw_sample() {
    scm2de();
    const float w = 0.02f * plt1blk.cmtodelen, h = 0.5f;
    intslinewidth(w);
    intstextsize(h);
    int font = 1;
    stextfont(font, 5);
    const float x[3] = {297.64f, 311.82f, 311.82f}, y[3] = {421.0f, 421.0f, 435.17f};
    const int n = 3;
    plt2blk.linecolor = 2;
    deline(x, y, n);
    plt2blk.just = -6;
    plt2blk.txtangle = 30.0f;
    detext2(297.64f, 421.0f, "East");
}

// Colour 2 at 50 % red with the colour flag on, line and text colour 1, as the plotting core
// holds them before a plot opens.
void colours() {
    plt2blk.colorflag = 1;
    plt2blk.red[2] = 50.0f;
    plt2blk.linecolor = 1;
    plt2blk.txtcolor = 1;
}

// Opens a plot with the given replies (settings, then the file name), draws the sample, makes
// the page breaks and closes the plot with Return.
transcript plot(const std::string& replies, const std::string& file, int breaks,
                ftext<50>* name = nullptr) {
    ftext<50> local("taver_nolisk.ps");
    ftext<50>& nm = name ? *name : local;
    return run_console(replies + file + "\n\n", [&] {
        const int mode = 2;
        intplinit(nm, mode);
        draw_sample();
        for (int i = 0; i < breaks; ++i) intnewpage();
        intplend();
    });
}

// True when want appears in got in this order (other lines may come between).
bool in_order(const lines& got, const lines& want) {
    size_t i = 0;
    for (const auto& l : got)
        if (i < want.size() && l == want[i]) ++i;
    return i == want.size();
}

}  // namespace

TEST_F(PsDocument, NewsPortraitOnePageWholeFile) {
    colours();
    transcript t = plot("\n", "plot.ps", 0);
    EXPECT_FALSE(t.ended) << t.err;
    EXPECT_EQ(file_lines("plot.ps"), (lines{"%!",
                                            "% Initialize coordinate system and scales",
                                            "%%Pages: (atend)",
                                            "%%BoundingBox: 0 0 595 842",
                                            " 0.000  0.000  0.000 setrgbcolor",
                                            "% Ready to go",
                                            "%%Page:   1   1",
                                            "0.57 setlinewidth",
                                            "newpath",
                                            "297.64 421.00 moveto",
                                            "311.82 421.00 lineto",
                                            "311.82 435.17 lineto",
                                            " 0.500  0.000  0.000 setrgbcolor",
                                            "stroke",
                                            "301.18 414.86 moveto",
                                            "  30.00 rotate",
                                            "14 /Helvetica findfont exch scalefont setfont",
                                            " 0.000  0.000  0.000 setrgbcolor",
                                            "(East)",
                                            "dup stringwidth pop -2 div 0 rmoveto",
                                            "show",
                                            " -30.00 rotate",
                                            "showpage",
                                            "%%End Page",
                                            "%%Trailer",
                                            "%%Pages:   1",
                                            "%%EOF"}));
    EXPECT_NE(t.out.find(" Ready to close the PostScript plot file\n"), std::string::npos);
    EXPECT_NE(t.out.find(L(expect::kPsClosed)), std::string::npos);
    expect_gs_pages("plot.ps", 1);
}

// The Compressed flavour, landscape US Letter, 2 copies, one page break: the whole file.
TEST_F(PsDocument, CompressedLandscapeUsWholeFile) {
    colours();
    transcript t = plot(settings(false, 2, "LUS", 1), "c.ps", 1);
    ASSERT_FALSE(t.ended) << t.err;
    lines want = {"%!", "%%Pages: (atend)", "%%BoundingBox: 0 0 595 842", "%% Define macros etc"};
    const lines& macros = compressed_prologue();
    want.insert(want.end(), macros.begin(), macros.end());
    lines rest = {"% Initialize coordinate system and scales",
                  " /#copies  2 def",
                  " 612 0 translate 90 rotate",
                  " 0.000  0.000  0.000 setrgbcolor",
                  "% Ready to go",
                  "%%Page:   1   1",
                  "0.57 slw",
                  "np",
                  "297.64 421.00 M",
                  "311.82 421.00 L",
                  "311.82 435.17 L",
                  " 0.500  0.000  0.000 setrgbcolor",
                  "sk",
                  "301.18 414.86 M",
                  "  30.00 rotate",
                  "14 HPP sym",
                  " 0.000  0.000  0.000 setrgbcolor",
                  "(East)",
                  "sl -2 div 0 G",
                  "show",
                  " -30.00 rotate",
                  "gsave showpage",
                  "%%End Page",
                  "grestore",
                  "%%Page:   2   2",
                  "showpage",
                  "%%End Page",
                  "%%Trailer",
                  "%%Pages:   2",
                  "%%EOF"};
    want.insert(want.end(), rest.begin(), rest.end());
    EXPECT_EQ(file_lines("c.ps"), want);
    expect_gs_pages("c.ps", 2);
}

// Illustrator 88, landscape A4, one page break: the whole file.
TEST_F(PsDocument, IllustratorLandscapeA4WholeFile) {
    colours();
    transcript t = plot(settings(false, 1, "LA4", 3), "ai.ps", 1);
    ASSERT_FALSE(t.ended) << t.err;
    lines want = {"%!PS-Adobe-2.0 EPSF-1.2",
                  "%%Title: ai.ps" + std::string(45, ' '),
                  "%%DocumentProcessColors: Black",
                  "%%DocumentFonts: Helvetica",
                  "%%DocumentProcSets: Adobe_packedarray 1.0 0",
                  "%%DocumentProcSets: Adobe_cmykcolor 1.1 0",
                  "%%DocumentProcSets: Adobe_cshow 1.1 0",
                  "%%DocumentProcSets: Adobe_customcolor 1.0 0",
                  "%%DocumentProcSets: Adobe_Illustrator881 1.19 0",
                  "%%BoundingBox: 0 0 595 842",
                  "%AI3_IncludePlacedImages",
                  "%%TemplateBox:297.5 421 297.5 421",
                  "%%TileBox: 10 10 585 832",
                  "%%DocumentPreview: None",
                  "%%EndComments",
                  "%%EndProlog",
                  "%%BeginSetup",
                  "Adobe_cshow /initialize get exec",
                  "Adobe_customcolor /initialize get exec",
                  "Adobe_Illustrator881 /initialize get exec",
                  "%%EndSetup",
                  " 595 0 translate 90 rotate",
                  " 0.00 G",
                  " 0.00 g",
                  " 0.000  0.000  0.000 setrgbcolor",
                  "0.57 w",
                  "297.64 421.00 m",
                  "311.82 421.00 l",
                  "311.82 435.17 l",
                  " 0.500  0.000  0.000 setrgbcolor",
                  "S",
                  "/_Helvetica 14 23.25 0 1 z [  0.866  0.500 -0.500  0.866   297.6   421.0]e",
                  "(East)t T",
                  "gsave showpage",
                  "%%End Page",
                  "grestore",
                  "%%Page:   2   2",
                  "%%PageTrailer",
                  "%%Trailer",
                  "Adobe_Illustrator881 /terminate get exec",
                  "Adobe_customcolor /terminate get exec",
                  "Adobe_cshow /terminate get exec",
                  "Adobe_packedarray /terminate get exec",
                  "%%EOF"};
    EXPECT_EQ(file_lines("ai.ps"), want);
    expect_gs_pages("ai.ps", 2, ai_prelude());
}

// Every flavour and layout, two page breaks: the frame lines in order, the page comments,
// the trailer's count and three pages in Ghostscript.
TEST_F(PsDocument, FlavoursLayoutsAndPageBreaks) {
    const std::string bbox = "%%BoundingBox: 0 0 595 842";
    for (int flavour = 1; flavour <= 3; ++flavour) {
        for (std::string layout : {"P", "LUS", "LA4"}) {
            SCOPED_TRACE("flavour " + std::to_string(flavour) + " layout " + layout);
            colours();
            uclose(kPsUnit);
            std::remove("vekto7_ini.txt");
            const std::string file = "f" + std::to_string(flavour) + layout + ".ps";
            transcript t = plot(settings(false, 3, layout, flavour), file, 2);
            ASSERT_FALSE(t.ended) << t.err;
            const lines got = file_lines(file);
            std::string turn = layout == "LUS" ? " 612 0 translate 90 rotate"
                             : layout == "LA4" ? " 595 0 translate 90 rotate"
                                               : "";
            lines start;
            if (flavour == 1) {
                start = {"%!",
                         "%%Pages: (atend)",
                         bbox,
                         "%% Define macros etc",
                         "/L {lineto} def",
                         "/TPP {/Times-Roman}def",
                         "/sd {setdash} def",
                         "% Initialize coordinate system and scales",
                         " /#copies  3 def"};
            } else if (flavour == 2) {
                start = {"%!", "% Initialize coordinate system and scales", "%%Pages: (atend)",
                         bbox};
            } else {
                start = {"%!PS-Adobe-2.0 EPSF-1.2",
                         "%%Title: " + file + std::string(50 - file.size(), ' '),
                         "%%DocumentProcSets: Adobe_Illustrator881 1.19 0",
                         bbox,
                         "%AI3_IncludePlacedImages",
                         "%%EndSetup"};
            }
            if (!turn.empty()) start.push_back(turn);
            if (flavour == 3) {
                start.push_back(" 0.00 G");
                start.push_back(" 0.00 g");
            }
            start.push_back(" 0.000  0.000  0.000 setrgbcolor");
            EXPECT_TRUE(in_order(got, start));
            EXPECT_EQ(got[0], start[0]);
            if (!turn.empty() && flavour == 2) {
                auto it = std::find(got.begin(), got.end(), bbox);
                ASSERT_NE(it, got.end());
                EXPECT_EQ(*(it + 1), turn);
            }
            EXPECT_EQ(std::count(got.begin(), got.end(), "% Ready to go"), flavour == 3 ? 0 : 1);
            EXPECT_EQ(std::count(got.begin(), got.end(), " /#copies  3 def"), flavour == 1 ? 1 : 0);
            EXPECT_EQ(std::count(got.begin(), got.end(), "%%Page:   1   1"), flavour == 3 ? 0 : 1);
            EXPECT_TRUE(in_order(got,
                                 {"gsave showpage", "%%End Page", "grestore", "%%Page:   2   2",
                                  "gsave showpage", "%%End Page", "grestore", "%%Page:   3   3"}));
            if (flavour == 3) {
                EXPECT_TRUE(std::equal(got.end() - 7, got.end(),
                                       lines{"%%PageTrailer", "%%Trailer",
                                             "Adobe_Illustrator881 /terminate get exec",
                                             "Adobe_customcolor /terminate get exec",
                                             "Adobe_cshow /terminate get exec",
                                             "Adobe_packedarray /terminate get exec", "%%EOF"}
                                           .begin()));
                EXPECT_EQ(std::count(got.begin(), got.end(), "showpage"), 0);
            } else {
                EXPECT_TRUE(std::equal(
                    got.end() - 5, got.end(),
                    lines{"showpage", "%%End Page", "%%Trailer", "%%Pages:   3", "%%EOF"}.begin()));
            }
            gs_result g = gs_check(file, flavour == 3 ? ai_prelude() : "");
            ASSERT_TRUE(g.ran);
            EXPECT_FALSE(g.error) << g.log;
            EXPECT_EQ(g.pages, 3);
        }
    }
}

// An overlay in flavours 1 and 2 is the plot's drawing and document end after the single line
// "% Ready to go", written over the chosen file with nothing of it kept. It uses what the start
// of a plot of its flavour sets up (in flavour 1 the macros): the plot's body followed by the
// overlay renders as one page.
TEST_F(PsDocument, OverlaysAndBlackAndWhite) {
    for (int flavour : {1, 2}) {
        SCOPED_TRACE("flavour " + std::to_string(flavour));
        colours();
        plot(settings(false, 1, "P", flavour), "full.ps", 0);
        const lines full = file_lines("full.ps");
        const auto page1 = std::find(full.begin(), full.end(), "%%Page:   1   1");
        ASSERT_NE(page1, full.end());
        lines want = {"% Ready to go"};
        want.insert(want.end(), page1 + 1, full.end());

        write_file("over.ps", read_file("full.ps"));
        plot(settings(true, 1, "P", flavour), "over.ps", 0);
        const lines got = file_lines("over.ps");
        EXPECT_EQ(got, want);
        EXPECT_EQ(got[1], flavour == 1 ? "0.57 slw" : "0.57 setlinewidth");
        EXPECT_TRUE(std::equal(got.end() - 5, got.end(),
                               lines{"showpage", "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"}
                                   .begin()));

        std::string both;
        for (auto l = full.begin(); l != full.end() - 5; ++l) both += *l + "\n";
        write_file("both.ps", both + read_file("over.ps"));
        expect_gs_pages("both.ps", 1);
    }

    // Flavour 3: the overlay setting plays no part, the whole Illustrator start is written.
    plot(settings(false, 1, "P", 3), "over3.ps", 0);
    const lines full3 = file_lines("over3.ps");
    plot(settings(true, 1, "P", 3), "over3.ps", 0);
    EXPECT_EQ(file_lines("over3.ps"), full3);
    EXPECT_EQ(full3[0], "%!PS-Adobe-2.0 EPSF-1.2");
    expect_gs_pages("over3.ps", 1, ai_prelude());

    // Black and white: no colour line anywhere.
    plt2blk = {};
    plot(settings(false, 1, "P", 1), "bw.ps", 1);
    std::string text = read_file("bw.ps");
    EXPECT_EQ(text.find("setrgbcolor"), std::string::npos);
    expect_gs_pages("bw.ps", 2);
}

// A layout code from the settings file that is none of the three: no bounding box and no
// landscape turn in any flavour; the settings table shows the code.
TEST_F(PsDocument, UnknownLayoutCode) {
    for (int flavour = 1; flavour <= 3; ++flavour) {
        write_file("vekto7_ini.txt",
                   "  F   1 XYZ  " + std::to_string(flavour) + "\n              \n");
        colours();
        const std::string file = "odd" + std::to_string(flavour) + ".ps";
        transcript t = plot("\n", file, 0);
        EXPECT_NE(t.out.find(" System     = XYZ\n"), std::string::npos);
        std::string text = read_file(file);
        EXPECT_EQ(text.find("BoundingBox"), std::string::npos);
        EXPECT_EQ(text.find("rotate\n%"), std::string::npos);
        EXPECT_EQ(text.find("translate"), std::string::npos);
        gs_result g = gs_check(file, flavour == 3 ? ai_prelude() : "");
        EXPECT_FALSE(g.error) << g.log;
        EXPECT_EQ(g.pages, 1);
    }
}

TEST_F(PsDocument, ChosenFileNameIsWrittenBack) {
    colours();
    ftext<50> name("taver_nolisk.ps");
    transcript t = plot("\n", "chosen.ps", 0, &name);
    EXPECT_EQ(name.str(), "chosen.ps" + std::string(41, ' '));
    EXPECT_NE(t.out.find(L(expect::kPsChooseFile)), std::string::npos);
    EXPECT_EQ(read_file("taver_nolisk.ps"), "");
    expect_gs_pages("chosen.ps", 1);
}

TEST_F(PsDocument, ManyCopiesStayApartFromTheName) {
    colours();
    plot(settings(false, 250, "P", 1), "copies.ps", 0);
    lines got = file_lines("copies.ps");
    EXPECT_EQ(std::count(got.begin(), got.end(), " /#copies 250 def"), 1);
    gs_result g = gs_check("copies.ps");
    EXPECT_FALSE(g.error) << g.log;
}

// A plot file that cannot be written, or whose temporary another process removes before the
// close: the failure is reported with the file's name, the close does not claim success, no
// file is named as holding the plot, and the run's end names the file on standard error and
// makes a quit end with status 1.
TEST_F(PsDocument, WriteFailureIsReported) {
    for (const char* path : {"/dev/full", "gone.ps"}) {
        SCOPED_TRACE(path);
        ps_open_by_hand(path, 2);
        const bool temporary = std::string(path) == "gone.ps";
        if (temporary) {
            ASSERT_TRUE(ufopen(kPsUnit, path, uway::replace));
        }
        for (int i = 0; i < 10; ++i) {
            const float x[2] = {1.0f, 2.0f}, y[2] = {3.0f, 4.0f};
            const int n = 2;
            deline(x, y, n);
        }
        if (temporary) {
            const std::vector<std::string> temps = temporaries_of(".", path);
            ASSERT_EQ(temps.size(), 1u);
            ASSERT_EQ(std::remove(temps[0].c_str()), 0);
        }
        transcript t = run_console("\n\n", [] { intplend(); });
        EXPECT_FALSE(t.ended);
        EXPECT_NE(t.out.find(std::string(" Could not write the PostScript plot file\n ") + path +
                             "\n" + L(expect::kPlotNotSaved)),
                  std::string::npos)
            << t.out;
        EXPECT_EQ(t.out.find(expect::kPsClosed), std::string::npos);
        EXPECT_NE(t.out.find(L(expect::kPsNotSaved)), std::string::npos);
        EXPECT_FALSE(uisopen(kPsUnit));
        EXPECT_EQ(t.err, "");
        transcript end = run_console("", [] { endrun(0); });
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.err, expect::notice(expect::plot_lost(path)));
    }
    EXPECT_EQ(folder_names("."), std::vector<std::string>{"gone.ps"});
}

// The run ends while the plot is open (end of input at the closing question): the finisher
// writes the last page and the trailer and closes the file; after a normal close it is gone.
TEST_F(PsDocument, FinisherCompletesTheFileAtAnEarlyEnd) {
    colours();
    ftext<50> name("x");
    transcript t = run_console("\nearly.ps\n", [&] {
        const int mode = 2;
        intplinit(name, mode);
        draw_sample();
        intnewpage();
        intplend();  // no reply left: the run ends here
    });
    EXPECT_TRUE(t.ended);
    EXPECT_FALSE(uisopen(kPsUnit));
    lines got = file_lines("early.ps");
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], "%%Pages:   2");
    EXPECT_EQ(got.back(), "%%EOF");
    EXPECT_EQ(t.out.find(expect::kPsClosed), std::string::npos);
    gs_result g = gs_check("early.ps");
    EXPECT_FALSE(g.error) << g.log;
    EXPECT_EQ(g.pages, 2);

    std::remove("vekto7_ini.txt");
    plot("\n", "normal.ps", 0);
    expect_gs_pages("normal.ps", 1);
    const std::string before = read_file("normal.ps");
    transcript end = run_console("", [] { endrun(0); });
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(read_file("normal.ps"), before);
}

// A second plot in the same run goes through the whole opening again, with the settings that
// the first one saved.
TEST_F(PsDocument, SecondPlotStartsAfresh) {
    colours();
    plot(settings(false, 1, "LUS", 3), "first.ps", 1);
    EXPECT_EQ(psparams.ipspage, 2);
    transcript t = plot("\n", "second.ps", 0);
    EXPECT_NE(t.out.find(" PostScript = Illustrator v.2 = 88\n"), std::string::npos);
    EXPECT_EQ(t.out.find(expect::kPsSettingsWritten), std::string::npos);
    EXPECT_EQ(psparams.ipspage, 1);
    lines got = file_lines("second.ps");
    EXPECT_EQ(got[0], "%!PS-Adobe-2.0 EPSF-1.2");
    EXPECT_TRUE(in_order(got, {"%%EndSetup", " 612 0 translate 90 rotate"}));
    expect_gs_pages("first.ps", 2, ai_prelude());
    expect_gs_pages("second.ps", 1, ai_prelude());
}

TEST_F(PsDocument, ClosingDialogueAndTrailer) {
    ps_open_by_hand("c.ps", 2);
    transcript t = run_console("\n", [] { intplend(); });
    EXPECT_EQ(t.out, expect::frame_head("plend      ") +
                         L("Ready to close the PostScript plot file") +
                         expect::return_prompt(expect::kPsClosePrompt) + L(expect::kPsClosed) +
                         expect::frame_tail());
    EXPECT_EQ(file_lines("c.ps"),
              (lines{"showpage", "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"}));
    EXPECT_FALSE(uisopen(kPsUnit));
    expect_gs_pages("c.ps", 1);
}

// Page comments keep their 3-column fields up to 999 and widen beyond.
TEST_F(PsDocument, PageCounts) {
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

// An odd mode opens the named file without the file dialog and leaves the name alone.
TEST_F(PsDocument, OddModeOpensTheNamedFileSilently) {
    plt2blk.colorflag = 1;
    ftext<20> name("silent.ps");
    transcript t = open_with("\n", name, 1);
    EXPECT_FALSE(t.ended) << t.out;
    EXPECT_EQ(t.out.find("Choose"), std::string::npos);
    EXPECT_EQ(name.str(), "silent.ps           ");
    ASSERT_TRUE(uisopen(kPsUnit));
    uclose(kPsUnit);
    EXPECT_EQ(file_lines("silent.ps")[0], "%!");
    expect_gs_pages("silent.ps", 0);
}

TEST_F(PsDocument, OpeningsWithOddSettingsAndNames) {
    // A record without its newline is read.
    write_file("vekto7_ini.txt", "  T   3 LA4  3");
    ftext<20> name("Next_plot");
    transcript t = open_with("\nplot.ps\n", name);
    uclose(kPsUnit);
    EXPECT_NE(t.out.find(" Overlay ?  = Yes\n # Copies   =   3\n System     = Landscape A4\n"
                         " PostScript = Illustrator v.2 = 88\n"),
              std::string::npos);
    EXPECT_EQ(t.out.find("updated"), std::string::npos);
    expect_gs_pages("plot.ps", 1, ai_prelude());

    // An unknown layout code from the file is the layout reply's default and is rejected.
    write_file("vekto7_ini.txt", "  F   1 XYZ  2\n");
    t = open_with("n\n\n\n\nP\n\nplot.ps\n", name);
    uclose(kPsUnit);
    EXPECT_NE(t.out.find(" Default = XYZ\n"), std::string::npos);
    EXPECT_EQ(count_lines_with(t.out, " Unknown command ==> Asking again"), 1);
    EXPECT_EQ(read_file("vekto7_ini.txt"), "  F   1 P    2\n" + std::string(14, ' ') + "\n");
    expect_gs_pages("plot.ps", 0);

    // A chosen name longer than the caller's text is cut there, in the title too.
    t = open_with("n\nn\n1\nP\n3\na_very_long_plot_file_name.ps\n", name);
    uclose(kPsUnit);
    EXPECT_EQ(name.str(), "a_very_long_plot_fil");
    EXPECT_EQ(file_lines("a_very_long_plot_file_name.ps")[1], "%%Title: a_very_long_plot_fil");
    expect_gs_pages("a_very_long_plot_file_name.ps", 1, ai_prelude());

    // Control characters of the name never reach the comment: each shows as "?".
    const std::string odd = "t\tab\x1b.ps";
    t = open_with("n\nn\n1\nP\n3\n" + odd + "\n", name);
    uclose(kPsUnit);
    EXPECT_EQ(file_lines(odd)[1], "%%Title: t?ab?.ps" + std::string(12, ' '));
    expect_gs_pages(odd, 1, ai_prelude());
    std::remove(odd.c_str());
}

// A path still open is stroked before the trailer and before a page break, in every flavour.
TEST_F(PsDocument, OpenPathIsStrokedAtTheEndAndAtPageBreaks) {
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

// The core can reach the device without an open plot (at load, or after closing): no failure.
TEST_F(PsDocument, CallsWithoutAPlotDoNotFail) {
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
