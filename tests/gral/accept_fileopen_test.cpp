// File opening by prompt: a name that cannot be opened is shown as typed and offered again.
#include <gtest/gtest.h>

#include <string>

#include "console_run.h"
#include "expect_lines.h"
#include "fileopen.h"
#include "iocom.h"
#include "units.h"

namespace {

using expect::rep;

// Checks how opef2 behaves when the typed file name cannot be opened, by feeding it replies from a
// file and comparing the whole transcript. open_frame builds the heading that comes before each
// prompt.
std::string open_frame(const std::string& descr) {
    return expect::frame_head("opef2      ") + " OPENING " + descr + " FILE\n" +
           expect::frame_tail();
}

TEST(AcceptOpef2, PromptWayFailureShowsTypedNameThenOffersIt) {
    iocom_standard();
    write_file("replies.txt", "none.tbl\n\n");
    write_file("ok.tbl", "x\n");
    // The default name can be opened, so a failure can only come from the typed one.
    ftext<25> fname("ok.tbl");
    // Replies come from unit 7; the pauses read the console, whose input ends in the second.
    transcript t = run_console("\n", [&] {
        ASSERT_TRUE(ufopen(7, "replies.txt", uway::read));
        iocom.iuin = 7;
        opef2(fname, ftext<35>("color table input"), 20, "OLD  ", 0);
    });
    uclose(7);
    iocom_standard();
    // The single console line answers the first pause; the second pause finds no input and ends
    // the run.
    EXPECT_TRUE(t.ended);
    EXPECT_FALSE(uisopen(20));
    const std::string dots = " " + rep(42, '.') + "\n";
    const std::string prompt = open_frame("color table input") + dots +
                               " Enter color table input file name\n"
                               " or return for default value\n";
    const std::string box = expect::warning_head("opef2      ") +
                            " COULD NOT OPEN FILE none.tbl" + rep(17, ' ') +
                            "\n ===> RETRYING\n" + expect::pause();
    const std::string echo = " New value = none.tbl" + rep(17, ' ') + "\n" + dots;
    // The empty second reply takes none.tbl as the default, so the same echo and box come again.
    // The name has 8 characters and 17 blanks fill it to 25.
    EXPECT_EQ(t.out, prompt + " Default = ok.tbl\n" + echo + box + expect::slash_line() +
                         prompt + " Default = none.tbl\n ichar =  32 => use default value\n" +
                         echo + box);
    EXPECT_EQ(fname.str(), "none.tbl" + rep(17, ' '));
}

}  // namespace
