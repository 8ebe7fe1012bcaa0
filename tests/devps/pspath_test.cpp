// Path, colour and line-width lines: polylines of the three flavours, colour kinds, clamping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console_run.h"
#include "device.h"
#include "expect_lines.h"
#include "iocom.h"
#include "plotrec.h"
#include "psparams.h"
#include "pstest.h"
#include "pswrite.h"
#include "runend.h"
#include "units.h"

class PsPath : public PsTest {};

namespace {
const float kX3[3] = {297.64f, 311.82f, 311.82f};
const float kY3[3] = {421.0f, 421.0f, 435.17f};
}  // namespace

TEST_F(PsPath, ThreePointPolylineInEachFlavour) {
    const std::string red = " 0.500  0.000  0.000 setrgbcolor";
    struct {
        int flavour;
        lines want;
    } cases[] = {
        {1, {"np", "297.64 421.00 M", "311.82 421.00 L", "311.82 435.17 L", red, "sk"}},
        {2,
         {"newpath", "297.64 421.00 moveto", "311.82 421.00 lineto", "311.82 435.17 lineto", red,
          "stroke"}},
        {3, {"297.64 421.00 m", "311.82 421.00 l", "311.82 435.17 l", red, "S"}},
    };
    for (const auto& c : cases) {
        ps_open_by_hand("line.ps", c.flavour);
        plt2blk.linecolor = 2;
        const int n = 3;
        deline(kX3, kY3, n);
        EXPECT_EQ(ps_close_lines("line.ps"), c.want) << "flavour " << c.flavour;
        EXPECT_EQ(psparams.ipspath, 0);
        EXPECT_EQ(plt2blk.devcolor, 2);
    }
}

TEST_F(PsPath, OnePointAndConsecutivePolylines) {
    ps_open_by_hand("one.ps", 1);
    const float x = 10.0f, y = -0.5f;
    const int one = 1, three = 3;
    deline(&x, &y, one);      // a zero-length segment
    deline(kX3, kY3, three);  // same colour: no colour line, no extra stroke
    plt2blk.linecolor = 2;
    deline(kX3, kY3, three);  // one colour line before the stroke
    EXPECT_EQ(ps_close_lines("one.ps"),
              (lines{"np", "10.00 -0.50 M", "10.00 -0.50 L", "sk", "np", "297.64 421.00 M",
                     "311.82 421.00 L", "311.82 435.17 L", "sk", "np", "297.64 421.00 M",
                     "311.82 421.00 L", "311.82 435.17 L", " 0.500  0.000  0.000 setrgbcolor",
                     "sk"}));
}

TEST_F(PsPath, BlackAndWhiteWritesNoColour) {
    ps_open_by_hand("bw.ps", 2);
    plt2blk.colorflag = 0;
    plt2blk.devcolor = 5;
    plt2blk.linecolor = 2;
    const int n = 3;
    psrgbcolor(-1);
    deline(kX3, kY3, n);
    EXPECT_EQ(ps_close_lines("bw.ps"),
              (lines{"newpath", "297.64 421.00 moveto", "311.82 421.00 lineto",
                     "311.82 435.17 lineto", "stroke"}));
    EXPECT_EQ(plt2blk.devcolor, 5);
}

TEST_F(PsPath, LineWidthStrokesTheOpenPathFirst) {
    struct {
        int flavour;
        lines want;
    } cases[] = {
        {1, {"np", "1.00 2.00 M", "sk", "0.57 slw"}},
        {2, {"newpath", "1.00 2.00 moveto", "stroke", "0.57 setlinewidth"}},
        {3, {"1.00 2.00 m", "S", "0.57 w"}},
    };
    for (const auto& c : cases) {
        ps_open_by_hand("w.ps", c.flavour);
        float x = 1.0f, y = 2.0f;
        psmoveto(x, y, 1);
        const float w = 0.02f * 28.35f;
        intslinewidth(w);
        EXPECT_EQ(ps_close_lines("w.ps"), c.want) << "flavour " << c.flavour;
    }
}

TEST_F(PsPath, LineToWithoutMoveWarnsAndOpensThePath) {
    ps_open_by_hand("draw.ps", 1);
    float x[2] = {5.0f, 6.0f}, y[2] = {7.0f, 8.0f};
    const int zero = 0, two = 2;
    transcript t = run_console("\n", [&] { pslineto(x, y, zero); });
    EXPECT_EQ(count_lines_with(t.out, " Path begins with Draw instead of Move"), 1);
    EXPECT_EQ(psparams.ipspath, 1);
    pslineto(x, y, two);  // the path is open now: no second warning
    psstrokepath();
    EXPECT_EQ(ps_close_lines_raw("draw.ps"), (lines{"5.00 7.00 L", "6.00 8.00 L", "sk"}));
}

