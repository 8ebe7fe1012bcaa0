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

TEST(StopDialogue, RecoverableResumesWithPauseEvenWithoutPauseFlag) {
    iocom_standard();
    iocom.lpause = 0;
    transcript t = run_console("\n\n", [] { errortail01(0); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, lines({" RECOVERABLE ERROR ====> CAN RESUME EXECUTION", kDots}) +
                         yesno_question("STOP", "No ") + lines({" New value =  No ", kDots}) +
                         L(kResuming) + lines({kHitReturn, kStars}));
}

TEST(StopDialogue, UnrecoverableVariants) {
    iocom_standard();
    transcript t = run_console("n\n\n", [] { errortail01(1); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, expect::sorryface() + lines({" " + kQuitAdvisedBox, kDots}) +
                         yesno_question("STOP", "Yes") + lines({" New value =  No ", kDots}) +
                         twilight() + lines({kHitReturn, kStars}));
    t = run_console("n\n\n", [] { errortail01(7); });
    EXPECT_NE(t.out.find(L(kResuming)), std::string::npos);
    EXPECT_EQ(t.out.substr(0, expect::sorryface().size()), expect::sorryface());
}

TEST(StopDialogue, StopAnswerEndsRun) {
    iocom_standard();
    transcript t = run_console("\n", [] { errortail01(1); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_NE(t.out.find(lines({" New value =  Yes", kDots, " " + kStoppedAfterError, kStars})),
              std::string::npos);
    EXPECT_TRUE(ends_with(t.out, lines({" " + kStoppedAfterError, kStars})));
    EXPECT_NE(t.err.find(notice(kRunStopped)), std::string::npos);
}

TEST(StopDialogue, StopOrResume) {
    iocom_standard();
    transcript t = run_console("\n", [] { errorstop(0); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, lines({" " + kResumeAdvised, kDots}) + yesno_question("RESUME", "Yes") +
                         lines({" New value =  Yes", kDots}) + L(kResuming));
    t = run_console("n\n", [] { errorstop(0); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_NE(t.out.find(lines({" " + kStoppedByUser, " " + kAfterRecoverable, kStars})),
              std::string::npos);
    t = run_console("n\n", [] { errorstop(1); });
    EXPECT_FALSE(t.ended);
    EXPECT_TRUE(ends_with(t.out, dots() + twilight() + L(kResuming)));
    t = run_console("\n", [] { errorstop(1); });
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.out.find(L(kStoppedByUser) + L(kAfterUnrecoverable) + author_note() + star_line()),
              std::string::npos);
}

TEST(StopDialogue, StopByProgramAndOtherGravities) {
    iocom_standard();
    transcript t = run_console("", [] { errorstop(2); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(t.out, expect::sorryface() + L("UNRECOVERABLE ERROR") + L(kStoppedByProgram) +
                         author_note() + star_line());
    for (int g : {3, -1}) {
        t = run_console("", [&] { errorstop(g); });
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(t.out, "");
    }
}

TEST(StopDialogue, EndOfInputAtQuestionOrPause) {
    iocom_standard();
    for (const char* input : {"", "n\n"}) {
        transcript t = run_console(input, [] { errortail01(0); });
        EXPECT_TRUE(t.ended);
        EXPECT_EQ(t.status, 1);
        EXPECT_NE(t.err.find(notice(kEndOfInput)), std::string::npos);
    }
}

// Box frames go to the error output unit, box bodies and the frowning face to the standard one.
TEST(StopDialogue, BoxBodiesAndFaceOnStandardOutput) {
    iocom_standard();
    ASSERT_TRUE(ufopen(30, "standard.txt", uway::write));
    iocom.iuout = 30;
    int iv = 0, ierr = 0;
    transcript t = run_console("abc\n\n1\nn\n", [&] {
        inintegdef(iv, "q", iv, ierr);
        errorstop(1);
    });
    ASSERT_TRUE(uclose(30));
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, error_head("inintegdef ") + error_tail() + L(kQuitAdvised) +
                         expect::yesno("STOP", "Yes", "No ") + twilight() + L(kResuming));
    const std::string p =
        lines({kDots, " Enter q", " or return for default value", " Default =            0"});
    EXPECT_EQ(read_file("standard.txt"), p + lines({" could not read q", " ==> RETRYING"}) + p +
                                             echo12("1") + expect::sorryface());
}
