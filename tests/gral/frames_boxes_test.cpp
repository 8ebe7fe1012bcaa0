// Console record set-up, menu frames, message boxes and their pauses.
#include <gtest/gtest.h>

#include <algorithm>

#include "boxes.h"
#include "console_run.h"
#include "expect_lines.h"
#include "frames.h"
#include "iocom.h"
#include "units.h"

using namespace expect;

// submenuhead gives three lines, the row of @, the name and the line of = signs, and menutail adds
// one row of @. The expected text so has two rows of @ together, the tail of the first frame and
// the head of the second. Version and date are passed but do not show, and the 21-character name
// is printed whole.
TEST(Frames, MenuFrameAndTail) {
    iocom_standard();
    transcript t = run_console("", [] {
        submenuhead("plend", " 5.0", "2012-04-25");
        menutail();
        submenuhead("a_name_longer_than_11", " 1.0", "2012-04-25");
    });
    const std::string at = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
    EXPECT_EQ(t.out,
              lines({at, " @ subroutine plend", " @==========================================", at,
                     at, " @ subroutine a_name_longer_than_11",
                     " @=========================================="}));
    EXPECT_EQ(at.size(), 44u);
}

// The same call is made twice, with one flag changed in between, so the three lines can come from
// that flag alone. The routine name keeps its trailing blanks in the output.
TEST(Frames, SubtailOnlyWithMaximumOutput) {
    iocom_standard();
    transcript t = run_console("", [] { subtail("sspro      ", " 1.0", "2012-04-25"); });
    EXPECT_EQ(t.out, "");
    // Element 3 holds the maximum output flag, which iocom_standard leaves off, as the empty
    // output above shows.
    iocom.lwito1(3) = 1;
    t = run_console("", [] { subtail("sspro      ", " 1.0", "2012-04-25"); });
    const std::string at = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
    EXPECT_EQ(t.out, lines({at, " @ exiting sspro      ", at}));
}

