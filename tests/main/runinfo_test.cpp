// Run information: banner, registration, code settings, the annotation's lines, line filling, levels.
#include <gtest/gtest.h>

#include "attrset.h"
#include "console_run.h"
#include "devrec.h"
#include "expect_lines.h"
#include "plotrec.h"
#include "recplot.h"
#include "runinfo.h"
#include "sysquery.h"

using namespace expect;

namespace {

// Checks the run information by driving it as a program would and reading back what came out. The
// fixture registers a main program and opens a recorded plot; a test then sets fields of the
// shared record runinfo2com, calls the annotation, banner or code setting routine, and compares
// console text or recorded device calls. Console routines run inside run_console, whose first
// argument is the typed input, so a warning's pause needs its "\n" there. The device record
// accumulates, so a test that draws twice clears it with devrec_clear in between.
class RunInfo : public ::testing::Test {
protected:
    void SetUp() override {
        stereo_fresh();
        sys_fixed_answers();
        // The record has to be emptied before smaininfo2 fills the first level, otherwise the
        // name, version and level that the annotation tests expect would be wiped.
        runinfo2com = {};
        run_console("", [] { smaininfo2("tavernolisk", "11.5", "2012-05-14"); });
        open_recorded_plot();
    }
};

// Collects the recorded text calls in drawing order, so an index is the line's position from the
// top of the annotation. The seven characters compared are the length of "detext2".
std::vector<std::string> annotation() {
    std::vector<std::string> v;
    for (const devcall& c : devrec_calls())
        if (c.line.compare(0, 7, "detext2") == 0) v.push_back(c.line);
    return v;
}

// The resize pads short text and cuts long text to 60 characters. The quotes on both sides make a
// search match the whole drawn string, so extra text before or after the expected words fails the
// test.
std::string text60(const std::string& s) {
    std::string t = s;
    t.resize(60, ' ');
    return "\"" + t + "\"";
}

TEST_F(RunInfo, AnnotationLinesWithCodeTwo) {
    runinfo2com.ricode = 2;
    scmndinfo(600);
    cmplotruninfo2(10.5f, 28.0f);
    std::vector<std::string> a = annotation();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NE(a[0].find(text60("Run on 2012-05-14 at 09:05:07")), std::string::npos) << a[0];
    EXPECT_NE(a[1].find(text60("System : MacOSX.6.8 Core-i5-2.4GHz")), std::string::npos) << a[1];
    EXPECT_NE(a[2].find(text60("tavernolisk_11.5 Command = 600")), std::string::npos) << a[2];
    const std::vector<devcall>& c = devrec_calls();
    std::vector<float> ys;
    for (const devcall& d : c)
        if (d.line.compare(0, 7, "detext2") == 0) ys.push_back(d.y[0] / plt1blk.cmtodelen);
    // Dividing by cmtodelen turned device lengths back into cm. Lines step down by 1.5 times the
    // 0.25 text height, 0.375 cm: 28.0, 27.625, 27.25.
    EXPECT_NEAR(ys[0], 28.0, 1e-4);
    EXPECT_NEAR(ys[1], 27.625, 1e-4);
    EXPECT_NEAR(ys[2], 27.25, 1e-4);
    // Mode 3 of stextsize reads the current height into h. Finding 0.5 here, although the
    // annotation was drawn at 0.250, shows that the earlier height was put back.
    float h = 0.0f;
    stextsize(h, 3);
    EXPECT_EQ(h, 0.5f);
    EXPECT_NE(devrec_log().find("intstextsize h=0.250"), std::string::npos);
}

TEST_F(RunInfo, LoginLineAndNoCommandByCode) {
    runinfo2com.ricode = 1;
    // A blank user still leaves one blank between "by " and " on", hence the three blanks in the
    // expected line. Code 1 also drops the command from the last line.
    runinfo2com.riuser.blank();
    cmplotruninfo2(10.5f, 28.0f);
    std::vector<std::string> a = annotation();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NE(a[1].find(text60("by   on testhost")), std::string::npos) << a[1];
    EXPECT_NE(a[3].find(text60("tavernolisk_11.5")), std::string::npos) << a[3];
}

TEST_F(RunInfo, LineFillingAndLevelLimits) {
    runinfo2com.ricode = 0;
    runinfo2com.rilevel = 3;
    runinfo2com.routname[1] = "bbbbbbbbbbb";
    runinfo2com.routvers[1] = "2.22";
    runinfo2com.routname[2] = "ccccccccccc";
    runinfo2com.routvers[2] = "3.33";
    // Five digits do not fit the four-character number field, so the command is drawn as
    // asterisks; 1234 would still fit.
    scmndinfo(12345);
    cmplotruninfo2(10.5f, 28.0f);
    std::vector<std::string> a = annotation();
    ASSERT_EQ(a.size(), 5u);  // 56 + 15 characters do not fit in 60: the command starts a line
    EXPECT_NE(a[3].find(text60("tavernolisk_11.5 -> bbbbbbbbbbb_2.22 -> ccccccccccc_3.33")),
              std::string::npos)
        << a[3];
    EXPECT_NE(a[4].find(text60(" Command = ****")), std::string::npos) << a[4];

    // Without this clearing, annotation() would also return the five lines of the first drawing
    // and the counts below would be wrong.
    devrec_clear();
    // Level 4 is one more than the record can store. The piece " -> x" stands for the level
    // without a name, and the warning counts subroutines without the main program, so 4 and 3
    // appear as 3 and 2.
    runinfo2com.rilevel = 4;
    transcript t = run_console("\n", [] { cmplotruninfo2(10.5f, 28.0f); });
    EXPECT_EQ(t.out, warning_head("cmplotrunin") + L("Current subroutine level     =    3") +
                         L("Information only up to level =    2") + warning_tail());
    a = annotation();
    // 36 + 25 = 61 characters: the level-3 piece starts a line, whose leading blank is trimmed
    // when the command joins it.
    ASSERT_EQ(a.size(), 5u);
    EXPECT_NE(a[3].find(text60("tavernolisk_11.5 -> bbbbbbbbbbb_2.22")), std::string::npos) << a[3];
    EXPECT_NE(a[4].find(text60("-> ccccccccccc_3.33 -> x Command = ****")), std::string::npos)
        << a[4];

    devrec_clear();
    // Level 0 means that no program was registered. The drawing still goes on after the error,
    // with the error text as its last line in place of the program chain.
    runinfo2com.rilevel = 0;
    t = run_console("\n", [] { cmplotruninfo2(10.5f, 28.0f); });
    EXPECT_EQ(t.out, error_head("cmplotrunin") + L("Current routine level =    0") +
                         L("Can store up to level =    3") + L("=> No program information") +
                         error_tail());
    a = annotation();
    EXPECT_NE(a.back().find(text60("*** program information ERROR : routine level < 1 ***")),
              std::string::npos);
}

TEST_F(RunInfo, CodeSettingModes) {
    runinfo2com.ricode = 2;
    transcript t = run_console("\n", [] {
        int code = 7;
        swpinfo(code, 1);
        EXPECT_EQ(code, 0);
        code = 9;
        swpinfo(code, 3);
        EXPECT_EQ(code, 0);
    });
    EXPECT_EQ(t.out, warning_head("swpinfo    ") + L("RUN INFO CODE OUT OF RANGE:") +
                         L(" run info code =     7") + L(" min =     0") + L(" max =     3") +
                         L("==> RESET run info code =     0") + warning_tail());
    EXPECT_EQ(runinfo2com.ricode, 0);
    t = run_console("\n", [] {
        int code = 3;
        swpinfo(code, 6);
        EXPECT_EQ(code, 3);
    });
    EXPECT_EQ(t.out, warning_head("swpinfo    ") + L("inter =     6") + L(expect::kNoAction) +
                         warning_tail());
    t = run_console("3\n", [] {
        int code = 1;
        swpinfo(code, 0);
    });
    EXPECT_EQ(runinfo2com.ricode, 3);
    EXPECT_EQ(t.out.find(frame_head("swpinfo    ") + L(std::string(43, '-')) +
                         L("   RUN INFORMATION TO WRITE AND PLOT") + L(std::string(43, '-')) +
                         L("run info code current value =     1") +
                         L("date+user+host+os+hardw+main+subr+cmnd...0") +
                         L("date+user+host+os+hardw+main+subr     ...1") +
                         L("date          +os+hardw+main+subr+cmnd...2") +
                         L("date          +os+hardw+main+subr     ...3") + frame_tail()),
              0u)
        << t.out;
}

struct drawn {
    std::string text;
    float y;  // cm
};

std::vector<drawn> annotation_lines() {
    std::vector<drawn> v;
    for (const devcall& c : devrec_calls())
        if (c.line.compare(0, 7, "detext2") == 0) {
            const size_t q = c.line.find('"');
            // The length leaves out everything up to the opening quote and the closing quote
            // itself, which relies on the text being the last item of the recorded line. With the
            // quote at 8 in a line of 12 characters, 12 - 8 - 2 gives 2 characters of text.
            v.push_back({c.line.substr(q + 1, c.line.size() - q - 2), c.y[0] / plt1blk.cmtodelen});
        }
    return v;
}

std::string pad60(const std::string& s) {
    std::string t = s;
    t.resize(60, ' ');
    return t;
}

TEST_F(RunInfo, BannerLeavesOutUserAndHostForCodesTwoAndThree) {
    for (int code = 0; code <= 3; ++code) {
        runinfo2com.ricode = code;
        transcript t = run_console("\n", [] { progheadxq2(); });
        std::string expect =
            L(std::string(43, '@')) + L("@") + L("@       MAIN PROGRAM: tavernolisk") +
            L("@            Version: 11.5") + L("@               Date: 2012-05-14") + L("@") +
            L("@" + std::string(42, '-')) + L("@    Starting on 2012-05-14 at 09:05:07");
        if (code <= 1) expect += L("@   User: tester") + L("@   Host: testhost");
        expect += L("@ System: MacOSX.6.8") + L("@    CPU: Core-i5-2.4GHz") +
                  L("@" + std::string(42, '-'));
        EXPECT_EQ(t.out.find(expect), 0u) << code << "\n" << t.out;
        const std::string end = L("@ Report of any problem is appreciated ") +
                                L("@" + std::string(42, '-')) +
                                L("@         HIT RETURN TO CONTINUE") + L(std::string(43, '@'));
        // The sizes are unsigned, so with output shorter than the expected ending the subtraction
        // on the next line would wrap round; the assertion stops the test first.
        ASSERT_GE(t.out.size(), end.size());
        EXPECT_EQ(t.out.substr(t.out.size() - end.size()), end) << code;
    }
}

TEST_F(RunInfo, RegistrationCutsAndPadsTheIdentity) {
    // Registering again replaces the fixture's main program rather than adding a level, so the
    // level stays 1. Names are held in 11 characters, versions in 4 and dates in 10.
    run_console("", [] { smaininfo2("a_very_long_name", "12.345", "1"); });
    EXPECT_EQ(runinfo2com.routname[0], ctext("a_very_long"));
    EXPECT_EQ(runinfo2com.routvers[0], ctext("12.3"));
    EXPECT_EQ(runinfo2com.routdate[0], ctext("1         "));
    EXPECT_EQ(runinfo2com.rilevel, 1);
    EXPECT_EQ(runinfo2com.ricmnd, 0);
    EXPECT_EQ(runinfo2com.ricode, 0);
    transcript t = run_console("\n", [] { progheadxq2(); });
    EXPECT_NE(t.out.find(L("@               Date: 1         ")), std::string::npos);
}

TEST_F(RunInfo, CodeMenuShownForModesZeroTwoAndFourOnly) {
    const std::string menu_head = frame_head("swpinfo    ") + L(std::string(43, '-')) +
                                  L("   RUN INFORMATION TO WRITE AND PLOT");
    runinfo2com.ricode = 3;
    transcript t = run_console("\n", [] {
        int code = 1;
        swpinfo(code, 2);
        EXPECT_EQ(code, 3);  // the stored code is the default
    });
    EXPECT_EQ(t.out.find(menu_head), 0u);
    EXPECT_NE(t.out.find(L("run info code current value =     3")), std::string::npos);

    t = run_console("2\n", [] {
        int code = 3;
        swpinfo(code, 4);
        EXPECT_EQ(code, 2);
    });
    EXPECT_EQ(t.out.find(menu_head), 0u) << t.out;  // no announcement in mode 4
    EXPECT_NE(t.out.find(L("run info code current value =     0")), std::string::npos);
    EXPECT_EQ(runinfo2com.ricode, 2);

    t = run_console("", [] {
        int code = 3;
        swpinfo(code, 5);
        EXPECT_EQ(code, 0);
    });
    EXPECT_EQ(t.out, frame_head("swpinfo    ") + L("INITIALISING RUN INFO"));
    EXPECT_EQ(runinfo2com.ricode, 0);

    t = run_console("\n", [] {
        int code = 2;
        swpinfo(code, -1);
        EXPECT_EQ(code, 2);
    });
    EXPECT_EQ(t.out, warning_head("swpinfo    ") + L("inter =    -1") + L(expect::kNoAction) +
                         warning_tail());
    EXPECT_EQ(runinfo2com.ricode, 0);
}

TEST_F(RunInfo, AnnotationByCode) {
    struct codecase {
        int code;
        std::vector<std::string> lines;
    };
    const codecase cases[] = {
        {0,
         {"Run on 2012-05-14 at 09:05:07", "by tester on testhost",
          "System : MacOSX.6.8 Core-i5-2.4GHz", "tavernolisk_11.5 Command = 42"}},
        {3,
         {"Run on 2012-05-14 at 09:05:07", "System : MacOSX.6.8 Core-i5-2.4GHz",
          "tavernolisk_11.5"}},
    };
    for (const codecase& c : cases) {
        devrec_clear();
        runinfo2com.ricode = c.code;
        // The command is set for both cases, so its absence under code 3 comes from the code and
        // not from a missing number.
        scmndinfo(42);
        const float x = 10.5f, y = 28.0f;
        cmplotruninfo2(x, y);
        std::vector<drawn> a = annotation_lines();
        ASSERT_EQ(a.size(), c.lines.size()) << c.code;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].text, pad60(c.lines[i])) << c.code;
            EXPECT_NEAR(a[i].y, 28.0 - 0.375 * double(i), 1e-4) << c.code;
        }
    }
}

