// Integer dialogues: defaults, ranges, retries and end of input, as whole transcripts.
#include <gtest/gtest.h>

#include "console_run.h"
#include "dialogs.h"
#include "gral_expect.h"
#include "iocom.h"

namespace {
const ftext<35> kChoice("your choice");


std::string echo(const std::string& v) {
    return lines({" New value =  " + std::string(12 - v.size(), ' ') + v, kDots});
}

std::string could_not_read(const std::string& name11) {
    return error_head(name11) + lines({" could not read your choice", " ==> RETRYING"}) + error_tail();
}
}  // namespace

TEST(IntegerDialogue, DefaultTakenOnEmptyOrBlankLedReply) {
    iocom_standard();
    for (const char* reply : {"\n", " 7\n", "\r\n"}) {
        int iv = 99, ierr = -1;
        transcript t = run_console(reply, [&] { inintegdef(iv, kChoice, iv, ierr); });
        EXPECT_EQ(iv, 99);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(t.out, lines({kDots, " Enter your choice", " or return for default value",
                                " Default =           99", " New value =  " + std::string(10, ' ') + "99", kDots}));
    }
}

TEST(IntegerDialogue, TypedValues) {
    iocom_standard();
    struct {
        const char* reply;
        int value;
    } cases[] = {{"7 8\n", 7}, {"5                   tail beyond twenty\n", 5}, {"-12,3\n", -12},
                 {",\n", 99}, {"/\n", 99}, {"12\r\n", 12}};
    for (const auto& c : cases) {
        int iv = 99, ierr = 0;
        transcript t = run_console(c.reply, [&] { inintegdef(iv, kChoice, iv, ierr); });
        EXPECT_EQ(iv, c.value) << c.reply;
        EXPECT_FALSE(t.ended);
    }
}

TEST(IntegerDialogue, LettersOrOverflowRetryFromDottedLine) {
    iocom_standard();
    int iv = 99, ierr = 0;
    transcript t = run_console("abc\n\n99999999999\n\n3\n", [&] { inintegdef(iv, kChoice, iv, ierr); });
    EXPECT_EQ(iv, 3);
    const std::string prompt = lines({kDots, " Enter your choice", " or return for default value",
                                      " Default =           99"});
    EXPECT_EQ(t.out, prompt + could_not_read("inintegdef ") + prompt + could_not_read("inintegdef ") +
                         prompt + echo("3"));
}

TEST(IntegerDialogue, RangeWithDefaultOutside) {
    iocom_standard();
    int iv = 0, ierr = 0;
    transcript t = run_console("\n\n\n\n5\n", [&] {
        inintegvindef(iv, ftext<35>("number of points"), iv, 1, 1000, ierr);
    });
    EXPECT_EQ(iv, 5);
    const std::string prompt = lines({kDots, " Enter number of points", " inside  [1,1000]",
                                      " or return for default value", " Default =            0"});
    const std::string box = error_head("inintegvind") +
                            lines({" number of points =            0", " outside [1,1000]"}) + error_tail();
    EXPECT_EQ(t.out, prompt + box + prompt + box + prompt + echo("5"));
}

TEST(IntegerDialogue, RejectedValueBecomesNextDefault) {
    iocom_standard();
    int iv = 10, ierr = 0;
    transcript t = run_console("5000\n\n\n\n1000\n", [&] { inintegvindef(iv, kChoice, iv, 1, 1000, ierr); });
    EXPECT_EQ(iv, 1000);
    EXPECT_NE(t.out.find(" your choice =         5000\n"), std::string::npos);
    EXPECT_NE(t.out.find(" Default =         5000\n"), std::string::npos);
}

TEST(IntegerDialogue, RangeLineWidths) {
    iocom_standard();
    iocom.lwito1(2) = 0;
    struct {
        int lo, hi;
        const char* range;
        const char* reply;
    } cases[] = {{-99, 101, " inside  [-99,101]", "-99\n"},
                 {-5, 5, " inside  [-5,5]", "5\n"},
                 {-2147483647 - 1, 2147483647, " inside  [-2147483648,2147483647]", "0\n"},
                 {7, 7, " inside  [7,7]", "6\n\n7\n"}};
    for (const auto& c : cases) {
        int iv = 0, ierr = 0;
        transcript t = run_console(c.reply, [&] { inintegvin1(iv, kChoice, c.lo, c.hi, ierr); });
        EXPECT_EQ(t.out.substr(0, t.out.find('\n', 20) + 1),
                  lines({" Enter your choice", c.range}));
        EXPECT_FALSE(t.ended);
    }
}

TEST(IntegerDialogue, NoDefaultPassesOverEmptyLines) {
    iocom_standard();
    int iv = -1, ierr = 0;
    transcript t = run_console("\n   \n42\n", [&] { ininteg1(iv, kChoice, ierr); });
    EXPECT_EQ(iv, 42);
    EXPECT_EQ(t.out, lines({kDots, " Enter your choice"}) + echo("42"));
}

TEST(IntegerDialogue, MoreOutputOff) {
    iocom_standard();
    iocom.lwito1(2) = 0;
    int iv = 3, ierr = 0;
    transcript t = run_console("\n", [&] { inintegvindef(iv, kChoice, iv, 1, 9, ierr); });
    EXPECT_EQ(iv, 3);
    EXPECT_EQ(t.out, lines({" Enter your choice", " inside  [1,9]", " New value =  " + std::string(11, ' ') + "3"}));
}

TEST(IntegerDialogue, EndOfInputEndsRun) {
    iocom_standard();
    int iv = 1, ierr = 0;
    for (const char* input : {"", "abc\n", "\n\n"}) {
        transcript t = run_console(input, [&] {
            ininteg1(iv, kChoice, ierr);
            inintegvindef(iv, kChoice, iv, 5, 9, ierr);
        });
        EXPECT_TRUE(t.ended) << input;
        EXPECT_NE(t.status, 0);
        EXPECT_NE(t.err.find("end of input"), std::string::npos);
    }
}
