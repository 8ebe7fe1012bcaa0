// The stereonet frame: circle, diameters, ticks and labels, attributes kept, label settings.
#include <gtest/gtest.h>

#include <cmath>

#include "anglerad.h"
#include "attrset.h"
#include "axsymbols.h"
#include "circles.h"
#include "devrec.h"
#include "expect_lines.h"
#include "plotrec.h"
#include "projection.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "stereotest.h"

namespace {

class Frame : public ::testing::Test {
protected:
    // The recorded plot is opened after the reset, and the tests count polylines and texts
    // exactly, so nothing may be drawn here.
    void SetUp() override {
        stereo_fresh();
        open_recorded_plot();
    }
};

// Collects the text calls in drawing order. The pointers refer to the recorder's own entries, so
// call this once the drawing is finished.
std::vector<const devcall*> texts() {
    std::vector<const devcall*> v;
    for (const devcall& c : devrec_calls())
        if (c.line.compare(0, 7, "detext2") == 0) v.push_back(&c);
    return v;
}

TEST_F(Frame, DefaultFrameInTheRetrogradeSchmidtProjection) {
    float angle = 30.0f;
    int just = 6;
    // Mode 1 sets the text angle and alignment before the frame is drawn; reading them back in
    // mode 3 at the end shows that repstereo puts them back after drawing its labels.
    stextangle(angle, 1);
    stextalign(just, 1);
    repstereo();
    std::vector<polyline> p = recorded_polylines();
    // One circle, two diameters and 40 ticks.
    ASSERT_EQ(p.size(), 43u);
    EXPECT_EQ(p[0].x.size(), 200u);
    int ticks_at_zero = 0;
    // Ticks follow the circle and the two diameters, so they start at index 3. Each runs outwards
    // from radius 1.02 to 1.08, just outside the unit circle.
    for (size_t i = 3; i < p.size(); ++i) {
        ASSERT_EQ(p[i].x.size(), 2u);
        EXPECT_NEAR(std::hypot(p[i].x[0], p[i].y[0]), 1.02, 1e-5);
        EXPECT_NEAR(std::hypot(p[i].x[1], p[i].y[1]), 1.08, 1e-5);
        if (std::fabs(p[i].y[0]) < 1e-5 && p[i].x[0] > 0) ++ticks_at_zero;
    }
    EXPECT_EQ(ticks_at_zero, 2);  // the cardinal ticks are drawn twice
    std::vector<const devcall*> t = texts();
    ASSERT_EQ(t.size(), 2u);
    // Labels are stored padded with blanks to 15 characters, and the padding reaches the device
    // call. Dividing by cmtodelen turns device lengths back into plot units, where the label sits
    // at 1.1, beyond the tick ends.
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
    // Without the two diameters and the 40 ticks only the circle is left of the 43 polylines.
    stefram2.laxis = 0;
    stefram2.ltics = 0;
    stefram2.llabel[0] = 0;  // label 1 is drawn all the same
    stefram2.llabel[2] = 1;
    // The label holds all 15 characters, but a corner label is drawn with its first 10 only. Index
    // 2 is label 3, the upper right one, anchored at (0.5, 1.0).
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
        // Index 9 lies outside 1 to 6 and becomes 6. The caller then gets the stored flag of label
        // 6, which is 0, instead of the 1 passed in, and the menu shows the stored text instead of
        // "ignored".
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

    // The flag 2 is reset to 0 first, which takes the empty reply; then 2 selects the text, South
    // replaces it and 99 leaves the menu.
    t = run_console("\n2\nSouth\n99\n", [] {
        ftext<35> text("X");
        int flag = 2, index = 3;
        srepstereolabel1(text, flag, index, 0);
    });
    EXPECT_NE(t.out.find(L("draw or not (0/1) =    2") + L("should be in [0,1]") +
                         L("==>reset to =    0")),
              std::string::npos);
    // The new text is blank-padded to the 15 characters of the stored label.
    EXPECT_EQ(stefram2.label[2], ctext("South          "));
    EXPECT_EQ(stefram2.llabel[2], 0);
}

TEST_F(Frame, FrameMenuAndSilentModes) {
    // The replies switch the axes off (20, n), then open the point count menu (10), set 500 there
    // (10, 500) and leave the two menus with one 99 each.
    transcript t = run_console("20\nn\n10\n10\n500\n99\n99\n", [] { srepstereo0(2); });
    EXPECT_EQ(stefram2.laxis, 0);
    EXPECT_EQ(stefram2.npts, 500);
    EXPECT_NE(t.out.find(L("position   :     label     :?:command") +
                         L(" X axis     :North          :T:..1")),
              std::string::npos)
        << t.out;
    EXPECT_NE(t.out.find(L("nb of points to draw ..........10     200")), std::string::npos);
    EXPECT_NE(t.out.find(L("STEREO FRAME NUMBER OF POINT:              ")), std::string::npos);

    // Set to 1 beforehand so that the silent mode 7 has something to undo: it must return the flag
    // to its default 0.
    stefram2.llabel[4] = 1;
    t = run_console("", [] {
        srepstereo0(7);
        // Mode 1 stores 5000 without complaint; the limit on points makes itself felt only when
        // the frame is drawn.
        int np = 5000;
        srepstereonp(np, 1);
    });
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(stefram2.llabel[4], 0);
    EXPECT_EQ(stefram2.npts, 5000);
}

TEST_F(Frame, TicksInTheirOrder) {
    repstereo();
    std::vector<polyline> p = recorded_polylines();
    ASSERT_EQ(p.size(), 43u);
    size_t k = 3;
    // Each step draws a tick and its mirror images: a = 10 gives 10, 80, 170, 280, 190, 260, 350
    // and 100 degrees. At a = 0 the eight directions fall on the four axes, two on each, so 40
    // ticks cover 36 directions.
    for (int a = 0; a <= 40; a += 10)
        for (int dir : {a, 90 - a, 180 - a, 270 + a, 180 + a, 270 - a, 360 - a, 90 + a}) {
            const double t = dir * kPi / 180;
            EXPECT_NEAR(p[k].x[0], 1.02 * std::cos(t), 1e-5) << dir;
            EXPECT_NEAR(p[k].y[0], 1.02 * std::sin(t), 1e-5) << dir;
            EXPECT_NEAR(p[k].x[1], 1.08 * std::cos(t), 1e-5) << dir;
            EXPECT_NEAR(p[k].y[1], 1.08 * std::sin(t), 1e-5) << dir;
            ++k;
        }
    // The horizontal diameter comes first, from left to right, then the vertical one from bottom
    // to top.
    EXPECT_NEAR(p[1].x[0], -1.0, 1e-6);
    EXPECT_NEAR(p[1].x[1], 1.0, 1e-6);
    EXPECT_NEAR(p[2].y[0], -1.0, 1e-6);
    EXPECT_NEAR(p[2].y[1], 1.0, 1e-6);
}

TEST_F(Frame, LabelsInTheDirectProjectionAndTheCorners) {
    // Projection 3 puts the cosine in x, so North moves to +x and East to +y, the reverse of the
    // default frame.
    run_console("", [] {
        int n = 3;
        sspro(n, 1);
    });
    // Switches on labels 4 to 6. Label 3 keeps its default of not being drawn, so five texts are
    // expected, not six.
    for (int i = 3; i < 6; ++i) stefram2.llabel[i] = 1;
    stefram2.label[3] = "Lower right 15c";
    stefram2.label[4] = "LL";
    stefram2.label[5] = "  UL";
    repstereo();
    struct anchor {
        const char* text;
        float x, y;
    };
    // In drawing order. The corner texts are cut or padded to 10 characters, with leading blanks
    // kept, and their anchors do not turn with the projection.
    const anchor want[] = {{"North          ", 1.1f, 0.0f},
                           {"East           ", 0.0f, 1.1f},
                           {"Lower righ", 0.5f, -1.0f},
                           {"LL        ", -0.5f, -1.0f},
                           {"  UL      ", -0.5f, 1.0f}};
    std::vector<const devcall*> texts;
    for (const devcall& c : devrec_calls())
        if (c.line.compare(0, 7, "detext2") == 0) texts.push_back(&c);
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(texts[i]->line.find(std::string("\"") + want[i].text + "\""), std::string::npos)
            << texts[i]->line;
        EXPECT_NEAR(texts[i]->x[0] / plt1blk.cmtodelen, want[i].x, 1e-5) << i;
        EXPECT_NEAR(texts[i]->y[0] / plt1blk.cmtodelen, want[i].y, 1e-5) << i;
    }
}

