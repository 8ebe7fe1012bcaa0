// The stereonet frame: circle, diameters, ticks and labels, attributes kept, label settings.
#include <gtest/gtest.h>

#include <cmath>

#include "attrset.h"
#include "devrec.h"
#include "plotrec.h"
#include "stereoframe.h"
#include "stereotest.h"

namespace {

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        stereo_fresh();
        open_recorded_plot();
    }
};

std::vector<const devcall*> texts() {
    std::vector<const devcall*> v;
    for (const devcall& c : devrec_calls())
        if (c.line.compare(0, 7, "detext2") == 0) v.push_back(&c);
    return v;
}

TEST_F(Frame, DefaultFrameInTheRetrogradeSchmidtProjection) {
    float angle = 30.0f;
    int just = 6;
    stextangle(angle, 1);
    stextalign(just, 1);
    repstereo();
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 43u);
    EXPECT_EQ(p[0].x.size(), 200u);
    int ticks_at_zero = 0;
    for (size_t i = 3; i < p.size(); ++i) {
        ASSERT_EQ(p[i].x.size(), 2u);
        EXPECT_NEAR(std::hypot(p[i].x[0], p[i].y[0]), 1.02, 1e-5);
        EXPECT_NEAR(std::hypot(p[i].x[1], p[i].y[1]), 1.08, 1e-5);
        if (std::fabs(p[i].y[0]) < 1e-5 && p[i].x[0] > 0) ++ticks_at_zero;
    }
    EXPECT_EQ(ticks_at_zero, 2);  // the cardinal ticks are drawn twice
    std::vector<const devcall*> t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NE(t[0]->line.find("\"North          \""), std::string::npos);
    EXPECT_NEAR(t[0]->x[0] / plt1blk.cmtodelen, 0.0, 1e-5);
    EXPECT_NEAR(t[0]->y[0] / plt1blk.cmtodelen, 1.1, 1e-5);
    EXPECT_NEAR(t[1]->x[0] / plt1blk.cmtodelen, 1.1, 1e-5);
    EXPECT_NEAR(t[1]->y[0] / plt1blk.cmtodelen, 0.0, 1e-5);
    stextangle(angle, 3);
    stextalign(just, 3);
    EXPECT_EQ(angle, 30.0f);
    EXPECT_EQ(just, 6);
}

TEST_F(Frame, FlagsAndCornerLabels) {
    stefram2.laxis = 0;
    stefram2.ltics = 0;
    stefram2.llabel[0] = 0;  // label 1 is drawn all the same
    stefram2.llabel[2] = 1;
    stefram2.label[2] = "ABCDEFGHIJKLMNO";
    repstereo();
    EXPECT_EQ(recorded_polylines().size(), 1u);
    std::vector<const devcall*> t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NE(t[2]->line.find("\"ABCDEFGHIJ\""), std::string::npos);
    EXPECT_NEAR(t[2]->x[0] / plt1blk.cmtodelen, 0.5, 1e-5);
    EXPECT_NEAR(t[2]->y[0] / plt1blk.cmtodelen, 1.0, 1e-5);
}

TEST_F(Frame, LabelSettingsResetABadIndexAndFlag) {
    transcript t = run_console("\n99\n", [] {
        ftext<35> text("ignored");
        int flag = 1, index = 9;
        srepstereolabel1(text, flag, index, 1);
        EXPECT_EQ(index, 6);
        EXPECT_EQ(flag, 0);
    });
    EXPECT_EQ(t.out.find(error_head("srepstereol") + L("label number =    9") +
                         L("label number must be in [1,6]") +
                         L("==> label number reset to =    6") + error_tail()),
              0u)
        << t.out;
    EXPECT_NE(t.out.find(L("label position        : Upper Left ")), std::string::npos);
    EXPECT_NE(t.out.find(L("label text............2 None                               ")),
              std::string::npos);

    t = run_console("\n2\nSouth\n99\n", [] {
        ftext<35> text("X");
        int flag = 2, index = 3;
        srepstereolabel1(text, flag, index, 0);
    });
    EXPECT_NE(t.out.find(L("draw or not (0/1) =    2") + L("should be in [0,1]") +
                         L("==>reset to =    0")),
              std::string::npos);
    EXPECT_EQ(stefram2.label[2], ctext("South          "));
    EXPECT_EQ(stefram2.llabel[2], 0);
}

TEST_F(Frame, FrameMenuAndSilentModes) {
    transcript t = run_console("20\nn\n10\n10\n500\n99\n99\n", [] { srepstereo0(2); });
    EXPECT_EQ(stefram2.laxis, 0);
    EXPECT_EQ(stefram2.npts, 500);
    EXPECT_NE(t.out.find(L("position   :     label     :?:command") +
                         L(" X axis     :North          :T:..1")),
              std::string::npos)
        << t.out;
    EXPECT_NE(t.out.find(L("nb of points to draw ..........10     200")), std::string::npos);
    EXPECT_NE(t.out.find(L("STEREO FRAME NUMBER OF POINT:              ")), std::string::npos);

    stefram2.llabel[4] = 1;
    t = run_console("", [] {
        srepstereo0(7);
        int np = 5000;
        srepstereonp(np, 1);
    });
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(stefram2.llabel[4], 0);
    EXPECT_EQ(stefram2.npts, 5000);
}

}  // namespace
