// Integer dialogues: defaults, ranges, retries and end of input, as whole transcripts.
#include <gtest/gtest.h>

#include "console_run.h"
#include "dialogs.h"
#include "expect_lines.h"
#include "iocom.h"

using namespace expect;

namespace {
// Runs the integer dialogues on scripted console input and checks the value returned, the
// transcript and how the run ends. Tests start from iocom_standard because the dialogues share the
// iocom record, and some then switch off lwito1(2) to shorten the output. In the scripts, a
// refused reply is followed by an empty line, which the pause of the error box consumes before the
// prompt comes back.
const ftext<35> kChoice("your choice");

// The routine name fills eleven columns: inintegdef needs one trailing blank, while inintegvindef
// is cut to inintegvind.
std::string could_not_read(const std::string& name11) {
    return error_head(name11) + lines({" could not read your choice", " ==> RETRYING"}) +
           error_tail();
}
}  // namespace

TEST(IntegerDialogue, DefaultTakenOnEmptyOrBlankLedReply) {
    iocom_standard();
    // A reply that starts with a blank counts as empty when there is a default, so " 7" gives 99
    // and not 7.
    for (const char* reply : {"\n", " 7\n", "\r\n"}) {
        int iv = 99, ierr = -1;
        transcript t = run_console(reply, [&] { inintegdef(iv, kChoice, iv, ierr); });
        EXPECT_EQ(iv, 99);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(t.out, lines({kDots, " Enter your choice", " or return for default value",
                                " Default =           99",
                                " New value =  " + std::string(10, ' ') + "99", kDots}));
    }
}

TEST(IntegerDialogue, TypedValues) {
    iocom_standard();
    struct {
        const char* reply;
        // Only the first value counts: "7 8" gives 7 and "-12,3" gives -12. A lone comma or slash
        // supplies no value and leaves the default 99, without an error box.
        int value;
    } cases[] = {{"7 8\n", 7},     {"5                   tail beyond twenty\n", 5},
                 {"-12,3\n", -12}, {",\n", 99},
                 {"/\n", 99},      {"12\r\n", 12}};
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
    // 99999999999 is above 2147483647, the largest 32-bit int, and is refused with the same box as
    // letters.
    transcript t =
        run_console("abc\n\n99999999999\n\n3\n", [&] { inintegdef(iv, kChoice, iv, ierr); });
    EXPECT_EQ(iv, 3);
    const std::string prompt = lines({kDots, " Enter your choice", " or return for default value",
                                      " Default =           99"});
    EXPECT_EQ(t.out, prompt + could_not_read("inintegdef ") + prompt +
                         could_not_read("inintegdef ") + prompt + echo12("3"));
}

TEST(IntegerDialogue, RangeWithDefaultOutside) {
    iocom_standard();
    int iv = 0, ierr = 0;
    // The default 0 lies outside 1 to 1000, so taking it is refused like a typed value. The empty
    // lines are default, pause, default, pause; then 5 is accepted.
    transcript t = run_console("\n\n\n\n5\n", [&] {
        inintegvindef(iv, ftext<35>("number of points"), iv, 1, 1000, ierr);
    });
    EXPECT_EQ(iv, 5);
    const std::string prompt = lines({kDots, " Enter number of points", " inside  [1,1000]",
                                      " or return for default value", " Default =            0"});
    const std::string box = error_head("inintegvind") +
                            lines({" number of points =            0", " outside [1,1000]"}) +
                            error_tail();
    EXPECT_EQ(t.out, prompt + box + prompt + box + prompt + echo12("5"));
}

TEST(IntegerDialogue, RejectedValueBecomesNextDefault) {
    iocom_standard();
    int iv = 10, ierr = 0;
    // 5000 is refused, the next line ends the pause, and the empty reply after it takes 5000 as
    // default and is refused again. After one more pause 1000 is accepted, since a bound belongs
    // to the range.
    transcript t =
        run_console("5000\n\n\n\n1000\n", [&] { inintegvindef(iv, kChoice, iv, 1, 1000, ierr); });
    EXPECT_EQ(iv, 1000);
    EXPECT_NE(t.out.find(" your choice =         5000\n"), std::string::npos);
    EXPECT_NE(t.out.find(" Default =         5000\n"), std::string::npos);
}

TEST(IntegerDialogue, RangeLineWidths) {
    iocom_standard();
    // With this switch off the dotted line is not written, so the question is the first line of
    // the output.
    iocom.lwito1(2) = 0;
    struct {
        int lo, hi;
        const char* range;
        // The replies also try the edges: -99 and 5 are bounds and pass at once, while 6 misses
        // the range [7,7] and needs a pause line before 7.
        const char* reply;
    } cases[] = {{-99, 101, " inside  [-99,101]", "-99\n"},
                 {-5, 5, " inside  [-5,5]", "5\n"},
                 {-2147483647 - 1, 2147483647, " inside  [-2147483648,2147483647]", "0\n"},
                 {7, 7, " inside  [7,7]", "6\n\n7\n"}};
    for (const auto& c : cases) {
        int iv = 0, ierr = 0;
        transcript t = run_console(c.reply, [&] { inintegvin1(iv, kChoice, c.lo, c.hi, ierr); });
        // The question's newline is at index 18, so a search from 20 finds the end of the range
        // line and the comparison covers just these two lines.
        EXPECT_EQ(t.out.substr(0, t.out.find('\n', 20) + 1),
                  lines({" Enter your choice", c.range}));
        EXPECT_FALSE(t.ended);
    }
}

