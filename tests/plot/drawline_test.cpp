// Polylines in chunks of at most 501 points with shared seam points, the chunk copier and its
// error box, and text placement in user units and centimetres.
#include <gtest/gtest.h>

#include <vector>

#include "plot_util.h"

using namespace plt;

namespace {
// Draws a polyline of n points (x = i, y = -i in subplot 1) and returns the deline calls.
std::vector<devcall> draw(int n) {
    std::vector<float> x(size_t(n > 0 ? n : 1)), y(x.size());
    for (int i = 0; i < n; ++i) x[size_t(i)] = float(i + 1), y[size_t(i)] = -float(i + 1);
    devrec_clear();
    run_console("", [&] { usline(x.data(), y.data(), n); });
    return devrec_calls();
}
}  // namespace

TEST(Polyline, ChunksShareTheirSeamPoints) {
    open_plot();
    struct chunking {
        int n;
        std::vector<std::pair<int, int>> chunks;  // first and last point of each device call
    };
    const chunking cases[] = {{1, {{1, 1}}},
                              {2, {{1, 2}}},
                              {501, {{1, 501}}},
                              {502, {{1, 501}, {501, 502}}},
                              {1001, {{1, 501}, {501, 1001}}},
                              {1002, {{1, 501}, {501, 1001}, {1001, 1002}}}};
    for (const chunking& c : cases) {
        const std::vector<devcall> calls = draw(c.n);
        ASSERT_EQ(calls.size(), c.chunks.size()) << c.n;
        for (size_t k = 0; k < calls.size(); ++k) {
            const int first = c.chunks[k].first, last = c.chunks[k].second;
            ASSERT_EQ(calls[k].x.size(), size_t(last - first + 1)) << c.n;
            // Subplot 1: 8 cm per unit about (10.5, 12.0) cm, 28.35 points per cm.
            for (int i = first; i <= last; ++i) {
                const float xe = (297.675f + 226.8f * float(i));
                const float ye = (340.2f + 226.8f * -float(i));
                EXPECT_FLOAT_EQ(calls[k].x[size_t(i - first)], xe) << c.n << " point " << i;
                EXPECT_FLOAT_EQ(calls[k].y[size_t(i - first)], ye) << c.n << " point " << i;
            }
        }
    }
}

TEST(Polyline, UserPointMapsThroughTheComposedTransform) {
    open_plot();
    const float x = 1.0f, y = -1.0f;
    run_console("", [&] { usline(&x, &y, 1); });
    EXPECT_EQ(devrec_log(), "deline n=1 (524.48,113.40)\n");
    EXPECT_NEAR(devrec_calls()[0].x[0], 524.475f, 1e-4f);
    EXPECT_NEAR(devrec_calls()[0].y[0], 113.4f, 1e-4f);
}

TEST(Polyline, NoPointsGivesTheErrorBoxAndNoDeviceCall) {
    open_plot();
    const float x = 0, y = 0;
    const std::string out = out_of("", [&] { usline(&x, &y, 0); });
    EXPECT_EQ(out, error_head("buffer2    ") +
                       " is =   1  > nx =  0\n attempt to read past array\n" + star_line());
    EXPECT_EQ(devrec_log(), "");
}

TEST(Polyline, NothingReachesAClosedPlot) {
    startup();
    const float x[2] = {0, 1}, y[2] = {0, 1};
    run_console("", [&] {
        usline(x, y, 2);
        ussymbol(x, y, 2);
        ustext2(x[0], y[0], "a");
        cmtext2(x[0], y[0], "a");
    });
    EXPECT_EQ(devrec_log(), "");
    // The chunk copier still reports a polyline without points.
    const std::string out = out_of("", [&] { usline(x, y, 0); });
    EXPECT_NE(out.find(" attempt to read past array\n"), std::string::npos);
    EXPECT_EQ(devrec_log(), "");
}

TEST(ChunkCopier, LastPointAndPastTheEnd) {
    fresh();
    const float x[3] = {1, 2, 3}, y[3] = {4, 5, 6};
    float xb[4] = {9, 9, 9, 9}, yb[4] = {9, 9, 9, 9};
    int nout = -7, is = 3;
    buffer2(xb, yb, 4, nout, x, y, 3, is);
    EXPECT_EQ(nout, 1);
    EXPECT_EQ(is, 3);
    EXPECT_EQ(xb[0], 3.0f);
    EXPECT_EQ(yb[0], 6.0f);

    nout = -7, is = 2;
    buffer2(xb, yb, 2, nout, x, y, 3, is);
    EXPECT_EQ(nout, 2);
    EXPECT_EQ(is, 3);

    // Past the end: box with a negative count, outputs untouched.
    xb[0] = 9, nout = -7, is = 4;
    const std::string out = out_of("", [&] { buffer2(xb, yb, 2, nout, x, y, -1, is); });
    EXPECT_EQ(out, error_head("buffer2    ") +
                       " is =   4  > nx = -1\n attempt to read past array\n" + star_line());
    EXPECT_EQ(nout, -7);
    EXPECT_EQ(is, 4);
    EXPECT_EQ(xb[0], 9.0f);
}

TEST(TextPlacement, CentimetresAndUserUnits) {
    open_plot();
    int sub = 2;
    run_console("", [&] {
        ssubplot(sub, 1);
        cmtext2(10.5f, 28.0f, "Run ");
        ustext2(1.0f, -1.0f, ftext<6>("ab"));
    });
    // Centimetres ignore the subplot's scaling; the text keeps its declared length.
    EXPECT_EQ(devrec_log(),
              "detext2 (297.68,793.80) \"Run \"\n"
              "detext2 (382.73,255.15) \"ab    \"\n");
}
