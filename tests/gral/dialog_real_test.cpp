// Real dialogues: value forms, range and default layouts (fixed for the call), retries.
#include <gtest/gtest.h>

#include "console_run.h"
#include "dialogs.h"
#include "expect_lines.h"
#include "iocom.h"

using namespace expect;

// Runs the real-number dialogues on scripted console input and compares the values and the printed
// layouts. Two layouts matter in a prompt: the range line is laid out from the bounds, while the
// default line also depends on the current value and the default. The echo of the new value has a
// layout of its own. An empty line after a refused reply is for the pause of the error box.
TEST(RealDialogue, DefaultAndTypedEcho) {
    iocom_standard();
    float x = 0.4f;
    int ierr = 0;
    const ftext<35> q("azimuth");
    transcript t = run_console("\n", [&] { inrealdef(x, q, x, ierr); });
    EXPECT_EQ(x, 0.4f);
    EXPECT_EQ(t.out, lines({kDots, " Enter azimuth", " or return for default value",
                            " Default = 0.400000    ", " New value =  0.400000    ", kDots}));
    x = 0.0f;
    // A whole number without a decimal point is read as a real.
    t = run_console("2\n", [&] { inrealdef(x, q, x, ierr); });
    EXPECT_EQ(x, 2.0f);
    EXPECT_NE(t.out.find("\n New value =   2.00000    \n"), std::string::npos);
    // Each script ends at 15 by another way: the default after a leading blank, an exponent form,
    // and a retry after letters or after 1e39, which is beyond the largest float of about 3.4e38.
    for (const char* reply : {" 5\n", "1.5e1\n", "abc\n\n15\n", "1e39\n\n15\n"}) {
        x = 15.0f;
        t = run_console(reply, [&] { inrealdef(x, q, x, ierr); });
        EXPECT_EQ(x, 15.0f) << reply;
        EXPECT_FALSE(t.ended) << reply;
        EXPECT_EQ(ierr, 0);
    }
    // The second line ends the pause and the third takes the default at the repeated prompt.
    t = run_console("abc\n\n\n", [&] { inrealdef(x, q, x, ierr); });
    EXPECT_NE(t.out.find(error_head("inrealdef  ") +
                         lines({" could not read azimuth", " ==> RETRYING"}) + error_tail() +
                         kDots),
              std::string::npos);
}

TEST(RealDialogue, RangeLayoutsHundred) {
    iocom_standard();
    float x = 50.0f;
    int ierr = 0;
    transcript t =
        run_console("100\n", [&] { inrealvindef(x, ftext<35>("red"), x, 0.0f, 100.0f, ierr); });
    EXPECT_EQ(x, 100.0f);  // a bound is inside
    // The bound 100 gives two decimals in seven columns, which the default 50 shares. The echo
    // shows 100.000 because it does not use that layout.
    EXPECT_EQ(t.out, lines({kDots, " Enter red", " inside  [" + rep(3, ' ') + "0.00, 100.00]",
                            " or return for default value", " Default = " + rep(2, ' ') + "50.00",
                            " New value =  " + rep(1, ' ') + "100.000    ", kDots}));
}

TEST(RealDialogue, SmallValueOutsideWideRange) {
    iocom_standard();
    float x = 0.02f;
    int ierr = 0;
    const ftext<35> q("line width (cm)");
    // 0.005 is below the lower bound and is refused, then becomes the default and is refused again
    // when the empty reply takes it. The other two empty lines end the pauses, and 0.01 passes as
    // the bound itself.
    transcript t =
        run_console("0.005\n\n\n\n0.01\n", [&] { inrealvindef(x, q, x, 0.01f, 1000.0f, ierr); });
    EXPECT_EQ(x, 0.01f);
    // The bound 1000 leaves one decimal for both ends, so the lower bound 0.01 is printed as 0.0
    // although the check still uses 0.01.
    const std::string range = " inside  [" + rep(6, ' ') + "0.0," + rep(3, ' ') + "1000.0]";
    const std::string box = error_head("inrealvinde") +
                            lines({" line width (cm) = 0.500000E-02",
                                   " outside [" + rep(6, ' ') + "0.0," + rep(3, ' ') + "1000.0]"}) +
                            error_tail();
    EXPECT_EQ(t.out,
              lines({kDots, " Enter line width (cm)", range, " or return for default value",
                     " Default = " + rep(13, ' ') + "0.2E-01"}) +
                  box +
                  lines({kDots, " Enter line width (cm)", range, " or return for default value",
                         " Default = " + rep(13, ' ') + "0.5E-02"}) +
                  box +
                  lines({kDots, " Enter line width (cm)", range, " or return for default value",
                         " Default = " + rep(13, ' ') + "0.5E-02", " New value =  0.100000E-01",
                         kDots}));
}

TEST(RealDialogue, LayoutRows) {
    iocom_standard();
    iocom.lwito1(2) = 0;
    struct {
        // The larger bound sets the layout of both ends: 5 gives three decimals in six columns, 10
        // needs seven columns, 1e6 leaves one decimal, and 1e10 goes over to exponent form.
        float lo, hi;
        const char* range;
    } cases[] = {{-5.0f, 5.0f, " inside  [-5.000, 5.000]"},
                 {0.0f, 10.0f, " inside  [  0.000, 10.000]"},
                 {0.0f, 1e6f, " inside  [          0.0,    1000000.0]"},
                 {0.0f, 1e10f, " inside  [             0.0    ,             0.1E+11]"}};
    for (const auto& c : cases) {
        float x = 0.0f;
        int ierr = 0;
        transcript t =
            run_console("0\n", [&] { inrealvindef(x, ftext<25>("v"), x, c.lo, c.hi, ierr); });
        EXPECT_EQ(t.out, lines({" Enter v", c.range, " New value =  0.000000    "}));
    }
}

