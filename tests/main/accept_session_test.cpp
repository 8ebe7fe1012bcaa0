// Whole sessions checked from the outside: quit answers, plot sizes, stereonet geometry, limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "gs_check.h"
#include "sessions.h"
#include "expect_lines.h"

using expect::count_of;

namespace {

constexpr double kPi = 3.14159265358979323846;

using point = std::pair<double, double>;

// Every stroked path of a plot file, in user units of a subplot of s cm per unit centred at
// (10.5, 12.0) cm (28.35 points per cm).
std::vector<std::vector<point>> paths_user_units(const std::string& ps, double s) {
    std::vector<std::vector<point>> all;
    std::vector<point> path;
    std::istringstream in(ps);
    std::string line;
    bool open = false;
    while (std::getline(in, line)) {
        double x = 0.0, y = 0.0;
        char op[16] = {0};
        if (line == "newpath") {
            path.clear();
            open = true;
        } else if (open && line == "stroke") {
            all.push_back(path);
            open = false;
        } else if (open && std::sscanf(line.c_str(), "%lf %lf %15s", &x, &y, op) == 3 &&
                   (std::string(op) == "moveto" || std::string(op) == "lineto")) {
            path.push_back({(x / 28.35 - 10.5) / s, (y / 28.35 - 12.0) / s});
        }
    }
    return all;
}

// Unit direction (x north, y east, z down) of a retrograde Schmidt image.
void schmidt_direction(const point& p, double v[3]) {
    const double r = std::hypot(p.first, p.second);
    const double d = 2.0 * std::asin(std::min(1.0, r / std::sqrt(2.0)));
    const double plunge = kPi / 2 - d;
    const double az = std::atan2(p.first, p.second);
    v[0] = std::cos(plunge) * std::cos(az);
    v[1] = std::cos(plunge) * std::sin(az);
    v[2] = std::sin(plunge);
}

// Distance from the plane striking strike and dipping dip (degrees) of the image p, as the
// cosine between its direction and the plane's normal.
double off_plane(const point& p, double strike, double dip) {
    const double s = strike * kPi / 180, d = dip * kPi / 180;
    const double n[3] = {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
    double v[3];
    schmidt_direction(p, v);
    return v[0] * n[0] + v[1] * n[1] + v[2] * n[2];
}

void expect_good_plot(const std::string& path, int pages) {
    gs_result g = gs_check(path);
    ASSERT_TRUE(g.ran);
    EXPECT_FALSE(g.error) << g.log;
    EXPECT_EQ(g.pages, pages) << path;
}

const size_t kFramePaths = 43;

// A session that opens the plot file file: before is the input up to and with the opening
// command, after the input that follows the opening. Expects a normal end; returns the file.
std::string plot_session(const std::string& file, const std::string& before,
                         const std::string& after, transcript* out = nullptr) {
    std::remove(file.c_str());
    transcript t = session("\n" + before + open_answers(file) + after);
    EXPECT_EQ(t.status, 0) << file << "\n" << t.err;
    if (out) *out = t;
    return read_file(file);
}

TEST(AcceptSession, QuitAnswersThatAreDrawingNumbersOpenAndDrawNothing) {
    // No plot open, or the plot closed by 999: the answer reaches the drawing stage with no plot.
    for (const char* answer : {"200", "400", "600", "603"}) {
        transcript t = session(std::string("\n999\n") + answer + "\n9999\n");
        EXPECT_EQ(t.status, 0) << answer << t.err;
        EXPECT_EQ(count_of(t.out, "Choose postcript plot file name"), 0u) << answer;
        EXPECT_EQ(count_of(t.out, "@ subroutine tavernolisk"), 2u) << answer;
    }
    transcript t;
    const std::string ps = plot_session("q100.ps", "200\n", "999\n\n100\n9999\n", &t);
    EXPECT_EQ(count_of(t.out, "Choose postcript plot file name"), 1u);
    EXPECT_EQ(paths_user_units(ps, 8.0).size(), kFramePaths + 1);
    expect_good_plot("q100.ps", 1);
}

TEST(AcceptSession, ConfirmedQuitWithAPlotOpenFinishesTheFile) {
    transcript t;
    const std::string ps = plot_session("q999.ps", "200\n", "999\n\n999\n", &t);
    const size_t closed = t.out.find("The PostScript plot file is closed");
    const size_t asked = t.out.find("999 to confirm quit");
    ASSERT_NE(closed, std::string::npos);
    ASSERT_NE(asked, std::string::npos);
    EXPECT_LT(closed, asked);
    EXPECT_NE(ps.find("%%EOF"), std::string::npos);
    expect_good_plot("q999.ps", 1);
}

TEST(AcceptSession, PlotSizeSelectsTheSubplotScale) {
    struct sizecase {
        const char* type;
        double s;  // cm per user unit
    };
    for (const sizecase& c : {sizecase{"1", 8.0}, sizecase{"2", 3.0}, sizecase{"3", 7.0}}) {
        const std::string file = std::string("size") + c.type + ".ps";
        const auto p = paths_user_units(
            plot_session(file, std::string("11\n") + c.type + "\n200\n", "9999\n\n"), c.s);
        ASSERT_EQ(p.size(), kFramePaths + 1) << c.type;
        ASSERT_EQ(p[0].size(), 200u);
        for (const point& q : p[0]) EXPECT_NEAR(std::hypot(q.first, q.second), 1.0, 1e-3) << c.type;
        // The plane striking 90 and dipping 45 passes through its dip direction, south.
        const point mid = p.back()[19];
        EXPECT_NEAR(off_plane(mid, 90.0, 45.0), 0.0, 2e-3) << c.type;
        expect_good_plot(file, 1);
    }
}

TEST(AcceptSession, FrameSettingOffLeavesTheAnnotationAlone) {
    const std::string ps = plot_session("noframe.ps", "41\nn\n200\n", "10\n\n9999\n\n");
    EXPECT_EQ(paths_user_units(ps, 8.0).size(), 1u);  // the plane only
    EXPECT_EQ(count_of(ps, "(North)"), 0u);
    EXPECT_EQ(count_of(ps, "Command = 200)"), 1u);
    EXPECT_EQ(count_of(ps, "Command = 10)"), 1u);
    expect_good_plot("noframe.ps", 1);
}

TEST(AcceptSession, AnnotationLinesCentredAtTheTopOfThePage) {
    const std::string ps = plot_session("annot.ps", "150\n", "9999\n\n");
    const std::string centred = "\ndup stringwidth pop -2 div 0 rmoveto\nshow\n";
    EXPECT_NE(ps.find("297.68 793.80 moveto\n7 /Helvetica findfont exch scalefont setfont\n"
                      "(Run on 2012-05-14 at 09:05:07)" + centred + "297.68 783.17 moveto\n"
                      "7 /Helvetica findfont exch scalefont setfont\n"
                      "(System : MacOSX.6.8 Core-i5-2.4GHz)" + centred + "297.68 772.54 moveto\n"
                      "7 /Helvetica findfont exch scalefont setfont\n"
                      "(tavernolisk_11.5 Command = 150)" + centred),
              std::string::npos)
        << ps;
    expect_good_plot("annot.ps", 1);
}

TEST(AcceptSession, DirectWulffProjectionChosenByCommand30) {
    // Plane striking 90, dipping 45: its dip direction (azimuth 180, plunge 45) lands at
    // radius tan(22.5 deg) on the -x side in the direct axes; the frame's "North" label moves to
    // the right of the circle and "East" above it.
    const std::string ps = plot_session("wulff.ps", "30\n1\n200\n", "9999\n\n");
    const auto p = paths_user_units(ps, 8.0);
    ASSERT_EQ(p.size(), kFramePaths + 1);
    const std::vector<point>& plane = p.back();
    ASSERT_EQ(plane.size(), 40u);
    EXPECT_NEAR(plane.front().first, 0.0, 1e-3);  // strike 90: +y in the direct axes
    EXPECT_NEAR(plane.front().second, 1.0, 1e-3);
    double closest = 1e9;
    for (const point& q : plane) closest = std::min(closest, std::hypot(q.first, q.second));
    EXPECT_NEAR(closest, std::tan(22.5 * kPi / 180), 2e-3);
    EXPECT_NE(ps.find("(North) show"), std::string::npos);
    EXPECT_NE(ps.find("(East)\ndup stringwidth pop -2 div 0 rmoveto"), std::string::npos);
    expect_good_plot("wulff.ps", 1);
}

TEST(AcceptSession, QuadrangleArcsEndOnTheBoundingPlanes) {
    const auto p = paths_user_units(plot_session("quad.ps", "60\n30\n602\n", "9999\n\n"), 8.0);
    ASSERT_EQ(p.size(), kFramePaths + 4);
    for (size_t k = kFramePaths + 2; k < p.size(); ++k) {
        ASSERT_EQ(p[k].size(), 15u);
        EXPECT_NEAR(off_plane(p[k].front(), 30.0, 10.0), 0.0, 2e-3);
        EXPECT_NEAR(off_plane(p[k].back(), 30.0, 80.0), 0.0, 2e-3);
    }
    for (const point& q : p[kFramePaths]) EXPECT_NEAR(off_plane(q, 30.0, 10.0), 0.0, 2e-3);
    for (const point& q : p[kFramePaths + 1]) EXPECT_NEAR(off_plane(q, 30.0, 80.0), 0.0, 2e-3);
}

TEST(AcceptSession, LimitedNetArcsEndOnTheFractionalDips) {
    // Great circles at the truncated dips 10..80, arcs bounded by the planes of 10.9 and 80.2
    // on both sides of the centre.
    const auto p =
        paths_user_units(plot_session("lim.ps", "71\n10.9\n80.2\n603\n", "9999\n\n"), 8.0);
    ASSERT_EQ(p.size(), kFramePaths + 15 + 36);
    EXPECT_NEAR(off_plane(p[kFramePaths][20], 90.0, 10.0), 0.0, 2e-3);
    EXPECT_NEAR(off_plane(p[kFramePaths + 14][20], 90.0, 80.0), 0.0, 2e-3);
    for (size_t k = kFramePaths + 15 + 1; k < p.size(); ++k) {
        if (k == kFramePaths + 15 + 18) continue;  // half angle 0: a point on the strike line
        EXPECT_NEAR(off_plane(p[k].front(), 90.0, 10.9), 0.0, 2e-3) << k;
        EXPECT_NEAR(off_plane(p[k].back(), 90.0, 80.2), 0.0, 2e-3) << k;
    }
    // The first 18 arcs lie east of the centre (about azimuth 90), the others west.
    EXPECT_GT(p[kFramePaths + 15 + 5][7].first, 0.0);
    EXPECT_LT(p[kFramePaths + 15 + 18 + 5][7].first, 0.0);
}

TEST(AcceptSession, ExtremeStepsAndDipsEndWithoutOverflow) {
    struct extreme {
        const char* name;
        std::string settings;
        const char* command;
        std::string pauses;  // Returns for the warnings of arcs asking for over 1000 points
        int drawn;           // paths after the frame; -1: any number
    };
    const extreme cases[] = {
        {"largest step", "70\n2147483647\n80\n2147483647\n", "600", "", 1 + 2},
        {"smallest step", "70\n-2147483648\n80\n-2147483648\n", "601", "", 0},
        {"dips beyond the integers", "71\n-1e10\n1e10\n70\n1000000000\n80\n100\n", "603",
         "\n\n", -1},
        // 3600 great circles, then two arcs of 1000 points, each drawn in two chunks.
        {"huge downward", "71\n2.1e9\n-2.1e9\n70\n-1\n80\n100\n", "603", "\n\n", 3600 + 4},
    };
    for (const extreme& c : cases) {
        const std::string file = std::string("ext_") + c.command + ".ps";
        const auto p = paths_user_units(
            plot_session(file, c.settings + c.command + "\n", c.pauses + "9999\n\n"), 8.0);
        ASSERT_GE(p.size(), kFramePaths) << c.name;
        if (c.drawn >= 0) {
            EXPECT_EQ(p.size() - kFramePaths, size_t(c.drawn)) << c.name;
        }
        expect_good_plot(file, 1);
    }
}

TEST(AcceptSession, PlotFileNameKeepsBlanksAndIsCut) {
    const std::string longname(60, 'n');
    transcript t = session("\n18\n  lead.ps\n18\n" + longname + "\n9999\n");
    EXPECT_EQ(t.status, 0);
    std::string lead = "  lead.ps";
    lead.resize(50, ' ');
    EXPECT_NE(t.out.find(" plot file name ............18 " + lead + "\n"), std::string::npos);
    EXPECT_NE(t.out.find(" plot file name ............18 " + std::string(50, 'n') + "\n"),
              std::string::npos);
}

TEST(AcceptSession, CloseAndReopen) {
    std::remove("first.ps");
    std::remove("second.ps");
    transcript t = session("\n200\n" + open_answers("first.ps") + "20\n\n19\n20\n\n300\n" +
                           open_answers("second.ps") + "\n9999\n\n");
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(count_of(t.out, "The plot window or file is already closed"), 1u);
    EXPECT_EQ(count_of(t.out, "IT IS SUGGESTED TO CLEAR THE PLOT"), 0u);
    EXPECT_EQ(count_of(read_file("second.ps"), "Command = 300)"), 1u);
    expect_good_plot("first.ps", 1);
    expect_good_plot("second.ps", 1);
}

TEST(AcceptSession, NumbersThatNameNoCommand) {
    for (const char* n : {"0", "-7", "99", "604", "12", "1000"}) {
        transcript t = session(std::string("\n") + n + "\n9999\n");
        EXPECT_EQ(t.status, 0) << n;
        EXPECT_EQ(count_of(t.out, "@ subroutine tavernolisk"), 2u) << n;
        EXPECT_EQ(count_of(t.out, "Choose postcript plot file name"), 0u) << n;
    }
}

TEST(AcceptSession, SizeChangeWaitsForTheNextHeader) {
    // Command 11 with the plot open changes only the setting: the next plane is drawn in the
    // subplot selected when the plot was opened; a new page selects the new one.
    const std::string ps =
        plot_session("resize.ps", "200\n", "11\n2\n200\n19\n2\n200\n9999\n\n");
    const auto big = paths_user_units(ps, 8.0);
    const auto small = paths_user_units(ps, 3.0);
    ASSERT_EQ(big.size(), kFramePaths + 2 + kFramePaths + 1);
    EXPECT_NEAR(big[kFramePaths + 1].front().first, 1.0, 1e-3);  // strike 90 at scale 8
    EXPECT_NEAR(small[2 * kFramePaths + 2].front().first, 1.0, 1e-3);  // at scale 3
    EXPECT_NEAR(std::hypot(small[kFramePaths + 2][0].first, small[kFramePaths + 2][0].second), 1.0,
                1e-3);  // the frame again, at scale 3
    expect_good_plot("resize.ps", 1);
}

TEST(AcceptSession, OpeningComesBeforeTheSymbolMenuAndTheNameIsTheChosenFile) {
    std::remove("sym.ps");
    std::remove("sym_next.ps");
    transcript t = session("\n100\n" + open_answers("sym.ps") + "\n19\n1\n\n" +
                           open_answers("sym_next.ps") + "10\n\n9999\n\n");
    EXPECT_EQ(t.status, 0) << t.err;
    const size_t chosen = t.out.find("Choose postcript plot file name");
    const size_t menu = t.out.find("\n STEREOPLOT AXIS SYMBOLS\n");
    ASSERT_NE(chosen, std::string::npos);
    ASSERT_NE(menu, std::string::npos);
    EXPECT_LT(chosen, menu);
    // The main menu shows the file chosen at the first opening; a new page's plot keeps it.
    std::string name = "sym.ps";
    name.resize(50, ' ');
    EXPECT_EQ(count_of(t.out, " plot file name ............18 " + name + "\n"), 3u);
    EXPECT_EQ(count_of(read_file("sym_next.ps"), "Command = 10)"), 1u);
    expect_good_plot("sym.ps", 1);
    expect_good_plot("sym_next.ps", 1);
}

TEST(AcceptSession, QuitConfirmationDialogue) {
    transcript t = session("\n999\n7\n9999\n");
    const std::string dots = " " + std::string(42, '.') + "\n";
    EXPECT_NE(t.out.find(dots + " Enter 999 to confirm quit\n or return for default value\n"
                                " Default =          999\n New value =             7\n" + dots),
              std::string::npos)
        << t.out;
}

}  // namespace