TEST(IntegerDialogue, NoDefaultPassesOverEmptyLines) {
    iocom_standard();
    int iv = -1, ierr = 0;
    // A line of blanks is passed over like an empty one, and neither brings a box or a second
    // prompt.
    transcript t = run_console("\n   \n42\n", [&] { ininteg1(iv, kChoice, ierr); });
    EXPECT_EQ(iv, 42);
    EXPECT_EQ(t.out, lines({kDots, " Enter your choice"}) + echo12("42"));
}

TEST(IntegerDialogue, MoreOutputOff) {
    iocom_standard();
    iocom.lwito1(2) = 0;
    int iv = 3, ierr = 0;
    transcript t = run_console("\n", [&] { inintegvindef(iv, kChoice, iv, 1, 9, ierr); });
    EXPECT_EQ(iv, 3);
    // The dotted lines, the offer of the default and the default line are gone, but the default is
    // still taken and echoed.
    EXPECT_EQ(t.out, lines({" Enter your choice", " inside  [1,9]",
                            " New value =  " + std::string(11, ' ') + "3"}));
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
        EXPECT_NE(t.err.find(expect::kEndOfInput), std::string::npos);
    }
}

// Without a default: letters bring the could-not-read box, lines without a value are passed over;
// a value outside the range brings the out-of-range box; each retry starts at the dotted line.
TEST(IntegerDialogue, NoDefaultRetriesUntilAValueInRange) {
    iocom_standard();
    int iv = 0, ierr = 3;
    // The first empty line ends the pause after abc; the next one and the lone comma are passed
    // over. Without a default a leading blank does no harm, so " 42 x" gives 42. The blanks around
    // count are trimmed in the question.
    transcript t = run_console("abc\n\n\n,\n 42 x\n", [&] { ininteg1(iv, "  count  ", ierr); });
    EXPECT_EQ(iv, 42);
    EXPECT_EQ(ierr, 0);
    const std::string p = lines({kDots, " Enter count"});
    EXPECT_EQ(t.out, p + error_head("ininteg1   ") +
                         lines({" could not read count", " ==> RETRYING"}) + error_tail() + p +
                         echo12("42"));

    // 11 is one above the upper bound and is refused; 10 is the bound itself and is accepted.
    t = run_console("11\n\n10\n", [&] { inintegvin1(iv, "index", 1, 10, ierr); });
    EXPECT_EQ(iv, 10);
    const std::string q = lines({kDots, " Enter index", " inside  [1,10]"});
    EXPECT_EQ(t.out, q + error_head("inintegvin1") +
                         lines({" index =           11", " outside [1,10]"}) + error_tail() + q +
                         echo12("10"));
}

// A carriage return left in a reply (the line reader drops only the last one of a CR-LF line)
// separates values as a blank does: the value before it is taken, a reply that is only carriage
// returns takes the default or, without a default, is passed over, and the next dialogue reads
// the next line.
TEST(IntegerDialogue, CarriageReturnsInRepliesSeparateLikeBlanks) {
    iocom_standard();
    const std::string with_default =
        lines({kDots, " Enter your choice", " or return for default value",
               " Default =           99"});
    const std::string without = lines({kDots, " Enter your choice"});
    struct {
        // A leading carriage return acts like a leading blank: with a default "\r7" gives 99,
        // without one "\r70" gives 70. In the last row three lines without a value are passed over
        // before "3\r5" gives 3.
        const char* input;
        bool has_default;
        int value;
    } cases[] = {
        {"12\r\r\n", true, 12},
        {"3\r5\n", true, 3},
        {"\r\r\n", true, 99},
        {"\r7\n", true, 99},
        {"12\r\r\n", false, 12},
        {"\r70\r\n", false, 70},
        {"\r\r\n\r\n \r\t\r\n3\r5\n", false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        int iv = 99, next = -1, ierr = 0;
        // The added 8 must reach the second dialogue, which shows that the first one left no part
        // of its reply behind and took no line too many.
        transcript t = run_console(std::string(c.input) + "8\n", [&] {
            if (c.has_default)
                inintegdef(iv, kChoice, iv, ierr);
            else
                ininteg1(iv, kChoice, ierr);
            ininteg1(next, kChoice, ierr);
        });
        EXPECT_EQ(iv, c.value);
        EXPECT_EQ(next, 8);
        EXPECT_EQ(t.out, (c.has_default ? with_default : without) +
                             echo12(std::to_string(c.value)) + without + echo12("8"));
    }
}
