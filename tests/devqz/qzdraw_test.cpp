// Drawing entries of the window device, off-screen: lines, polygons, sizes, fonts, aligned text.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "console_run.h"
#include "device.h"
#include "iocom.h"
#include "plotrec.h"
#include "qzdev.h"
#include "qzrec.h"
#include "qztest.h"

namespace {

// Draws through the device entries into an off-screen window of 800 by 300 pixels and judges the
// result mainly by reading pixels back. The fixture builds the window, its port and its context in
// that order and sets the starting width, text size and font; the tests then change plt2blk, call
// an entry and look at single pixels or at the box around the ink. Drawing counts y from the
// bottom and pixels count it from the top, so a point at y is read at kH - y.
constexpr int kW = 800, kH = 300;

struct box {
    // Starts inside out, so the first ink pixel sets all four edges and a blank window keeps x1 at
    // -1.
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;  // ink pixels, from the top-left, inclusive
    bool empty() const { return x1 < 0; }
};

class QzDraw : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("DISPLAY");
        qz_reset();
        qz_close_display();
        iocom_standard();
        core_defaults();
        windevsize.pixpercm = 35.43307f;
        plt1blk.cmtodelen = 35.43307f;  // 100 %
        run_console("", [] {
            view.qzwindow = qz_window_create(qz_rect{0, 0, kH, kW});
            view.qzport = qz_window_port(view.qzwindow);
            view.qzcontext = qz_context_begin(view.qzport);
            // With smoothed edges the exact colour comparisons of the tests would meet mixed
            // shades.
            qz_set_antialias(view.qzcontext, false);
            intslinewidth(3.0f);
            intstextsize(plt2blk.txtheight);
            int font = 1;
            stextfont(font, 5);
        });
    }
    void TearDown() override { qz_reset(); }
    static unsigned px(int x, int y) { return qz_window_pixel(view.qzwindow, x, y); }
    // Also leaves white as the context's fill colour, which matters to a later fill with the
    // colour flag off.
    static void clear() {
        qz_set_fill_rgb(view.qzcontext, 1, 1, 1, 1);
        qz_fill_rect(view.qzcontext, 0, 0, kW, kH);
    }
    static box ink() {
        box b;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (px(x, y) != 0xffffffu) {
                    b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                    b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    // The ink of a text drawn with an alignment code at a point; the window is cleared first.
    static box text_ink(int just, float x, float y, const std::string& s) {
        clear();
        plt2blk.just = just;
        detext2(x, y, s);
        return ink();
    }
    // The measured width of a text, as the context advances over it.
    static float width(const std::string& s) {
        qz_set_text_mode(view.qzcontext, kQzTextInvisible);
        qz_set_text_position(view.qzcontext, 0, 0);
        qz_show_text(view.qzcontext, s.data(), int(s.size()));
        return qz_get_text_position(view.qzcontext).x;
    }
};

TEST_F(QzDraw, LinesInTheLineColourOrTheContextsWithoutColour) {
    plt2blk.linecolor = 2;
    const float x[3] = {100, 300, 300}, y[3] = {100, 100, 250};
    deline(x, y, 3);
    EXPECT_EQ(px(200, kH - 100), 0xff0000u);
    EXPECT_EQ(px(300, kH - 200), 0xff0000u);
    EXPECT_EQ(px(200, kH - 200), 0xffffffu);
    EXPECT_EQ(view.iqzpath, 0);
    // Colour switch off: the context keeps the colour it had.
    plt2blk.colorflag = 0;
    plt2blk.linecolor = 1;
    const float x2[2] = {100, 300}, y2[2] = {50, 50};
    deline(x2, y2, 2);
    EXPECT_EQ(px(200, kH - 50), 0xff0000u);
    // One point: a segment of zero length; no point at all: an empty path, no point read.
    // Neither marks.
    clear();
    deline(x, y, 1);
    deline(nullptr, nullptr, 0);
    depolygon(nullptr, nullptr, 0);
    deline(x, y, -1);
    EXPECT_TRUE(ink().empty());
}

TEST_F(QzDraw, LongPolylineInChunksHasNoGap) {
    float x[501], y[501];
    for (int i = 0; i < 501; ++i) x[i] = 10.0f + float(i), y[i] = 150.0f;
    deline(x, y, 501);
    float x2[2] = {510, 700}, y2[2] = {150, 150};  // next chunk starts at the last point
    deline(x2, y2, 2);
    for (int xx = 12; xx < 698; ++xx) ASSERT_EQ(px(xx, kH - 150), 0x000000u) << xx;
}

TEST_F(QzDraw, PolygonsFilledOrHollow) {
    const float x[5] = {100, 200, 200, 100, 100}, y[5] = {100, 100, 200, 200, 100};
    plt2blk.fillstyle = 0;
    depolygon(x, y, 5);
    EXPECT_EQ(px(150, kH - 150), 0xffffffu);
    EXPECT_EQ(px(100, kH - 150), 0x000000u);
    clear();
    plt2blk.fillstyle = 1;
    plt2blk.linecolor = 2;
    depolygon(x, y, 5);
    EXPECT_EQ(px(150, kH - 150), 0xccccccu);  // fill colour 8: 80 % grey
    EXPECT_EQ(px(100, kH - 150), 0xff0000u);  // outline in the line colour
}

TEST_F(QzDraw, HollowPolygonSetsNoFillColour) {
    const float x[4] = {100, 200, 200, 100}, y[4] = {100, 100, 200, 200};
    depolygon(x, y, 4);  // filled: the fill colour becomes grey
    plt2blk.fillstyle = 0;
    plt2blk.fillcolor = 2;
    const float x2[4] = {300, 400, 400, 300};
    depolygon(x2, y, 4);  // hollow: the red fill colour must not reach the context
    plt2blk.colorflag = 0;
    plt2blk.fillstyle = 1;
    const float x3[4] = {500, 600, 600, 500};
    depolygon(x3, y, 4);  // without colours: filled with the context's colour
    // Grey comes from the first polygon; had the hollow one passed on its colour 2, this one would
    // be red.
    EXPECT_EQ(px(550, kH - 150), 0xccccccu);
}

TEST_F(QzDraw, LineWidthAndTextSize) {
    intslinewidth(0.55f);
    EXPECT_EQ(qz_context_line_width(view.qzcontext), 1.0f);
    intslinewidth(2.5f);
    EXPECT_EQ(qz_context_line_width(view.qzcontext), 2.5f);
    intstextsize(0.5f);
    // The font size is 0.8 of the text height in pixels: 0.5 times 35.43307 is 17.72, giving
    // 14.17. With 812 / 29.7 = 27.34 pixels per cm the height is 13.67 and the size 10.94.
    EXPECT_NEAR(qz_context_font_size(view.qzcontext), 14.17f, 0.005f);
    plt1blk.cmtodelen = 812.0f / 29.7f;
    intstextsize(0.5f);
    EXPECT_NEAR(qz_context_font_size(view.qzcontext), 10.94f, 0.005f);
}

struct font_case {
    int font, inter;
    int stored;        // txtfont afterwards
    const char* line;  // a line of the transcript
    bool warns;
};

TEST_F(QzDraw, FontSetter) {
    const font_case cases[] = {
        {7, 1, 7, nullptr, false},
        {16, 1, 3, " font number =     16", true},
        {0, 1, 3, " font number =      0", true},
        {1, 6, 3, " inter =      6", true},
        {9, 5, 1, " INITIALISING TEXT FONT TO: 1 =  Geneva", false},
        {9, 3, 3, nullptr, false},
    };
    for (const font_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.font << ", " << c.inter);
        plt2blk.txtfont = 3;
        int font = c.font;
        transcript t = run_console("\n\n", [&] { stextfont(font, c.inter); });
        EXPECT_EQ(plt2blk.txtfont, c.stored);
        if (c.line) {
            EXPECT_NE(t.out.find(std::string(c.line) + "\n"), std::string::npos) << t.out;
        }
        EXPECT_EQ(t.out.find(expect::kNoAction) != std::string::npos, c.warns) << t.out;
    }
    // The menu: one line shown, any number up to 15 accepted.
    plt2blk.txtfont = 3;
    int font = 0;
    transcript t = run_console("12\n", [&] { stextfont(font, 2); });
    EXPECT_TRUE(has_block(t.out,
                          {" " + std::string(43, '-'), " SETTING TEXT FONT",
                           " " + std::string(43, '-'), " present value..............       3",
                           " Geneva.....................1"}))
        << t.out;
    EXPECT_EQ(plt2blk.txtfont, 12);
    EXPECT_EQ(font, 12);
}