TEST(Frames, InitsioAnnouncesAndReports) {
    // The whole record is cleared first, so the units and flags checked below must have been set
    // by initsio2 itself.
    iocom = {};
    transcript t = run_console("", [] { initsio2(5); });
    EXPECT_EQ(t.out,
              lines({" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@", " @ subroutine initsio2   ",
                     " @==========================================",
                     " INITIALIZING INPUT/OUTPUT"}));
    EXPECT_EQ(iocom.iuin, 5);
    EXPECT_EQ(iocom.iuerrout, 6);
    EXPECT_EQ(iocom.lpause, 1);
    EXPECT_EQ(iocom.lwito1(3), 0);
    // With 5 the output stops after the announcement. With 0 the report of writesio follows it,
    // and the searched text begins at the announcement to show that nothing stands between the
    // two.
    t = run_console("", [] { initsio2(0); });
    EXPECT_NE(t.out.find(lines({" INITIALIZING INPUT/OUTPUT",
                                " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                                " @ subroutine writesio   "})),
              std::string::npos);
    EXPECT_NE(
        t.out.find(lines({" INPUT/OUTPUT SET UP:", " standard  input unit        =  5",
                          " standard output unit        =  6", " error     input unit        =  5",
                          " error    output unit        =  6", " minimum output enabled      :  T",
                          " more    output enabled      :  T", " maximum output enabled      :  F",
                          " command file open status    :  F", " plot    file open status    :  F",
                          " pause after warning or error:  T",
                          " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"})),
        std::string::npos);
}

// On another unit the report lines go there and the frame stays on the standard output unit.
TEST(Frames, WritesioOnAFileUnit) {
    iocom_standard();
    ASSERT_TRUE(ufopen(20, "report.txt", uway::write));
    transcript t = run_console("", [] { writesio(20); });
    // The unit is closed before the report is read back, so that the file is complete by then.
    ASSERT_TRUE(uclose(20));
    const std::string at = " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
    EXPECT_EQ(t.out, lines({at, " @ subroutine writesio   ",
                            " @==========================================", at}));
    const std::string report = read_file("report.txt");
    const std::string head = lines({" INPUT/OUTPUT SET UP:", " standard  input unit        =  5"});
    EXPECT_EQ(report.substr(0, head.size()), head);
    // Eleven lines are the heading, four units, three output levels, two file states and the pause
    // flag. The closing row of @ is not among them, as it goes to the console with the rest of the
    // frame.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 11);
}

TEST(Boxes, ErrorBoxWithPause) {
    iocom_standard();
    transcript t = run_console("anything\n", [] {
        errorhead("cinvin     ", " 1.0", "2012-04-25");
        errortail00();
    });
    EXPECT_EQ(t.out, lines({kStars, kStars, " ***                                     ***",
                            " ***        subroutine cinvin            ***",
                            " ***                                     ***",
                            " ***                ERROR                ***",
                            " ***                                     ***", kStars, kStars,
                            kHitReturn, kStars}));
    EXPECT_FALSE(t.ended);
    size_t a = 0;
    for (int i = 0; i < 9; ++i) {  // every header line is 44 characters
        size_t b = t.out.find('\n', a);
        EXPECT_EQ(b - a, 44u) << t.out.substr(a, b - a);
        a = b + 1;
    }
}

// The name is cut to "a_very_long_routi", 17 characters, which keeps the right border in its
// column. The warning box has no blank inner rows and single border lines, unlike the error box.
TEST(Boxes, WarningBoxNameCutTo17) {
    iocom_standard();
    // Without the pause flag no prompt is printed and nothing is read, so the empty input does not
    // end the run.
    iocom.lpause = 0;
    transcript t = run_console("", [] {
        warninghead("a_very_long_routine_name", "1.0 ", "2012-04-25");
        warningtail00();
    });
    EXPECT_EQ(t.out, lines({kSlashes, " ///        subroutine a_very_long_routi ///",
                            " ///               WARNING               ///", kSlashes, kSlashes}));
}

// An open command file changes the wording of the prompt, not the pause itself: each tail still
// reads one line, hence the two returns in the input.
TEST(Boxes, PauseWordingWithCommandFile) {
    iocom_standard();
    iocom.lcmdopen = 1;
    transcript t = run_console("\n\n", [] {
        errortail00();
        warningtail00();
    });
    EXPECT_EQ(t.out, lines({" ===> HIT RETURN TO RESUME COMMANDS", kStars,
                            " ===> HIT RETURN TO RESUME COMMANDS", kSlashes}));
}

// Both outdated tails print the same seven-row pyramid, a line with their own name and the pyramid
// upside down. They differ in that name and in the closing row, stars or slashes. Inner rows
// shrink by four characters, 20, 16, 12, 8 and 4, and their trailing blanks are part of the
// output.
TEST(Boxes, OutdatedMarkers) {
    iocom_standard();
    iocom.lpause = 0;
    transcript t = run_console("", [] { errortail0(); });
    const std::string full = " @@@@@@@@@@@@@@@@@@@@@@@@";
    const std::string pyramid =
        lines({full, "   @@@@@@@@@@@@@@@@@@@@  ", "     @@@@@@@@@@@@@@@@    ",
               "       @@@@@@@@@@@@      ", "         @@@@@@@@        ",
               "           @@@@          ", full});
    const std::string down = lines({full, "           @@@@          ", "         @@@@@@@@        ",
                                    "       @@@@@@@@@@@@      ", "     @@@@@@@@@@@@@@@@    ",
                                    "   @@@@@@@@@@@@@@@@@@@@  ", full});
    EXPECT_EQ(t.out, pyramid + " OUTDATED    errortail0\n" + down + kStars + "\n");
    t = run_console("", [] { warningtail0(); });
    EXPECT_EQ(t.out, pyramid + " OUTDATED    warningtail0\n" + down + kSlashes + "\n");
}

TEST(Boxes, EndOfInputInPauseEndsRun) {
    iocom_standard();
    transcript t = run_console("", [] { errortail00(); });
    EXPECT_TRUE(t.ended);
    EXPECT_NE(t.status, 0);
    EXPECT_EQ(t.out, kHitReturn + "\n");
    EXPECT_NE(t.err.find(expect::kEndOfInput), std::string::npos);
}
