// Subplot selection in its modes, the range error and its fallback, and the scaling dialogue.
#include <gtest/gtest.h>

#include "plot_util.h"

using namespace plt;

namespace {
// Builds the box text expected from ssubplot: last is the selection held before the call, number
// the one chosen by it. Both are printed two columns wide, so 3 appears as " 3".
std::string box(int last, int number, const std::string& title) {
    return frame_head("ssubplot   ") + " |             SUBPLOTS              |\n" +
           " |-----------------------------------|\n" + " |max nb .......... 35\n" +
           " |last used ....... " + fi(last, 2) + "\n" +
           " |-----------------------------------|\n" + " |      SWITCHING TO SUBPLOT:         \n" +
           " |-----------------------------------|\n" + " |number .......... " + fi(number, 2) +
           "\n" + " |name ............ " + title + "\n" + frame_tail();
}
// Expected when subplot 1 is chosen without regard to the caller's number: in modes 4, 5 and 7,
// and after a range error.
const std::string kAnnounce = frame_head("ssubplot   ") + " INITIALISING SUBPLOT =  1\n";
}  // namespace

TEST(Subplot, ModesSelectReadBackAndAnnounce) {
    fresh();
    struct mode_case {
        int start, number, mode, expect_isub, expect_number;
        bool announce, box;
    };
    // Modes 1, 0, 8 and -3 take the caller's number; 3 and 2 ignore it and read back the current
    // selection, so number becomes 3. Modes 5, 7 and 4 pick subplot 1 with the announcement, which
    // is why 36 and -4 raise no range error there. Even modes add the box. 35 is the highest
    // number accepted.
    const mode_case cases[] = {{3, 35, 1, 35, 35, false, false}, {3, 7, 3, 3, 3, false, false},
                               {3, 36, 5, 1, 1, true, false},    {3, -4, 7, 1, 1, true, false},
                               {3, 7, 0, 7, 7, false, true},     {3, 9, 2, 3, 3, false, true},
                               {3, 9, 4, 1, 1, true, true},      {3, 8, 8, 8, 8, false, true},
                               {3, 8, -3, 8, 8, false, false}};
    for (const mode_case& c : cases) {
        // Set again for each case, because the previous case leaves its own selection behind.
        plt1blk.isub = c.start;
        int number = c.number;
        const std::string out = out_of("", [&] { ssubplot(number, c.mode); });
        EXPECT_EQ(plt1blk.isub, c.expect_isub) << c.mode;
        EXPECT_EQ(number, c.expect_number) << c.mode;
        std::string expected = c.announce ? kAnnounce : "";
        // The box still names the old selection as last used: mode 4 from subplot 3 prints the
        // announcement, then 3 as last used and 1 as number. The name is twenty NUL characters
        // after fresh(), which needs the counted string constructor, as a plain literal would end
        // at the first NUL.
        if (c.box) expected += box(c.start, c.expect_number, std::string(20, '\0'));
        EXPECT_EQ(out, expected) << c.mode;
    }
}

