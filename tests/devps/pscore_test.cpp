// The device under the plotting core: opening through plinit, a polyline longer than one
// chunk, a text in centimetres, closing through plend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "colortable.h"
#include "console_run.h"
#include "drawline.h"
#include "gs_check.h"
#include "iocom.h"
#include "plotlife.h"
#include "plotrec.h"
#include "pstest.h"
#include "subplot.h"
#include "transform.h"

using lines = std::vector<std::string>;

class PsCore : public PsTest {};

TEST_F(PsCore, LongPolylineThroughThePlottingCore) {
    run_console("", [] { scolortable(5); });
    std::vector<float> x(1200), y(1200);
    for (int i = 0; i < 1200; ++i) {
        x[size_t(i)] = std::cos(float(i) * 0.005f);
        y[size_t(i)] = std::sin(float(i) * 0.005f);
    }
    transcript t = run_console("\ncore.ps\n\n", [&] {
        ftext<50> name("taver_nolisk.ps");
        const int mode = 2, one = 1;
        plinit(name, mode);
        int sub = 1;
        ssubplot(sub, one);
        float x0 = 10.5f, y0 = 12.0f, xx = 8.0f, xy = 0.0f, yx = 0.0f, yy = 8.0f;
        sus2cm1(x0, y0, xx, xy, yx, yy, one);
        const int n = 1200;
        usline(x.data(), y.data(), n);
        cmtext2(10.5f, 12.0f, "centre");
        plend();
    });
    ASSERT_FALSE(t.ended) << t.err << t.out.substr(t.out.size() > 3000 ? t.out.size() - 3000 : 0);
    EXPECT_EQ(iocom.lplotopen, 0);
    const lines got = file_lines("core.ps");
    EXPECT_EQ(std::count(got.begin(), got.end(), "0.57 setlinewidth"), 1);
    // 1200 points in chunks of at most 501 sharing their end points: 3 paths.
    std::vector<size_t> moves;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] == "newpath") moves.push_back(i + 1);
    ASSERT_EQ(moves.size(), 3u);
    for (size_t k = 1; k < moves.size(); ++k) {
        // the move of each later chunk repeats the last point of the one before
        std::string prev;
        for (size_t i = moves[k]; i-- > 0;)
            if (got[i].size() > 7 && got[i].compare(got[i].size() - 7, 7, " lineto") == 0) {
                prev = got[i].substr(0, got[i].size() - 7);
                break;
            }
        EXPECT_EQ(got[moves[k]], prev + " moveto");
    }
    EXPECT_EQ(got[moves[0]], "524.48 340.20 moveto");  // (10.5 + 8) cm, 12 cm: 524.475 points
    EXPECT_NE(std::find(got.begin(), got.end(), "(centre) show"), got.end());
    EXPECT_EQ(got.back(), "%%EOF");
    gs_result g = gs_check("core.ps");
    ASSERT_TRUE(g.ran);
    EXPECT_FALSE(g.error) << g.log;
    EXPECT_EQ(g.pages, 1);
}
