// Text and yes/no dialogues: defaults, cutting, help table, incorrect answers, given units.
#include <gtest/gtest.h>

#include "console_run.h"
#include "dialogs.h"
#include "expect_lines.h"
#include "iocom.h"
#include "units.h"

using namespace expect;

namespace {
// The complete help table as inlogicdef writes it on the console, frame included. The routine name
// is padded to eleven characters, so a later test can put "inlogicdef2" in its place without
// shifting the line.
const std::string kHelp =
    lines({" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@", " @ subroutine inlogicdef ",
           " @==========================================", "    To         type           ",
           " -----------------------------", " get help      h or H         ",
           " answer Yes    y or Y or 1    ", " answer No     n or N or 0    ",
           " use default   Carriage Return", " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"});

std::string yes_no_prompt(const char* def) { return dots() + yesno_question("draw frame", def); }
}  // namespace

TEST(TextDialogue, OneCharacterText) {
    // The iocom record is global and other tests switch its fields, so each dialogue test first
    // puts it back to standard; without this the result would depend on the order of the tests.
    iocom_standard();
    ftext<1> c;
    int ierr = 0;
    const ftext<45> q("CR = Return to close the PostScript file");
    // Two replies feed two calls. "abc" is cut to its first character, and the empty line gives a
    // blank. The first value is checked inside the run because the second call overwrites it.
    transcript t = run_console("abc\n\n", [&] {
        inchar1(c, q, ierr);
        EXPECT_EQ(c.str(), "a");
        inchar1(c, q, ierr);
    });
    // inchar1 has no default to fall back on: an empty reply replaces the earlier "a" with a blank
    // instead of keeping it.
    EXPECT_EQ(c.str(), " ");
    const std::string one = lines({kDots, " Enter CR = Return to close the PostScript file"});
    EXPECT_EQ(t.out,
              one + lines({" New value = a", kDots}) + one + lines({" New value =  ", kDots}));
}

TEST(TextDialogue, DefaultNoticeAndEcho) {
    iocom_standard();
    ftext<20> name("taver_nolisk.ps");
    int ierr = 0;
    // The same variable is passed as result and as default, so inchardef must not clear the result
    // before it has finished with the default.
    transcript t =
        run_console("\n", [&] { inchardef(name, ftext<35>("plot file name"), name, ierr); });
    EXPECT_EQ(name.str(), "taver_nolisk.ps     ");
    EXPECT_EQ(t.out, lines({kDots, " Enter plot file name", " or return for default value",
                            " Default = taver_nolisk.ps", " ichar =  32 => use default value",
                            " New value = taver_nolisk.ps     ", kDots}));
    // A reply that starts with a blank counts as a plain return, so " other" keeps the default
    // instead of storing "other".
    t = run_console(" other\n", [&] { inchardef(name, ftext<35>("plot file name"), name, ierr); });
    EXPECT_EQ(name.str(), "taver_nolisk.ps     ");
    // With this switch at 0 the dotted lines, the notice about the default and the default itself
    // disappear; the question, the ichar line and the new value remain.
    iocom.lwito1(2) = 0;
    // The CR of a CR-LF reply is dropped as it is read; a CR left first in the reply is a blank.
    t = run_console("\r\n", [&] { inchardef(name, ftext<35>("plot file name"), name, ierr); });
    EXPECT_EQ(t.out, lines({" Enter plot file name", " ichar =  32 => use default value",
                            " New value = taver_nolisk.ps     "}));
    // Of the two CRs one goes with the line end and the other stays as the first character. It
    // picks the default just like an empty reply, but the echo shows 13 instead of 32.
    t = run_console("\r\r\n", [&] { inchardef(name, ftext<35>("plot file name"), name, ierr); });
    EXPECT_EQ(t.out, lines({" Enter plot file name", " ichar =  13 => use default value",
                            " New value = taver_nolisk.ps     "}));
}

// The default line shows the default trimmed; an empty reply copies the whole default.
TEST(TextDialogue, DefaultKeptWhole) {
    iocom_standard();
    ftext<5> label("  N  ");
    int ierr = 0;
    transcript t =
        run_console("\n", [&] { inchardef(label, ftext<35>("text to draw"), label, ierr); });
    EXPECT_EQ(label.str(), "  N  ");
    EXPECT_EQ(t.out,
              lines({kDots, " Enter text to draw", " or return for default value", " Default = N",
                     " ichar =  32 => use default value", " New value =   N  ", kDots}));
    // Here the default is shorter than the text. Its three characters, leading blank included, are
    // copied and the rest is filled with blanks, so no old "z" survives.
    ftext<6> text("zzzzzz");
    run_console("\n", [&] { inchardef(text, ftext<35>("name"), ftext<3>(" ab"), ierr); });
    EXPECT_EQ(text.str(), " ab   ");
}

TEST(TextDialogue, LongReplyCutToReplyAndText) {
    iocom_standard();
    std::string reply;
    // Ninety letters, ten more than the eighty a reply keeps; the running alphabet makes a cut at
    // a wrong place show up in the comparison.
    for (int i = 0; i < 90; ++i) reply += char('a' + i % 26);
    ftext<50> text("x");
    ftext<100> wide("x");
    int ierr = 0;
    // The third reply starts with the bytes 0xFF and 0x01. Neither counts as a blank, so the reply
    // is stored unchanged and not swapped for the default.
    run_console(reply + "\n" + reply + "\n\xff\x01 bytes\n", [&] {
        inchardef(text, ftext<10>("label"), text, ierr);
        inchardef(wide, ftext<10>("label"), wide, ierr);
        inchardef(text, ftext<10>("label"), text, ierr);
    });
    // The variable holds 100 characters, but the reply was already cut to 80, so the last 20 are
    // blanks.
    EXPECT_EQ(wide.str(), reply.substr(0, 80) + std::string(20, ' '));
    EXPECT_EQ(text.str(), "\xff\x01 bytes" + std::string(42, ' '));
}

