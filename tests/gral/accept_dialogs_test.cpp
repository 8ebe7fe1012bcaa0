// Dialogue transcripts: retries without a default, real layouts fixed for a call, lines on their units.
#include <gtest/gtest.h>

#include "console_run.h"
#include "dialogs.h"
#include "gral_expect.h"
#include "iocom.h"
#include "stopdialog.h"
#include "units.h"

namespace {
using expect::rep;

std::string pad(const std::string& s, int w) { return rep(w - int(s.size()), ' ') + s; }

std::string echo12(const std::string& v) { return lines({" New value =  " + pad(v, 12), kDots}); }

const std::string kHelpBody =
    lines({"    To         type           ", " -----------------------------", " get help      h or H         ",
           " answer Yes    y or Y or 1    ", " answer No     n or N or 0    ", " use default   Carriage Return"});
}  // namespace

// Without a default: letters bring the could-not-read box, lines without a value are passed over;
// a value outside the range brings the out-of-range box; each retry starts at the dotted line.
TEST(AcceptInteger, NoDefaultDialoguesRetry) {
    iocom_standard();
    int iv = 0, ierr = 3;
    transcript t = run_console("abc\n\n\n,\n 42 x\n", [&] { ininteg1(iv, "  count  ", ierr); });
    EXPECT_EQ(iv, 42);
    EXPECT_EQ(ierr, 0);
    const std::string p = lines({kDots, " Enter count"});
    EXPECT_EQ(t.out, p + error_head("ininteg1   ") + lines({" could not read count", " ==> RETRYING"}) +
                         error_tail() + p + echo12("42"));

    t = run_console("11\n\n10\n", [&] { inintegvin1(iv, "index", 1, 10, ierr); });
    EXPECT_EQ(iv, 10);
    const std::string q = lines({kDots, " Enter index", " inside  [1,10]"});
    EXPECT_EQ(t.out, q + error_head("inintegvin1") + lines({" index =           11", " outside [1,10]"}) +
                         error_tail() + q + echo12("10"));
}

// The default line's layout follows the largest of the bounds, the value and the default.
TEST(AcceptReal, DefaultLayoutRows) {
    iocom_standard();
    struct {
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
        {0.0f, 1.0e10f, 0.0f, 0.0f, rep(13, ' ') + "0.0    ," + rep(13, ' ') + "0.1E+11", rep(13, ' ') + "0.0    "},
        {0.0f, 10.0f, 5000.0f, 5.0f, "  0.000, 10.000", rep(14, ' ') + "5.    "},
        {0.0f, 5.0f, 9.9999f, 9.9999f, " 0.000, 5.000", "10.000"},
    };
    for (const auto& c : cases) {
        float x = c.value, def = c.def;
        int ierr = 0;
        transcript t = run_console("\n\n\n", [&] { inrealvindef(x, "v", def, c.lo, c.hi, ierr); });
        const auto ls = split_lines(t.out);
        ASSERT_GE(ls.size(), 5u);
        EXPECT_EQ(ls[2], " inside  [" + c.range + "]") << c.range;
        EXPECT_EQ(ls[4], " Default = " + c.deftext) << c.range;
    }
}

// The layouts are chosen on entry: a rejected value that no longer fits shows as asterisks.
TEST(AcceptReal, LayoutsFixedForTheCall) {
    iocom_standard();
    float x = 1.0f;
    int ierr = 0;
    transcript t = run_console("500\n\n5\n", [&] { inrealvindef(x, "v", x, 0.0f, 5.0f, ierr); });
    EXPECT_EQ(x, 5.0f);
    auto prompt = [](const std::string& d) {
        return lines({kDots, " Enter v", " inside  [ 0.000, 5.000]", " or return for default value",
                      " Default = " + d});
    };
    EXPECT_EQ(t.out, prompt(" 1.000") + error_head("inrealvinde") +
                         lines({" v =  500.000    ", " outside [ 0.000, 5.000]"}) + error_tail() +
                         prompt("******") + lines({" New value =   5.00000    ", kDots}));
}

// Box frames go to the error output unit, box bodies and the frowning face to the standard one.
TEST(AcceptUnits, BoxBodiesAndFaceOnStandardOutput) {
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
    EXPECT_EQ(t.out, error_head("inintegdef ") + error_tail() +
                         lines({" UNRECOVERABLE ERROR ==> QUITTING ADVISED"}) + expect::yesno("STOP", "Yes", "No ") +
                         lines({" ENTERING THE TWILIGHT ZONE OF COMPUTING !",
                                " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE", " RESUMING EXECUTION"}));
    const std::string p = lines({kDots, " Enter q", " or return for default value", " Default =            0"});
    EXPECT_EQ(read_file("standard.txt"),
              p + lines({" could not read q", " ==> RETRYING"}) + p + echo12("1") + expect::sorryface());
}

// The yes/no dialogue on given units writes its own lines there, its box and help frames on the
// console record's units.
TEST(AcceptUnits, YesNoOnAGivenOutputUnit) {
    iocom_standard();
    ASSERT_TRUE(ufopen(30, "answers.txt", uway::write));
    int ans = 1, ierr = 0;
    transcript t = run_console("x\n\nn\n", [&] { inlogicdef2(ans, "STOP", ans, 5, 30, ierr); });
    ASSERT_TRUE(uclose(30));
    EXPECT_EQ(ans, 0);
    EXPECT_EQ(t.out, error_head("inlogicdef2") + error_tail() + expect::frame_head("inlogicdef2") +
                         expect::frame_tail());
    const std::string q = lines({" STOP ?", " Enter (0/1)(n/y)(N/Y)", " or return for default value or h for help",
                                 " Default = Yes"});
    EXPECT_EQ(read_file("answers.txt"), lines({kDots}) + q +
                                            lines({" incorrect answer: x", " ==> WILL ASK QUESTION AGAIN"}) +
                                            kHelpBody + q + lines({" New value =  No ", kDots}));
}
