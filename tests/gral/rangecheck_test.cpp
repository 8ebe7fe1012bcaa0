// Range checks: silent inside, the boxes outside, the reset and the ending by gravity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console_run.h"
#include "expect_lines.h"
#include "iocom.h"
#include "rangecheck.h"

using namespace expect;

namespace {

bool has(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// The box cinvin prints for 36 in the range 1 to 35, up to the point where the dialogue starts.
// Numbers are right-aligned in 13 columns, and the caller's name loses the trailing blanks it is
// passed with.
std::string cinvin_body() {
    return expect::error_head("cinvin     ") + " subplot nb =           36\n" +
           " outside [            1 ,           35 ]\n Problem originated in :\n" +
           " subroutine: ssubplot\n";
}

}  // namespace

// Both bounds belong to the range, so 1 and 35 pass as well as 17.
TEST(RangeCheck, CinvinInsideIsSilent) {
    iocom_standard();
    for (int v : {1, 35, 17}) {
        // Starting from 7 shows that cinvin writes 0 on success instead of leaving the error flag
        // alone.
        int ierr = 7;
        transcript t =
            run_console("", [&] { cinvin(v, 1, 35, "ssubplot   ", "subplot nb", ierr); });
        EXPECT_EQ(t.out, "");
        EXPECT_EQ(ierr, 0);
    }
}

TEST(RangeCheck, CinvinOutsideAsksToStop) {
    iocom_standard();
    int v = 36, ierr = 0;
    transcript t =
        run_console("n\n\n", [&] { cinvin(v, 1, 35, "ssubplot   ", "subplot nb", ierr); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(v, 36);
    ASSERT_EQ(t.out.substr(0, cinvin_body().size()), cinvin_body());
    EXPECT_TRUE(has(t.out, L(kQuitAdvisedBox)));
    EXPECT_TRUE(has(t.out, twilight()));
    EXPECT_EQ(t.out.substr(t.out.size() - expect::star_line().size()), expect::star_line());

    t = run_console("y\n", [&] { cinvin(v, 1, 35, "ssubplot   ", "subplot nb", ierr); });
    EXPECT_TRUE(t.ended);
    EXPECT_TRUE(has(t.out, L(kStoppedAfterError)));
}

// Gravity 0 gives a warning box with a pause and no question. 120 lies above 100, so v becomes
// 100, and ierr is 1 even though the value has been put right. The message shows the old value
// before the reset line shows the new one, and the box names crevin, not crevin2.
TEST(RangeCheck, Crevin2WarningResetsToTheBound) {
    iocom_standard();
    float v = 120.0f;
    int ierr = 0;
    transcript t =
        run_console("\n", [&] { crevin2("red (%)", v, 0.0f, 100.0f, "scolor     ", 0, ierr); });
    EXPECT_EQ(v, 100.0f);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(t.out,
              expect::warning_head("crevin     ") + " Problem in subroutine: scolor\n" +
                  " red (%) =      120.000000 outside [        0.000000 ,      100.000000 ]\n" +
                  " ==> RESET red (%) =      100.000000\n" + expect::pause() +
                  expect::slash_line());
}

TEST(RangeCheck, Crevin2EndingsByGravity) {
    struct {
        int gravity;
        float value;
        const char* input;
        bool ended;
        float after;
        std::string marks;  // lines that must appear, separated by '|'
    } cases[] = {
        {1, -5.0f, "\n", false, 0.0f, "ERROR|==> RESET v =        0.000000"},
        {2, -5.0f, "\n\n", false, 0.0f, kResumeAdvised + "|" + L(kResuming)},
        {2, -5.0f, "n\n", true, 0.0f, kStoppedByUser + "|" + kAfterRecoverable},
        {3, 5.0f, "n\n\n", false, 4.0f, kQuitAdvised + "|" + twilight()},
        {3, 5.0f, "\n", true, 4.0f, kAfterUnrecoverable},
        {4, 5.0f, "", true, 5.0f, kStoppedByProgram},
        {7, 5.0f, "n\n\n", false, 4.0f,
         " unknown  gravity =            7\n ==> RESET gravity =            3\n|" + twilight()},
        {-1, 5.0f, "\n", true, 4.0f, "unknown  gravity =           -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gravity);
        SCOPED_TRACE(c.input);
        iocom_standard();
        float v = c.value;
        int ierr = 0, g = c.gravity;
        transcript t =
            run_console(c.input, [&] { crevin2("v", v, 0.0f, 4.0f, "caller", g, ierr); });
        EXPECT_EQ(t.ended, c.ended);
        EXPECT_EQ(v, c.after);
        EXPECT_EQ(ierr, 1);
        EXPECT_EQ(g, c.gravity);
        EXPECT_TRUE(has(t.out, expect::error_head("crevin     ")));
        EXPECT_EQ(has(t.out, "==> RESET v ="), c.gravity != 4);
        std::string marks = c.marks;
        for (size_t p = 0; p <= marks.size();) {
            size_t q = marks.find('|', p);
            if (q == std::string::npos) q = marks.size();
            EXPECT_TRUE(has(t.out, marks.substr(p, q - p))) << marks.substr(p, q - p) << "\n"
                                                            << t.out;
            p = q + 1;
        }
        if (!c.ended) {
            EXPECT_EQ(t.out.substr(t.out.size() - expect::star_line().size()), expect::star_line());
        }
    }
}

TEST(RangeCheck, Crevin2InsideNaNAndInvertedRange) {
    iocom_standard();
    int ierr = 5;
    // Comparisons with NaN are false, so it counts as neither below nor above the range and passes
    // silently, like the two bounds.
    for (float x : {0.0f, 100.0f, std::nanf("")}) {
        float v = x;
        transcript t = run_console("", [&] { crevin2("v", v, 0.0f, 100.0f, "r", 0, ierr); });
        EXPECT_EQ(t.out, "");
        EXPECT_EQ(ierr, 0);
    }
    iocom_standard();
    // The input below is empty, so a pause after the warnings would end the run before the second
    // call.
    iocom.lpause = 0;
    // With the bounds swapped to 2 and 1, 1.0 is below the lower bound and becomes 2, while 3.0 is
    // above the upper bound and becomes 1. Neither result is brought back into order.
    float low = 1.0f, mid = 3.0f;
    run_console("", [&] {
        crevin2("v", low, 2.0f, 1.0f, "r", 0, ierr);
        crevin2("v", mid, 2.0f, 1.0f, "r", 0, ierr);
    });
    EXPECT_EQ(low, 2.0f);
    EXPECT_EQ(mid, 1.0f);
    EXPECT_EQ(ierr, 1);
}

TEST(RangeCheck, CinvinWholeDialogueGoingOn) {
    iocom_standard();
    int v = 36, ierr = 0;
    transcript t =
        run_console("n\n\n", [&] { cinvin(v, 1, 35, "ssubplot   ", "subplot nb", ierr); });
    EXPECT_EQ(t.out, cinvin_body() + expect::sorryface() + L(kQuitAdvisedBox) +
                         expect::yesno("STOP", "Yes", "No ") + twilight() + expect::pause() +
                         expect::star_line());
}

TEST(RangeCheck, Crevin2WholeDialoguesOfTheQuestions) {
    const std::string body =
        expect::error_head("crevin     ") + " Problem in subroutine: scolor\n" +
        " red (%) =      120.000000 outside [        0.000000 ,      100.000000 ]\n" +
        " ==> RESET red (%) =      100.000000\n";
    iocom_standard();
    float v = 120.0f;
    int ierr = 0, g = 2;
    transcript t =
        run_console("\n\n", [&] { crevin2("red (%)", v, 0.0f, 100.0f, "scolor     ", g, ierr); });
    EXPECT_EQ(t.out, body + L(kResumeAdvised) + expect::yesno("RESUME", "Yes", "Yes") +
                         L(kResuming) + expect::pause() + expect::star_line());

    v = 120.0f;
    g = 4;
    t = run_console("", [&] { crevin2("red (%)", v, 0.0f, 100.0f, "scolor     ", g, ierr); });
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(v, 120.0f);
    EXPECT_EQ(t.out,
              expect::error_head("crevin     ") + " Problem in subroutine: scolor\n" +
                  " red (%) =      120.000000 outside [        0.000000 ,      100.000000 ]\n" +
                  expect::sorryface() + L("UNRECOVERABLE ERROR") + L(kStoppedByProgram) +
                  author_note() + expect::star_line());
    EXPECT_EQ(t.err, notice(kRunStopped));
}