TEST(RealDialogue, EndOfInputEndsRun) {
    iocom_standard();
    float x = 1.0f;
    int ierr = 0;
    // -5 is refused and the empty line ends the pause, so the repeated prompt meets the end of
    // input.
    transcript t =
        run_console("-5\n\n", [&] { inrealvindef(x, ftext<25>("v"), x, 0.0f, 1.0f, ierr); });
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.status, 0);
}

// The default line's layout follows the largest of the bounds, the value and the default.
TEST(RealDialogue, DefaultLayoutFollowsTheLargestNumber) {
    iocom_standard();
    struct {
        // The value counts even when it is not the default: with bounds 0 and 10 and default 5, a
        // value of 5000 turns the default line into "5." while the range line keeps three
        // decimals. In the last row 9.9999 rounds up to 10.000 and just fills its six columns.
        float lo, hi, value, def;
        std::string range, deftext;
    } cases[] = {
        {0.0f, 9.5f, 1.0f, 1.0f, " 0.000, 9.500", " 1.000"},
        {-10.0f, 5.0f, 1.0f, 1.0f, "-10.000,  5.000", "  1.000"},
        {0.0f, 99.0f, 150.0f, 150.0f, "  0.000, 99.000", " 150.00"},
        {0.0f, 999.0f, 5.0f, 5.0f, "   0.00, 999.00", "   5.00"},
        {0.0f, 1000.0f, 5.0f, 5.0f, "      0.0,   1000.0", rep(14, ' ') + "5.    "},
        {0.0f, 999999.0f, 0.04f, 0.04f, "      0.0, 999999.0", rep(13, ' ') + "0.4E-01"},
        {-1.0e6f, 1.0f, 2500.0f, 2500.0f, "   -1000000.0,          1.0", rep(13, ' ') + "0.3E+04"},
        {0.0f, 1.0e10f, 0.0f, 0.0f, rep(13, ' ') + "0.0    ," + rep(13, ' ') + "0.1E+11",
         rep(13, ' ') + "0.0    "},
        {0.0f, 10.0f, 5000.0f, 5.0f, "  0.000, 10.000", rep(14, ' ') + "5.    "},
        {0.0f, 5.0f, 9.9999f, 9.9999f, " 0.000, 5.000", "10.000"},
    };
    for (const auto& c : cases) {
        float x = c.value, def = c.def;
        int ierr = 0;
        // Some defaults lie outside their range, such as 150 above 99, and use up further lines
        // for the pause and the next prompt. Only the first prompt is compared, so how the run
        // ends does not matter.
        transcript t = run_console("\n\n\n", [&] { inrealvindef(x, "v", def, c.lo, c.hi, ierr); });
        const auto ls = expect::lines_of(t.out);
        // The checks below index the third and fifth lines, the range and the default, so a
        // shorter transcript must stop the test here.
        ASSERT_GE(ls.size(), 5u);
        EXPECT_EQ(ls[2], " inside  [" + c.range + "]") << c.range;
        EXPECT_EQ(ls[4], " Default = " + c.deftext) << c.range;
    }
}

// The layouts are chosen on entry: a rejected value that no longer fits shows as asterisks.
TEST(RealDialogue, LayoutsFixedForTheCall) {
    iocom_standard();
    float x = 1.0f;
    int ierr = 0;
    // 500 is refused, the empty line ends the pause, and 5 is accepted as the upper bound.
    transcript t = run_console("500\n\n5\n", [&] { inrealvindef(x, "v", x, 0.0f, 5.0f, ierr); });
    EXPECT_EQ(x, 5.0f);
    auto prompt = [](const std::string& d) {
        return lines({kDots, " Enter v", " inside  [ 0.000, 5.000]", " or return for default value",
                      " Default = " + d});
    };
    // The value 1 and the bound 5 fixed six columns for the default line, but 500.000 needs seven,
    // hence the six asterisks. The error box has its own layout and can still show the number.
    EXPECT_EQ(t.out, prompt(" 1.000") + error_head("inrealvinde") +
                         lines({" v =  500.000    ", " outside [ 0.000, 5.000]"}) + error_tail() +
                         prompt("******") + lines({" New value =   5.00000    ", kDots}));
}

// A carriage return left in a reply separates values as a blank does; the next dialogue reads
// the next line.
TEST(RealDialogue, CarriageReturnsInRepliesSeparateLikeBlanks) {
    iocom_standard();
    const ftext<35> q("azimuth");
    const std::string prompt =
        lines({kDots, " Enter azimuth", " or return for default value", " Default = 0.400000    "});
    struct {
        // The second number in a reply is dropped, so "-1.5e1\r7" gives -15. Carriage returns
        // alone leave the default 0.4.
        const char* input;
        float value;
        const char* echo;
    } cases[] = {
        {"2.5\r\r\n", 2.5f, "  2.50000    "},
        {"3\r5\n", 3.0f, "  3.00000    "},
        {"-1.5e1\r7\r\n", -15.0f, " -15.0000    "},
        {"\r\r\n", 0.4f, " 0.400000    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        float x = 0.4f, next = 0.4f;
        int ierr = 0;
        // Both dialogues start with the default 0.4, so one expected prompt serves for the two.
        // The added 8 must be left for the second.
        transcript t = run_console(std::string(c.input) + "8\n", [&] {
            inrealdef(x, q, x, ierr);
            inrealdef(next, q, next, ierr);
        });
        EXPECT_EQ(x, c.value);
        EXPECT_EQ(next, 8.0f);
        EXPECT_EQ(t.out, prompt + lines({std::string(" New value = ") + c.echo, kDots}) + prompt +
                             lines({" New value =   8.00000    ", kDots}));
    }
}