TEST(QzTextOffset, ByAlignmentCode) {
    const float w = 40.0f, h = 10.0f;
    // Columns move by 0, half or all of the width and rows by 0, half or all of the height: code 6
    // gives 40 / 2 = 20 and 10 / 2 = 5. Code 8 counts as the middle row at the left, like 5, and
    // 0, 4 and 12 give no offset.
    const struct {
        int a;
        float dx, dy;
    } cases[] = {{1, 0, 0},  {2, 20, 0}, {3, 40, 0}, {5, 0, 5},    {6, 20, 5},
                 {7, 40, 5}, {8, 0, 5},  {9, 0, 10}, {10, 20, 10}, {11, 40, 10},
                 {0, 0, 0},  {4, 0, 0},  {12, 0, 0}};
    for (const auto& c : cases) {
        float dx, dy;
        qztextoffset(c.a, w, h, dx, dy);
        EXPECT_EQ(dx, c.dx) << c.a;
        EXPECT_EQ(dy, c.dy) << c.a;
    }
}

TEST_F(QzDraw, TextPlacedByItsMeasuredWidth) {
    const std::string s = "Wulff N";
    const float w = width(s);
    // The row offset uses the full text height, not the smaller font size set in the context.
    const float h = plt1blk.cmtodelen * plt2blk.txtheight;
    ASSERT_GT(w, 30.0f);
    const box ref = text_ink(1, 200.0f, 150.0f, s);
    ASSERT_FALSE(ref.empty());
    EXPECT_NEAR(ref.y1, kH - 150, 4);  // glyphs stand on the baseline
    // Each anchor is moved by the offset its code takes back, so the text must land on the
    // reference, give or take a pixel of rounding. Code 7, for one, goes right by w and up by h /
    // 2.
    const struct {
        int just;
        float x, y;  // anchor that puts the text where just 1 at (200, 150) puts it
    } cases[] = {{3, 200 + w, 150},
                 {2, 200 + w / 2, 150},
                 {5, 200, 150 + h / 2},
                 {7, 200 + w, 150 + h / 2},
                 {10, 200 + w / 2, 150 + h},
                 {11, 200 + w, 150 + h},
                 {-6, 200 + w / 2, 150 + h / 2}};
    for (const auto& c : cases) {
        box b = text_ink(c.just, c.x, c.y, s);
        SCOPED_TRACE(c.just);
        EXPECT_NEAR(b.x0, ref.x0, 1);
        EXPECT_NEAR(b.x1, ref.x1, 1);
        EXPECT_NEAR(b.y0, ref.y0, 1);
        EXPECT_NEAR(b.y1, ref.y1, 1);
    }
}