TEST_F(RunInfo, PieceFillingExactlySixtyCharacters) {
    // "tavernolisk_11.5" (16) + " -> " + 11 + "_" + 4 = 36; the command piece of 24 makes 60.
    runinfo2com.ricode = 2;
    runinfo2com.rilevel = 2;
    runinfo2com.routname[1] = "bbbbbbbbbbb";
    runinfo2com.routvers[1] = "2.22";
    scmndinfo(1234);
    cmplotruninfo2(10.5f, 28.0f);
    std::vector<drawn> a = annotation_lines();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[2].text,
              "tavernolisk_11.5 -> bbbbbbbbbbb_2.22 Command = 1234" + std::string(9, ' '));
}

TEST_F(RunInfo, TinyTextHeightIsReplacedForTheAnnotationAndRestored) {
    // The small height is accepted when set; the warning comes only when the annotation is drawn.
    // The replacement height doubles the line step, from 0.375 to 0.75 cm, and the user's 0.04
    // must be back afterwards.
    run_console("", [] {
        float h = 0.04f;
        stextsize(h, 1);
    });
    devrec_clear();
    runinfo2com.ricode = 2;
    transcript t = run_console("\n", [] { cmplotruninfo2(10.5f, 28.0f); });
    EXPECT_EQ(t.out.find(warning_head("stextsize  ")), 0u) << t.out;
    std::vector<drawn> a = annotation_lines();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NEAR(a[1].y, 28.0 - 0.75, 1e-4);
    EXPECT_NEAR(a[2].y, 28.0 - 1.5, 1e-4);
    float h = 0.0f;
    stextsize(h, 3);
    EXPECT_EQ(h, 0.04f);
}

}  // namespace