TEST(YesNoDialogue, FirstCharacterDecides) {
    iocom_standard();
    // Only the first character matters: "Yes please" is yes and "nope" is no, while " n" starts
    // with a blank and so takes the default 1. A default of 5 comes back as 1, since a nonzero
    // default is shown as Yes and stored as 1.
    struct {
        const char* reply;
        int def, answer;
    } cases[] = {{"y\n", 0, 1}, {"Yes please\n", 0, 1}, {"1\n", 0, 1}, {"nope\n", 1, 0},
                 {"N\n", 1, 0}, {"0\n", 1, 0},          {"\n", 1, 1},  {" n\n", 1, 1},
                 {"\n", 0, 0},  {"\r\n", 0, 0},         {"\n", 5, 1}};
    for (const auto& c : cases) {
        // Both start at -1, a value the dialogue does not give back here, so a result left unset
        // would fail the checks.
        int ans = -1, ierr = -1;
        transcript t =
            run_console(c.reply, [&] { inlogicdef(ans, ftext<35>("draw frame"), c.def, ierr); });
        EXPECT_EQ(ans, c.answer) << c.reply;
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(t.out,
                  yes_no_prompt(c.def ? "Yes" : "No ") +
                      lines({std::string(" New value =  ") + (c.answer ? "Yes" : "No "), kDots}));
    }
}

TEST(YesNoDialogue, HelpAndIncorrectAnswer) {
    iocom_standard();
    int ans = 1, ierr = 0;
    // Line by line: "h" prints the help and the question returns; "x" raises the error box; the
    // empty line is used up by the pause in that box; "n" answers. If the pause did not read that
    // line, it would answer the question with the default Yes.
    transcript t =
        run_console("h\nx\n\nn\n", [&] { inlogicdef(ans, ftext<35>("draw frame"), ans, ierr); });
    EXPECT_EQ(ans, 0);
    EXPECT_EQ(t.out,
              yes_no_prompt("Yes") + kHelp + yes_no_prompt("Yes") + error_head("inlogicdef ") +
                  lines({" incorrect answer: x", " ==> WILL ASK QUESTION AGAIN"}) + error_tail() +
                  kHelp + yes_no_prompt("Yes") + lines({" New value =  No ", kDots}));
}

TEST(YesNoDialogue, MoreOutputOff) {
    iocom_standard();
    iocom.lwito1(2) = 0;
    int ans = 0, ierr = 0;
    transcript t = run_console("\n", [&] { inlogicdef(ans, ftext<35>("draw frame"), 1, ierr); });
    EXPECT_EQ(ans, 1);
    // The switch hides the choices and the default, yet the empty reply still takes the default,
    // here 1.
    EXPECT_EQ(t.out, lines({" draw frame ?", " New value =  Yes"}));
}

TEST(YesNoDialogue, GivenUnitsShowEveryLineAndDotsOnce) {
    iocom_standard();
    iocom.lwito1(2) = 0;
    int ans = 0, ierr = 0;
    transcript t =
        run_console("?\n\ny\n", [&] { inlogicdef2(ans, ftext<4>("STOP"), 0, 5, 6, ierr); });
    EXPECT_EQ(ans, 1);
    const std::string q = yesno_question("STOP", "No ");
    std::string help = kHelp;
    help.replace(help.find("inlogicdef "), 11, "inlogicdef2");
    EXPECT_EQ(t.out, kDots + "\n" + q + error_head("inlogicdef2") +
                         lines({" incorrect answer: ?", " ==> WILL ASK QUESTION AGAIN"}) +
                         error_tail() + help + q + lines({" New value =  Yes", kDots}));
}

TEST(YesNoDialogue, EndOfInputEndsRun) {
    iocom_standard();
    int ans = 0, ierr = 0;
    // After the help the question is asked again and finds no more input. That ends the run with a
    // nonzero status; it is not taken as a return for the default.
    transcript t = run_console("h\n", [&] { inlogicdef(ans, ftext<35>("draw frame"), 1, ierr); });
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.status, 0);
    ftext<8> s;
    t = run_console("", [&] { inchardef(s, ftext<8>("name"), s, ierr); });
    EXPECT_TRUE(t.ended);
}

namespace {
// The table rows without their frame, needed where rows and frame go to different units.
const std::string kHelpBody =
    lines({"    To         type           ", " -----------------------------",
           " get help      h or H         ", " answer Yes    y or Y or 1    ",
           " answer No     n or N or 0    ", " use default   Carriage Return"});
}  // namespace

// The yes/no dialogue on given units writes its own lines there, its box and help frames on the
// console record's units.
TEST(TextDialogue, YesNoOnAGivenOutputUnit) {
    iocom_standard();
    ASSERT_TRUE(ufopen(30, "answers.txt", uway::write));
    int ans = 1, ierr = 0;
    transcript t = run_console("x\n\nn\n", [&] { inlogicdef2(ans, "STOP", ans, 5, 30, ierr); });
    ASSERT_TRUE(uclose(30));
    EXPECT_EQ(ans, 0);
    EXPECT_EQ(t.out, error_head("inlogicdef2") + error_tail() + expect::frame_head("inlogicdef2") +
                         expect::frame_tail());
    const std::string q = yesno_question("STOP", "Yes");
    EXPECT_EQ(read_file("answers.txt"),
              lines({kDots}) + q + lines({" incorrect answer: x", " ==> WILL ASK QUESTION AGAIN"}) +
                  kHelpBody + q + lines({" New value =  No ", kDots}));
}
