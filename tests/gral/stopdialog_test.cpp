// Stop dialogues: STOP and RESUME questions, run endings, the frowning face, box bodies on the
// standard output unit.
#include <gtest/gtest.h>

#include "console_run.h"
#include "dialogs.h"
#include "expect_lines.h"
#include "iocom.h"
#include "stopdialog.h"
#include "units.h"

using namespace expect;

namespace {
// Builds the four lines of a yes/no question with its default. The dotted lines around it and the
// "New value" echo are left to the caller, because they depend on the answer.
std::string question(const char* q, const char* def) {
    return lines({std::string(" ") + q + " ?", " Enter (0/1)(n/y)(N/Y)",
                  " or return for default value or h for help", std::string(" Default = ") + def});
}

// The face as sorryface prints it.
std::string printed_face() {
    // The leading :: picks the routine that prints. Without it the call would be ambiguous with
    // expect::sorryface, which the using directive makes visible and which returns the expected
    // text.
    transcript t = run_console("", [] { ::sorryface(); });
    return t.out;
}
}  // namespace

TEST(StopDialogue, FrowningFace) {
    iocom_standard();
    std::string f = printed_face();
    EXPECT_EQ(f.substr(0, 7), "      \n");
    EXPECT_EQ(f.substr(f.size() - 7), "      \n");
    EXPECT_NE(f.find("\n    " + std::string("&&        &&&          &&&        &&") + "    \n"),
              std::string::npos);
    // The first and last lines are six blanks and a newline, 7 characters each. The 18 rows
    // between them have 44 characters and a newline, which makes 14 + 810 = 824 in all.
    EXPECT_EQ(f.size(), 2 * 7 + 18 * 45u);
    // Ties the printed face to the expected text that the other tests compare with.
    EXPECT_EQ(f, expect::sorryface());
}