TEST_F(Frame, FramePointCountBeyondTheBuffer) {
    stefram2.npts = 5000;
    transcript t = run_console("\n", [] { repstereo(); });
    EXPECT_NE(t.out.find(expect::kNotAllData), std::string::npos);
    std::vector<polyline> p = recorded_polylines();
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[0].x.size() + p[1].x.size() - 1, 1000u);  // two chunks sharing a point
}

TEST_F(Frame, LabelSettingsByMode) {
    transcript t = run_console("", [] {
        ftext<20> text("xyz");
        int flag = 0, index = 2;
        srepstereolabel1(text, flag, index, 5);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(text, ctext("East                "));
    });
    EXPECT_EQ(t.out, frame_head("srepstereol") + L("INITIALIZING STEREO FRAME LABEL"));
    EXPECT_EQ(stefram2.label[1], ctext("East           "));

    t = run_console("1\n5\n2\nHello world\n3\n1\n7\n99\n", [] {
        ftext<35> text;
        int flag = 0, index = 3;
        srepstereolabel1(text, flag, index, 2);
        EXPECT_EQ(index, 5);
    });
    const std::string menu3 =
        frame_head("srepstereol") + dashes() + L("STEREO FRAME LABELS") + dashes() +
        L("label position        : Upper Right") + L("label index...........1    3") +
        L("label text............2 None                               ") +
        L("draw label (0/1)......3    0") + dashes() + L("EXIT ................99") + frame_tail();
    EXPECT_EQ(t.out.find(menu3), 0u) << t.out;
    EXPECT_NE(t.out.find(L("label position        : Lower Left ")), std::string::npos);
    EXPECT_EQ(stefram2.label[4], ctext("Hello world    "));
    EXPECT_EQ(stefram2.llabel[4], 1);
    EXPECT_EQ(stefram2.label[2], ctext("None           "));

    t = run_console("10\n1001\n\n300\n99\n", [] {
        int np = 0;
        srepstereonp(np, 4);
        EXPECT_EQ(np, 300);
    });
    EXPECT_EQ(t.out.find(frame_head("srepstereon") +
                         L("INITIALIZING STEREO FRAME: number of points") +
                         frame_head("srepstereon") + dashes() +
                         L("STEREO FRAME NUMBER OF POINT:              ") + dashes() +
                         L("nb of points to draw ..........10   200") + dashes() +
                         L(expect::kMenuExit) + frame_tail()),
              0u)
        << t.out;
    EXPECT_EQ(stefram2.npts, 300);
}

