// The whole-run judgement of plot files: whole documents of each flavour pass, and overlays drawn
// onto the base of their flavour; a number that is not finite, page and trailer comments out of
// order or a second document fail. Overlays render in Ghostscript only on their base.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console_run.h"
#include "gs_check.h"
#include "plotcheck.h"

namespace {

const std::string kOnePage =
    "%!\n%%Pages: (atend)\n%%Page:   1   1\n297.64 421.00 M\n"
    "showpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";
const std::string kTwoPages =
    "%!\n%%Pages: (atend)\n%%Page:   1   1\n1.00 2.00 moveto\n"
    "gsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"
    "showpage\n%%End Page\n%%Trailer\n%%Pages:   2\n%%EOF\n";
// Overlays as the program writes them: flavour 1 with a page break, flavour 2.
const std::string kOverlay1 =
    "% Ready to go\n0.57 slw\nnp\n297.64 421.00 M\n311.82 435.17 L\nsk\n"
    "gsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"
    "14 HPP sym\n297.64 421.00 M\n(East)\nsl -2 div 0 G\nshow\n"
    "showpage\n%%End Page\n%%Trailer\n%%Pages:   2\n%%EOF\n";
const std::string kOverlay2 =
    "% Ready to go\n0.57 setlinewidth\nnewpath\n297.64 421.00 moveto\n311.82 435.17 lineto\n"
    "stroke\nshowpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";
const std::string kIllustrator =
    "%!PS-Adobe-2.0 EPSF-1.2\n%%Title: nan inf.ps\n%%EndComments\n297.64 421.00 m\n"
    "/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000 99000000.0     2.0]e\n"
    "(NaN inf\\) -inf)t T\ngsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"
    "%%PageTrailer\n%%Trailer\nAdobe_Illustrator881 /terminate get exec\n%%EOF\n";

// The text with the first occurrence of from replaced by to.
std::string with(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(PlotCheck, WholeDocumentsAndOverlaysAsShownPass) {
    for (const std::string& text : {kOnePage, kTwoPages, kOverlay1, kOverlay2, kIllustrator})
        EXPECT_EQ(plot_fault(plot_as_shown(text)), "") << text;
    EXPECT_EQ(overlay_flavour(kOverlay1), 1);
    EXPECT_EQ(overlay_flavour(kOverlay2), 2);
    EXPECT_EQ(plot_as_shown(kOverlay2), overlay_base(2) + kOverlay2);
    EXPECT_EQ(plot_as_shown(kOnePage), kOnePage);
}

TEST(PlotCheck, NonFiniteNumbersDisorderedPagesAndBrokenOverlaysFail) {
    struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {with(kOnePage, "297.64 421.00", "    NaN 421.00"), "not finite"},
        {with(kOnePage, "421.00", "-nan"), "not finite"},
        {with(kTwoPages, "1.00 2.00", "INF 2.00"), "not finite"},
        {with(kIllustrator, "99000000.0", "-INF"), "not finite"},
        {with(kIllustrator, "     2.0]e", " Infinity]e"), "not finite"},
        {with(kOnePage, "%%EOF\n", "%%EOF"), "%%EOF"},
        {with(kOnePage, "%%EOF\n", ""), "%%EOF"},
        {kOnePage + "1.00 2.00 M\n", "%%EOF"},
        {with(kOnePage, "%%Trailer\n", ""), "trailer"},
        {with(kOnePage, "%%End Page\n", ""), "not ended"},
        {with(kTwoPages, "%%Page:   2   2\n", ""), "trailer"},
        {with(kTwoPages, "%%Page:   2   2", "%%Page:   3   3"), "out of order"},
        {with(kTwoPages, "%%Page:   1   1", "%%Page:   1   2"), "out of order"},
        {with(kTwoPages, "%%Pages:   2", "%%Pages:   1"), "number of pages"},
        {with(kTwoPages, "%%Pages:   2\n", ""), "missing"},
        {with(kIllustrator, "%%PageTrailer\n", ""), "not ended"},
        {with(kIllustrator, "%%PageTrailer\n", "%%PageTrailer\n%%PageTrailer\n"), "trailer"},
        // A second document after the first, as an overlay written after an earlier plot.
        {kOnePage + kOverlay2, "after \"%%EOF\""},
        // Overlays, judged on the base of their flavour.
        {with(kOverlay1, "311.82 435.17", "nan 435.17"), "not finite"},
        {with(kOverlay2, "%%Pages:   1\n", "%%Pages:   1\n%%Page:   3   3\n"), "after the trailer"},
        {with(kOverlay1, "%%Page:   2   2", "%%Page:   1   1"), "out of order"},
        {with(kOverlay2, "newpath\n", "%%Page:   1   1\nnewpath\n"), "not ended"},
        {with(kOverlay1, "%%Pages:   2", "%%Pages:   3"), "number of pages"},
        {with(kOverlay2, "%%Pages:   1\n", ""), "missing"},
        {with(kOverlay2, "%%End Page\n", ""), "not ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string fault = plot_fault(plot_as_shown(c.text));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

// The files of a folder that the check reports: overlays are judged, other files are passed over.
TEST(PlotCheck, FaultyPlotsOfAFolderIncludeBrokenOverlays) {
    ASSERT_EQ(std::system("rm -rf pdir && mkdir pdir"), 0);
    write_file("pdir/plot.ps", kOnePage);
    write_file("pdir/over1.ps", kOverlay1);
    write_file("pdir/over2.ps", kOverlay2);
    write_file("pdir/bad.ps", with(kOverlay2, "%%Pages:   1", "%%Pages:   2"));
    write_file("pdir/vekto7_ini.txt", "  T   1 P    2\n              \n");
    const std::vector<std::string> bad = faulty_plots("pdir");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].compare(0, 12, "pdir/bad.ps:"), 0) << bad[0];
}

// An overlay renders as one document on the base of its flavour and not on its own in flavour 1;
// a bad line of an overlay makes Ghostscript fail on the base too.
TEST(PlotCheck, OverlaysRenderOnTheBaseOfTheirFlavourAndBadLinesFail) {
    struct {
        std::string text;
        bool renders;
        int pages;
    } cases[] = {
        {plot_as_shown(kOverlay1), true, 2},
        {plot_as_shown(kOverlay2), true, 1},
        {kOverlay1, false, 0},
        // A flavour-1 macro in a flavour-2 overlay, a move without its coordinates.
        {plot_as_shown(with(kOverlay2, "moveto", "M")), false, 0},
        {plot_as_shown(with(kOverlay1, "297.64 421.00 M", "421.00 M")), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        write_file("shown.ps", c.text);
        if (c.renders) {
            expect_plot_renders("shown.ps", c.pages);
        } else {
            const gs_result g = gs_check("shown.ps");
            ASSERT_TRUE(g.ran);
            EXPECT_TRUE(g.error) << g.log;
        }
    }
    std::remove("shown.ps");
}

}  // namespace