// Values beyond 9.9e7 points are clamped with a warning box per coordinate, x first, and the
// clamped value is written and stored back.
TEST_F(PsPath, CoordinatesBeyondTheLimitAreClamped) {
    ps_open_by_hand("far.ps", 1);
    float x[2] = {0.0f, 1.2e8f}, y[2] = {0.0f, -1.0e8f};
    const int two = 2;
    transcript t = run_console("\n\n\n", [&] {
        float x0 = x[0], y0 = y[0];
        psmoveto(x0, y0, 1);
        pslineto(x + 1, y + 1, 1);
        (void)two;
    });
    const lines out = expect::lines_of(t.out);
    auto at = [&](const std::string& s) {
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i] == s) return int(i);
        return -1;
    };
    int ix = at(" x in meters =  0.423E+05"), rx = at(" ==> reset to xmax =  0.349E+05");
    int iy = at(" y in meters = -0.353E+05"), ry = at(" ==> reset to ymin = -0.349E+05");
    EXPECT_GE(ix, 0);
    EXPECT_GT(rx, ix);
    EXPECT_GT(iy, rx);
    EXPECT_GT(ry, iy);
    EXPECT_EQ(count_lines_with(t.out, "subroutine pslineto"), 2);
    EXPECT_EQ(x[1], 9.9e7f);
    EXPECT_EQ(y[1], -9.9e7f);
    psstrokepath();
    EXPECT_EQ(ps_close_lines("far.ps"),
              (lines{"np", "0.00 0.00 M", " 99000000. -99000000. L", "sk"}));
}

// A coordinate that is not finite is clamped with the same box: an infinity to its side's
// bound, a NaN (which has no side) to the lower one. No NaN or INF reaches the file.
TEST_F(PsPath, NonFiniteCoordinatesAreClamped) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    struct {
        float x, y;
        lines box;
        std::string line;
    } cases[] = {
        {inf,
         2.0f,
         {" x in meters =        INF", " ==> reset to xmax =  0.349E+05"},
         " 99000000. 2.00 moveto"},
        {2.0f,
         -inf,
         {" y in meters =       -INF", " ==> reset to ymin = -0.349E+05"},
         "2.00 -99000000. moveto"},
        {nan,
         2.0f,
         {" x in meters =        NaN", " ==> reset to xmin = -0.349E+05"},
         "-99000000. 2.00 moveto"},
        {2.0f,
         -nan,
         {" y in meters =        NaN", " ==> reset to ymin = -0.349E+05"},
         "2.00 -99000000. moveto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ps_open_by_hand("nonfinite.ps", 2);
        psdevstate = {};  // no reply between the cases: each is a command of its own
        float x = c.x, y = c.y;
        transcript t = run_console("\n", [&] { psmoveto(x, y, 0); });
        EXPECT_TRUE(expect::has_block(t.out, c.box)) << t.out;
        EXPECT_EQ(count_lines_with(t.out, "subroutine psmoveto"), 1);
        EXPECT_EQ(count_lines_with(t.out, expect::kNoRealSize), 0);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
        EXPECT_EQ(ps_close_lines("nonfinite.ps"), (lines{c.line}));
    }
}

// In a drawing full of far points only the first clamp of x and the first of y show a box (each
// waiting for Return); the others are silent until the user next answers, and every point is
// clamped all the same.
TEST_F(PsPath, OneClampBoxPerAxisUntilTheNextReply) {
    ps_open_by_hand("many.ps", 1);
    iocom.lpause = 1;
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> x(300, 2.0e8f), y(300, -inf);
    x[0] = 1.0f, y[0] = 1.0f;
    x[150] = std::nanf("");
    int boxes = 0, boxes_after_reply = 0;
    transcript t = run_console("\n\nreply\n\n\n", [&] {
        deline(x.data(), y.data(), 300);
        float xm = 3.0e8f, ym = 3.0e8f;
        psmoveto(xm, ym, 0);  // the same command: still silent
        boxes = count_lines_with(console_output(), "in meters =");
        std::string line;
        ureadline(kConsoleIn, line);
        EXPECT_EQ(line, "reply");
        deline(x.data(), y.data(), 300);
        boxes_after_reply = count_lines_with(console_output(), "in meters =") - boxes;
    });
    EXPECT_FALSE(t.ended) << t.out;
    EXPECT_EQ(boxes, 2) << t.out;
    EXPECT_EQ(boxes_after_reply, 2) << t.out;
    EXPECT_EQ(count_lines_with(t.out, "HIT RETURN"), 4);
    const lines got = ps_close_lines("many.ps");
    ASSERT_EQ(got.size(), 2 * (3 + 299) + 1);  // np, move, 299 line-tos, stroke; then the move
    EXPECT_EQ(got[1], "1.00 1.00 M");
    EXPECT_EQ(got[2], " 99000000. -99000000. L");
    EXPECT_EQ(got[1 + 150], "-99000000. -99000000. L");
    EXPECT_EQ(got[300], " 99000000. -99000000. L");
    EXPECT_EQ(got[302], " 99000000.  99000000. M");
    EXPECT_EQ(std::vector<std::string>(got.begin() + 303, got.end()),
              std::vector<std::string>(got.begin(), got.begin() + 302));
    for (const std::string& l : got) {
        EXPECT_EQ(l.find("NaN"), std::string::npos);
        EXPECT_EQ(l.find("INF"), std::string::npos);
    }
}

