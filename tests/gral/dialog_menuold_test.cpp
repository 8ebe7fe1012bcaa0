// Old-style menu choice: untrimmed question, dotted line once, no echo, outdated tail.
#include <gtest/gtest.h>

#include "console_run.h"
#include "dialogs.h"
#include "expect_lines.h"
#include "iocom.h"

using namespace expect;

// Checks the old-style menu dialogue inintegdefnp, which takes its default as a plain number and
// differs from the newer dialogues in its output. The transcripts fix the prompt, the error box
// and the closing dotted line, and the remaining checks cover which replies give the default.
TEST(OldMenuChoice, RetriesThenDefault) {
    iocom_standard();
    iocom.lwito1(2) = 0;  // gates nothing here
    // With pauses off the error boxes read no input, so the script has no empty lines between the
    // bad replies.
    iocom.lpause = 0;
    int iv = 0, ierr = -1;
    const ftext<35> q("your choice");
    transcript t = run_console("abc\nxyz\n\n", [&] { inintegdefnp(iv, q, 99, ierr); });
    EXPECT_EQ(iv, 99);
    EXPECT_EQ(ierr, 0);
    // The question keeps its full width here: 11 characters and 24 blanks make up the 35 of
    // ftext<35>.
    const std::string prompt = lines({" Enter your choice" + std::string(24, ' '),
                                      " or return for default value", " Default =           99"});
    const std::string full = " @@@@@@@@@@@@@@@@@@@@@@@@";
    const std::string marker =
        lines({full, "   @@@@@@@@@@@@@@@@@@@@  ", "     @@@@@@@@@@@@@@@@    ",
               "       @@@@@@@@@@@@      ", "         @@@@@@@@        ",
               "           @@@@          ", full, " OUTDATED    errortail0", full,
               "           @@@@          ", "         @@@@@@@@        ",
               "       @@@@@@@@@@@@      ", "     @@@@@@@@@@@@@@@@    ",
               "   @@@@@@@@@@@@@@@@@@@@  ", full, kStars});
    const std::string box = error_head("inintegdefn") +
                            lines({" could not read your choice" + std::string(24, ' '),
                                   "              RETRYING              "}) +
                            marker;
    // The dotted line opens and closes the whole dialogue; the retries repeat only the prompt.
    EXPECT_EQ(t.out, kDots + "\n" + prompt + box + prompt + box + prompt + kDots + "\n");
}

TEST(OldMenuChoice, TypedAndBlankLed) {
    iocom_standard();
    int iv = 0, ierr = 0;
    run_console("12\n", [&] { inintegdefnp(iv, ftext<11>("your choice"), 99, ierr); });
    EXPECT_EQ(iv, 12);
    // A leading blank selects the default, so the 5 after it is ignored and the result is 99.
    run_console(" 5\n", [&] { inintegdefnp(iv, ftext<11>("your choice"), 99, ierr); });
    EXPECT_EQ(iv, 99);
    transcript t =
        run_console("q\n", [&] { inintegdefnp(iv, ftext<11>("your choice"), 99, ierr); });
    EXPECT_TRUE(t.ended);  // end of input in the pause
}

// A carriage return left in a reply separates values as a blank does.
TEST(OldMenuChoice, CarriageReturnsInRepliesSeparateLikeBlanks) {
    iocom_standard();
    // The value before the first inner carriage return is taken, so "3\r5" gives 3; a reply of
    // carriage returns alone gives the default 99.
    struct {
        const char* input;
        int value;
    } cases[] = {{"12\r\r\n", 12}, {"3\r5\n", 3}, {"\r\r\n", 99}};
    for (const auto& c : cases) {
        int iv = 0, ierr = 0;
        transcript t =
            run_console(c.input, [&] { inintegdefnp(iv, ftext<11>("your choice"), 99, ierr); });
        EXPECT_EQ(iv, c.value) << c.input;
        EXPECT_EQ(t.out, lines({kDots, " Enter your choice", " or return for default value",
                                " Default =           99", kDots}))
            << c.input;
    }
}