TEST_F(Frame, FrameMenuReachesLabelsAndTicks) {
    transcript t = run_console("3\n3\n1\n99\n30\nn\n99\n", [] { srepstereo0(4); });
    EXPECT_EQ(t.out.find(frame_head("srepstereo0") + L(expect::kInitFrame) +
                         frame_head("srepstereo0") + dashes() + L("STEREO FRAME PARAMETERS") +
                         dashes() + L("position   :     label     :?:command") +
                         L(" X axis     :North          :T:..1") +
                         L(" Y axis     :East           :T:..2") +
                         L(" Upper Right:None           :F:..3") +
                         L(" Lower Right:None           :F:..4") +
                         L(" Lower Left :None           :F:..5") +
                         L(" Upper Left :None           :F:..6") +
                         L("nb of points to draw ..........10     200") +
                         L("draw axis......................20 T") +
                         L("draw tics......................30 T") + dashes() +
                         L(expect::kMenuExit) + frame_tail()),
              0u)
        << t.out;
    EXPECT_EQ(stefram2.llabel[2], 1);
    EXPECT_EQ(stefram2.ltics, 0);
    EXPECT_NE(t.out.find(L(" Upper Right:None           :T:..3")), std::string::npos);
    EXPECT_NE(t.out.find("whether to draw ticks"), std::string::npos);
}

TEST_F(Frame, EvenModesShowTheMenusOddModesAreSilent) {
    struct modecase {
        int mode;
        bool menu;
    };
    // Negative modes follow parity too. In C++ -3 % 2 is -1, so a test for a remainder of 1 would
    // take -3 for an even mode.
    for (const modecase& c :
         {modecase{-2, true}, modecase{-3, false}, modecase{6, true}, modecase{9, false}}) {
        transcript t = run_console("\n", [&] {
            int np = 77;
            sdspgc(np, c.mode);
        });
        EXPECT_EQ(t.out.find("GREAT CIRCLES PARAMETERS") != std::string::npos, c.menu) << c.mode;
        // The count passed in has to be stored whether or not the menu is shown; the empty reply
        // leaves it as it is.
        EXPECT_EQ(dspgcbk.ngcpts, 77) << c.mode;

        t = run_console("\n", [&] {
            int s = 7, a = 8;
            sdspaxsymb(s, a, c.mode);
        });
        EXPECT_EQ(t.out.find("STORE AND EXIT") != std::string::npos, c.menu) << c.mode;
        EXPECT_EQ(dspaxbk.istd, 7) << c.mode;
        EXPECT_EQ(dspaxbk.ialt, 8) << c.mode;

        t = run_console("\n", [&] {
            int np = 33;
            srepstereonp(np, c.mode);
        });
        EXPECT_EQ(t.out.find("STEREO FRAME NUMBER OF POINT") != std::string::npos, c.menu)
            << c.mode;
        EXPECT_EQ(stefram2.npts, 33) << c.mode;

        t = run_console("99\n", [&] { srepstereo0(c.mode); });
        EXPECT_EQ(t.out.find("STEREO FRAME PARAMETERS") != std::string::npos, c.menu) << c.mode;
    }
    // Mode 0 shows what is stored next to what the caller passed.
    dspaxbk = {1, -1};
    transcript t = run_console("\n", [] {
        int s = 7, a = 8;
        sdspaxsymb(s, a, 0);
    });
    // The stored pair 1, -1 and the passed pair 7, 8 share no number, so a block filled from the
    // wrong source would show.
    EXPECT_NE(t.out.find(L("currently stored:") + L("standard  type =    1") +
                         L("alternate type =   -1") + L("---------------------") +
                         L("ready to store:") + L("standard  type =    7") +
                         L("alternate type =    8")),
              std::string::npos)
        << t.out;
}

}  // namespace