TEST_F(PsPath, ExactLimitIsNotClamped) {
    ps_open_by_hand("edge.ps", 2);
    float x = 9.9e7f, y = -9.9e7f;
    transcript t = run_console("", [&] { psmoveto(x, y, 0); });
    EXPECT_EQ(t.out, "");
    EXPECT_EQ(ps_close_lines("edge.ps"), (lines{" 99000000. -99000000. moveto"}));
}

// A polyline longer than a block of lines is written whole and in order.
TEST_F(PsPath, LongPolylineKeepsEveryPoint) {
    ps_open_by_hand("long.ps", 1);
    std::vector<float> x(501), y(501);
    for (int i = 0; i < 501; ++i) {
        x[size_t(i)] = 1000.0f + float(i) * 0.25f;
        y[size_t(i)] = -float(i);
    }
    const int n = 501;
    deline(x.data(), y.data(), n);
    lines got = ps_close_lines("long.ps");
    ASSERT_EQ(got.size(), 503u);
    EXPECT_EQ(got[1], "1000.00 0.00 M");
    EXPECT_EQ(got[2], "1000.25 -1.00 L");
    EXPECT_EQ(got[501], "1125.00 -500.00 L");
    EXPECT_EQ(got[502], "sk");
}

// Both coordinates out of range in one move: two boxes, x first, and the bounds written.
TEST_F(PsPath, ClampBoxesOfAMove) {
    ps_open_by_hand("k.ps", 2);
    float x = 1.0e8f, y = -1.2e8f;
    transcript t = run_console("\n\n", [&] { psmoveto(x, y, 0); });
    EXPECT_EQ(t.out, expect::warning_head("psmoveto   ") + L("x in meters =  0.353E+05") +
                         L("==> reset to xmax =  0.349E+05") + expect::pause() +
                         expect::slash_line() + expect::warning_head("psmoveto   ") +
                         L("y in meters = -0.423E+05") + L("==> reset to ymin = -0.349E+05") +
                         expect::pause() + expect::slash_line());
    EXPECT_EQ(x, 9.9e7f);
    EXPECT_EQ(y, -9.9e7f);
    EXPECT_EQ(ps_close_lines("k.ps"), (lines{" 99000000. -99000000. moveto"}));
}

// Polygon points are clamped in every flavour, Illustrator 88 included.
TEST_F(PsPath, PolygonPointsAreClamped) {
    ps_open_by_hand("q.ps", 3);
    const float x[3] = {0.0f, 2e8f, 0.0f}, y[3] = {0.0f, 0.0f, 3.0f};
    const int n = 3;
    transcript t = run_console("\n", [&] { depolygon(x, y, n); });
    EXPECT_EQ(count_lines_with(t.out, " x in meters =  0.706E+05"), 1);
    EXPECT_EQ(ps_close_lines("q.ps"),
              (lines{"0.00 0.00 m", " 99000000. 0.00 l", "0.00 3.00 l", "b"}));
}

// Kind 0 repeats the recorded colour, 2 is the fill colour, -1 colour 1; other kinds do nothing.
TEST_F(PsPath, ColourKinds) {
    ps_open_by_hand("r.ps", 2);
    plt2blk.red[3] = 12.5f;
    plt2blk.green[3] = 100.0f;
    plt2blk.blue[3] = 33.3f;
    plt2blk.devcolor = 3;
    psrgbcolor(0);
    plt2blk.fillcolor = 8;
    psrgbcolor(2);
    EXPECT_EQ(plt2blk.devcolor, 8);
    psrgbcolor(2);
    psrgbcolor(7);
    psrgbcolor(-2);
    psrgbcolor(-1);
    EXPECT_EQ(plt2blk.devcolor, 1);
    EXPECT_EQ(ps_close_lines("r.ps"),
              (lines{" 0.125  1.000  0.333 setrgbcolor", " 0.800  0.800  0.800 setrgbcolor",
                     " 0.000  0.000  0.000 setrgbcolor"}));
}