TEST(Subplot, OutOfRangeAsksToStopThenFallsBackToSubplotOne) {
    fresh();
    plt1blk.isub = 2;
    int number = 36;
    const transcript t = run_console("n\n\n", [&] { ssubplot(number, 1); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(plt1blk.isub, 1);
    EXPECT_EQ(number, 1);
    const std::string& out = t.out;
    ASSERT_EQ(out.find(error_head("cinvin     ")), 0u);
    EXPECT_NE(out.find(" subplot nb =           36\n"), std::string::npos);
    EXPECT_NE(out.find(" subroutine: ssubplot\n"), std::string::npos);
    EXPECT_NE(out.find(expect::twilight()), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - kAnnounce.size() - box(2, 1, "").size() - 20),
              kAnnounce + box(2, 1, std::string(20, '\0')));

    number = 40;
    const transcript stop = run_console("y\n", [&] { ssubplot(number, 1); });
    EXPECT_TRUE(stop.ended);
    EXPECT_EQ(plt1blk.isub, 1);
}

TEST(Subplot, ScalingDialogue) {
    fresh();
    // 1000.000 and -100.000 need eight characters, one more than the diagram's seven-column
    // fields, so xx and yx must show as asterisks.
    float x0 = 10.5f, y0 = 12.0f, xx = 1000.0f, xy = 0, yx = -100.0f, yy = 8.0f;
    const std::string eq = " " + rep(42, '=') + "\n";
    const std::string diagram =
        frame_head("mus2cm1    ") + eq + "           CONVERSION SET UP               \n" + eq +
        " |  cm  |                   |user units|\n" +
        " |  on  | <---------------- |   used   |\n" +
        " | plot |                   | in calls |\n" + " \n" +
        "  |xcm|                         |xu|\n" + "  |   | <---------------------- |  |\n" +
        "  |ycm|                         |yu|\n" + " \n" +
        "  |xcm|     |xx   xy|   |xu|   |xcm0|\n" + "  |   |  =  |       | * |  | + |    |\n" +
        "  |ycm|     |yx   yy|   |yu|   |ycm0|\n" + eq + "             Current set up:\n" + eq +
        " |xcm|   |******* " + "  0.000|   |xu|   | 10.500|\n" +
        " |   | = |               | * |  | + |       |\n" +
        " |ycm|   |*******   8.000|   |yu|   | 12.000|\n" + eq;
    // An empty line accepts the default answer, No, so the scaling stays as it was.
    std::string out = out_of("\n", [&] { mus2cm1(x0, y0, xx, xy, yx, yy); });
    ASSERT_EQ(out.substr(0, diagram.size()), diagram);
    EXPECT_EQ(xx, 1000.0f);
    EXPECT_EQ(yx, -100.0f);

    // Yes: six reals in order, each defaulting to its value.
    out = out_of("y\n1\n\n3\n4\n5\n6\n", [&] { mus2cm1(x0, y0, xx, xy, yx, yy); });
    // The third input line is blank, so y0 keeps 12 while the values around it change.
    EXPECT_EQ(x0, 1.0f);
    EXPECT_EQ(y0, 12.0f);
    EXPECT_EQ(xx, 3.0f);
    EXPECT_EQ(yy, 6.0f);
    EXPECT_LT(out.find(" Enter xcm0\n"), out.find(" Enter yy\n"));

    // Without more output only the frame header comes before the question.
    iocom.lwito1(2) = 0;
    out = out_of("\n", [&] { mus2cm1(x0, y0, xx, xy, yx, yy); });
    // 29 is the length of the question with its newline, so the comparison proves that nothing
    // stands between header and question.
    EXPECT_EQ(out.substr(0, frame_head("mus2cm1    ").size() + 29),
              frame_head("mus2cm1    ") + " Do you want to alter this ?\n");
}

namespace {
// Numbers that fail the range check, from the caller (mode 0) or read back before any
// selection (modes 2 and 3): the box (in even modes) shows the number, then the range error,
// and answering No selects subplot 1 through the announced retry.
TEST(Subplot, NumbersOutsideRangeFallBackToSubplotOne) {
    // The limits are 1 and 35. 100 doesn't fit the two-column field and prints as "**". In the
    // last two cases the caller's 5 is replaced by the stored 0 before the check, so it is the 0
    // that fails.
    struct Case {
        int start, number, inter;
        const char* shown;  // the number line of the box, or "" when no box comes first
    } cases[] = {
        {3, 36, 0, " |number .......... 36\n"},
        {3, -4, 0, " |number .......... -4\n"},
        {3, 100, 0, " |number .......... **\n"},
        {0, 5, 2, " |number ..........  0\n"},
        {0, 5, 3, ""},
    };
    const std::string retry = expect::frame_head("ssubplot   ") + " INITIALISING SUBPLOT =  1\n";
    for (const Case& c : cases) {
        fresh();
        plt1blk.isub = c.start;
        int number = c.number;
        transcript t = run_console("n\n\n", [&] { ssubplot(number, c.inter); });
        EXPECT_FALSE(t.ended);
        const size_t err = t.out.find(expect::error_head("cinvin     "));
        ASSERT_NE(err, std::string::npos) << c.number;
        // The error opens the output exactly when no box is expected.
        EXPECT_EQ(err == 0, c.shown[0] == '\0') << c.number;
        if (c.shown[0]) {
            // A missing number line gives npos, the largest size_t, and fails this check too.
            EXPECT_LT(t.out.find(c.shown), err) << c.number;
        }
        EXPECT_LT(err, t.out.find(retry)) << c.number;
        EXPECT_EQ(plt1blk.isub, 1);
        EXPECT_EQ(number, 1);
    }
}

TEST(Subplot, ScalingDialogueDiagramThenSixNewValues) {
    fresh();
    float v[6] = {10.5f, 12.0f, 8.0f, 0.0f, -0.25f, 1000.0f};
    std::string out = plt::out_of("y\n1.5\n2\n3\n4\n5\n-100\n",
                                  [&] { mus2cm1(v[0], v[1], v[2], v[3], v[4], v[5]); });
    const std::string eq = " " + rep(42, '=') + "\n";
    // The whole conversation is compared, so the order of the prompts counts as well. Each
    // real_def line takes the name, the old value offered as default and the number typed, both in
    // twelve-character fields with six digits: -0.25 becomes "-.250000" and 1000 becomes
    // "1000.00", though the diagram above shows that same 1000 as asterisks.
    const std::string want =
        expect::frame_head("mus2cm1    ") + eq + "           CONVERSION SET UP               \n" +
        eq + " |  cm  |                   |user units|\n" +
        " |  on  | <---------------- |   used   |\n" +
        " | plot |                   | in calls |\n" + " \n" +
        "  |xcm|                         |xu|\n" + "  |   | <---------------------- |  |\n" +
        "  |ycm|                         |yu|\n" + " \n" +
        "  |xcm|     |xx   xy|   |xu|   |xcm0|\n" + "  |   |  =  |       | * |  | + |    |\n" +
        "  |ycm|     |yx   yy|   |yu|   |ycm0|\n" + eq + "             Current set up:\n" + eq +
        " |xcm|   |  8.000   0.000|   |xu|   | 10.500|\n" +
        " |   | = |               | * |  | + |       |\n" +
        " |ycm|   | -0.250 *******|   |yu|   | 12.000|\n" + eq +
        yesno("Do you want to alter this", "No ", "Yes") +
        real_def("xcm0", " 10.5000    ", " 1.50000    ") +
        real_def("ycm0", " 12.0000    ", " 2.00000    ") +
        real_def("xx", " 8.00000    ", " 3.00000    ") +
        real_def("xy", "0.000000    ", " 4.00000    ") +
        real_def("yx", "-.250000    ", " 5.00000    ") +
        real_def("yy", " 1000.00    ", "-100.000    ");
    EXPECT_EQ(out, want);
    // These values are exact in a float, so plain equality works.
    const float typed[6] = {1.5f, 2.0f, 3.0f, 4.0f, 5.0f, -100.0f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], typed[i]) << i;
}

}  // namespace
