// The whole-run judgement of plot files: whole documents of each flavour pass; a number that is
// not finite or page and trailer comments out of order fail.
#include <gtest/gtest.h>

#include <string>

#include "plotcheck.h"

namespace {

const std::string kOnePage =
    "%!\n%%Pages: (atend)\n%%Page:   1   1\n297.64 421.00 M\n"
    "showpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";
const std::string kTwoPages =
    "%!\n%%Pages: (atend)\n%%Page:   1   1\n1.00 2.00 moveto\n"
    "gsave showpage\n%%End Page\ngrestore\n%%Page:   2   2\n"
    "showpage\n%%End Page\n%%Trailer\n%%Pages:   2\n%%EOF\n";
const std::string kOverlay =
    "% Ready to go\n1.00 2.00 M\ngsave showpage\n%%End Page\ngrestore\n"
    "%%Page:   2   2\nshowpage\n%%End Page\n%%Trailer\n%%Pages:   2\n%%EOF\n";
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

TEST(PlotCheck, WholeDocumentsPass) {
    for (const std::string& text :
         {kOnePage, kTwoPages, kOverlay, kIllustrator, kOnePage + kOverlay})
        EXPECT_EQ(plot_fault(text), "") << text;
}

TEST(PlotCheck, NonFiniteNumbersAndDisorderedPagesFail) {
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
        {with(kOverlay, "%%Trailer\n", "%%Trailer\n%%Page:   3   3\n"), "after the trailer"},
        {with(kIllustrator, "%%PageTrailer\n", ""), "not ended"},
        {with(kIllustrator, "%%PageTrailer\n", "%%PageTrailer\n%%PageTrailer\n"), "trailer"},
        {kOnePage + with(kOverlay, "%%Pages:   2", "%%Pages:   3"), "number of pages"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string fault = plot_fault(c.text);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

}  // namespace