TEST_F(QzDraw, TextTrimmedByNegativeCodesAndCutAt199) {
    const box plain = text_ink(5, 100, 150, "ab");
    // Trimming must put the a where it stands without blanks; with the positive code below it
    // starts three blank widths further right.
    const box trimmed = text_ink(-5, 100, 150, "   ab  ");
    EXPECT_EQ(trimmed.x0, plain.x0);
    EXPECT_EQ(trimmed.x1, plain.x1);
    const box kept = text_ink(5, 100, 150, "   ab  ");
    EXPECT_NEAR(kept.x0, plain.x0 + width("   "), 1);
    // The right end with code 3 lies at the anchor whatever the trailing blanks: they count.
    const box right = text_ink(-3, 700, 150, "ab   ");
    EXPECT_NEAR(right.x1, 700, 2);

    const std::string s199(199, 'i');
    // The string has 250 characters, and the 51 after the first 199 must leave no ink, so its
    // right and top edges match the reference.
    const box cut = text_ink(1, 10, 150, s199 + std::string(51, 'W'));
    const box ref = text_ink(1, 10, 150, s199);
    EXPECT_EQ(cut.x1, ref.x1);
    EXPECT_EQ(cut.y0, ref.y0);
}

TEST_F(QzDraw, TextColour) {
    plt2blk.txtcolor = 2;
    text_ink(1, 100, 100, "Red");
    bool red = false;
    // Which pixels a glyph covers depends on the font, so one pure red pixel anywhere is enough.
    for (int y = 0; y < kH && !red; ++y)
        for (int x = 0; x < kW && !red; ++x) red = px(x, y) == 0xff0000u;
    EXPECT_TRUE(red);
}

}  // namespace
