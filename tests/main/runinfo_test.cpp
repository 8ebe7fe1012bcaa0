// Run information: code settings, the annotation's lines, line filling and level errors.
#include <gtest/gtest.h>

#include "attrset.h"
#include "devrec.h"
#include "plotrec.h"
#include "runinfo.h"
#include "../stereo/stereotest.h"
#include "sysquery.h"

namespace {

class RunInfo : public ::testing::Test {
protected:
    void SetUp() override {
        stereo_fresh();
        sys_fixed_answers();
        runinfo2com = {};
        run_console("", [] { smaininfo2("tavernolisk", "11.5", "2012-05-14"); });
        open_recorded_plot();
    }
};

std::vector<std::string> annotation() {
    std::vector<std::string> v;
    for (const devcall& c : devrec_calls())
        if (c.line.compare(0, 7, "detext2") == 0) v.push_back(c.line);
    return v;
}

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
    EXPECT_NEAR(ys[0], 28.0, 1e-4);
    EXPECT_NEAR(ys[1], 27.625, 1e-4);
    EXPECT_NEAR(ys[2], 27.25, 1e-4);
    float h = 0.0f;
    stextsize(h, 3);
    EXPECT_EQ(h, 0.5f);
    EXPECT_NE(devrec_log().find("intstextsize h=0.250"), std::string::npos);
}

TEST_F(RunInfo, LoginLineAndNoCommandByCode) {
    runinfo2com.ricode = 1;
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
    scmndinfo(12345);
    cmplotruninfo2(10.5f, 28.0f);
    std::vector<std::string> a = annotation();
    ASSERT_EQ(a.size(), 5u);  // 56 + 15 characters do not fit in 60: the command starts a line
    EXPECT_NE(a[3].find(text60("tavernolisk_11.5 -> bbbbbbbbbbb_2.22 -> ccccccccccc_3.33")),
              std::string::npos)
        << a[3];
    EXPECT_NE(a[4].find(text60(" Command = ****")), std::string::npos) << a[4];

    devrec_clear();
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
    EXPECT_EQ(t.out, warning_head("swpinfo    ") + L("inter =     6") + L("===> NO ACTION") +
                         warning_tail());
    t = run_console("3\n", [] {
        int code = 1;
        swpinfo(code, 0);
    });
    EXPECT_EQ(runinfo2com.ricode, 3);
    EXPECT_EQ(t.out.find(head("swpinfo    ") + L(std::string(43, '-')) +
                         L("   RUN INFORMATION TO WRITE AND PLOT") + L(std::string(43, '-')) +
                         L("run info code current value =     1") +
                         L("date+user+host+os+hardw+main+subr+cmnd...0") +
                         L("date+user+host+os+hardw+main+subr     ...1") +
                         L("date          +os+hardw+main+subr+cmnd...2") +
                         L("date          +os+hardw+main+subr     ...3") + tail()),
              0u)
        << t.out;
}

}  // namespace