// With code 0 the question is STOP with default No, so the first return goes on and the second
// answers the pause. That pause comes although lpause is 0, unlike the one in errortail00, which
// the flag switches off.
TEST(StopDialogue, RecoverableResumesWithPauseEvenWithoutPauseFlag) {
    iocom_standard();
    iocom.lpause = 0;
    transcript t = run_console("\n\n", [] { errortail01(0); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out,
              lines({" RECOVERABLE ERROR ====> CAN RESUME EXECUTION", kDots}) +
                  question("STOP", "No ") +
                  lines({" New value =  No ", kDots, " RESUMING EXECUTION", kHitReturn, kStars}));
}

// Code 1 shows the face first and has Yes as default, so going on takes an explicit "n", followed
// by a return for the pause. Code 7 shows the face too, and after "n" it prints the plain resuming
// line.
TEST(StopDialogue, UnrecoverableVariants) {
    iocom_standard();
    transcript t = run_console("n\n\n", [] { errortail01(1); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out,
              expect::sorryface() + lines({" UNRECOVERABLE ERROR =====> QUITTING ADVISED", kDots}) +
                  question("STOP", "Yes") +
                  lines({" New value =  No ", kDots, " ENTERING THE TWILIGHT ZONE OF COMPUTING !",
                         " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE", kHitReturn, kStars}));
    t = run_console("n\n\n", [] { errortail01(7); });
    EXPECT_NE(t.out.find(" RESUMING EXECUTION\n"), std::string::npos);
    EXPECT_EQ(t.out.substr(0, expect::sorryface().size()), expect::sorryface());
}

TEST(StopDialogue, StopAnswerEndsRun) {
    iocom_standard();
    // A bare return takes the default Yes and ends the run with status 2. The row of stars still
    // closes the box before the run ends, and the stop is also noted on the error stream.
    transcript t = run_console("\n", [] { errortail01(1); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_NE(t.out.find(lines({" New value =  Yes", kDots, " EXECUTION STOPPED AFTER ERROR",
                                kStars})),
              std::string::npos);
    EXPECT_TRUE(ends_with(t.out, lines({" EXECUTION STOPPED AFTER ERROR", kStars})));
    EXPECT_NE(t.err.find("run stopped"), std::string::npos);
}

// errorstop has no pause and no closing stars when the run goes on, so one input line per call is
// enough.
TEST(StopDialogue, StopOrResume) {
    iocom_standard();
    transcript t = run_console("\n", [] { errorstop(0); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, lines({" RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED", kDots}) +
                         question("RESUME", "Yes") +
                         lines({" New value =  Yes", kDots, " RESUMING EXECUTION"}));
    // Code 0 asks RESUME, so "n" ends the run here. Code 1 asks STOP, and the same "n" keeps the
    // run going in the next call. A bare return follows the advice printed above the question in
    // both cases.
    t = run_console("n\n", [] { errorstop(0); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_NE(t.out.find(lines({" EXECUTION STOPPED BY USER", " AFTER RECOVERABLE ERROR", kStars})),
              std::string::npos);
    t = run_console("n\n", [] { errorstop(1); });
    EXPECT_FALSE(t.ended);
    EXPECT_TRUE(ends_with(t.out, lines({kDots, " ENTERING THE TWILIGHT ZONE OF COMPUTING !",
                                        " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE",
                                        " RESUMING EXECUTION"})));
    // Stopping after an unrecoverable error adds the three lines about sending the output to the
    // author, which the recoverable stop does not print.
    t = run_console("\n", [] { errorstop(1); });
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.out.find(lines({" EXECUTION STOPPED BY USER", " AFTER UNRECOVERABLE ERROR",
                                " Copying the above information",
                                " and sending it to the program author", " might be helpful",
                                kStars})),
              std::string::npos);
}

// Code 2 ends the run without a question, so empty input does no harm. Codes outside 0 to 2, here
// 3 and -1, print nothing and return to the caller.
TEST(StopDialogue, StopByProgramAndOtherGravities) {
    iocom_standard();
    transcript t = run_console("", [] { errorstop(2); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(t.out,
              expect::sorryface() +
                  lines({" UNRECOVERABLE ERROR", " EXECUTION STOPPED BY PROGRAM",
                         " Copying the above information", " and sending it to the program author",
                         " might be helpful", kStars}));
    for (int g : {3, -1}) {
        t = run_console("", [&] { errorstop(g); });
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(t.out, "");
    }
}

TEST(StopDialogue, EndOfInputAtQuestionOrPause) {
    iocom_standard();
    // The empty input runs out at the question, while "n" answers it and runs out at the pause.
    // Both end with status 1, which tells a lack of input from a stop that was asked for, with
    // status 2.
    for (const char* input : {"", "n\n"}) {
        transcript t = run_console(input, [] { errortail01(0); });
        EXPECT_TRUE(t.ended);
        EXPECT_EQ(t.status, 1);
        EXPECT_NE(t.err.find("end of input"), std::string::npos);
    }
}

// Box frames go to the error output unit, box bodies and the frowning face to the standard one.
TEST(StopDialogue, BoxBodiesAndFaceOnStandardOutput) {
    iocom_standard();
    ASSERT_TRUE(ufopen(30, "standard.txt", uway::write));
    // Moves just the standard output unit to the file. The error output unit stays on the console,
    // so the two kinds of lines can be told apart.
    iocom.iuout = 30;
    int iv = 0, ierr = 0;
    // "abc" cannot be read as an integer and raises the error box, the empty line answers its
    // pause, "1" is the second try and "n" declines the STOP question.
    transcript t = run_console("abc\n\n1\nn\n", [&] {
        inintegdef(iv, "q", iv, ierr);
        errorstop(1);
    });
    ASSERT_TRUE(uclose(30));
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out,
              error_head("inintegdef ") + error_tail() +
                  lines({" UNRECOVERABLE ERROR ==> QUITTING ADVISED"}) +
                  expect::yesno("STOP", "Yes", "No ") +
                  lines({" ENTERING THE TWILIGHT ZONE OF COMPUTING !",
                         " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE", " RESUMING EXECUTION"}));
    // The prompt of inintegdef, expected twice in the file because the failed read repeats it. Its
    // default of 0 is the starting value of iv.
    const std::string p =
        lines({kDots, " Enter q", " or return for default value", " Default =            0"});
    EXPECT_EQ(read_file("standard.txt"), p + lines({" could not read q", " ==> RETRYING"}) + p +
                                             echo12("1") + expect::sorryface());
}
