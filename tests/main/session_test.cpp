// Whole-program sessions: start-up, the main menu, settings, plot life cycle, drawing, quitting,
// quit answers, plot sizes, stereonet geometry and limits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "expect_lines.h"
#include "gs_check.h"
#include "plotrec.h"
#include "sessions.h"

using expect::count_of;

namespace {

using expect::dashes;
using expect::ends_with;
using expect::farewell;
using expect::L;

struct menuvalues {
    std::string size = "Adjustable scale";
    bool show13 = true;
    std::string file = "taver_nolisk.ps";
    const char* frame = "T";
    std::string azim = "   90.00", dipp = "   45.00", rake = "  -90.00", half = "   30.00";
    std::string arc1 = "   90.00", arc2 = "  270.00", gcinc = "    5", gcdip1 = "   10.00";
    std::string gcdip2 = "   80.00", scinc = "    5", sch1 = "   10.00", sch2 = "   80.00";
    std::string sphere = "    2";
};

// The main menu with the given current values.
std::string main_menu(const menuvalues& v = menuvalues()) {
    std::string file = v.file;
    file.resize(50, ' ');
    std::string s = expect::main_menu_head();
    s += dashes() + L("PLOT PARAMS") + dashes() + L("plot size = " + v.size) +
         L("open plot file ............10") + L("Modify scale and layout ...11");
    if (v.show13) s += L("Adjust scaling ............13");
    s += L("plot file name ............18 " + file) + L("new page ..................19") +
         L("close file = end plot .....20") + L("set projection ............30") +
         L("set axis symbol ...........40") +
         L(std::string("draw frame ................41 ") + v.frame) +
         L("set great circle nb pts....42") + dashes() + L("PARAMETERS") + dashes() +
         L("SINGLE ORIENTATION:") + L(" azimuth ..................60 " + v.azim) +
         L(" dip or plunge ............61 " + v.dipp) +
         L(" rake .....................62 " + v.rake) + L("SMALL CIRCLE:") +
         L(" 1/2 angle ................63 " + v.half) +
         L(" arc angle 1 ..............64 " + v.arc1) +
         L(" arc angle 2 ..............64 " + v.arc2) + L("STEREONET:") +
         L(" great circle increment ...70 " + v.gcinc) +
         L(" great circle dip 1 .......71 " + v.gcdip1) +
         L(" great circle dip 2 .......71 " + v.gcdip2) +
         L(" small circle increment ...80 " + v.scinc) +
         L(" small circle 1/2 angle 1 .81 " + v.sch1) +
         L(" small circle 1/2 angle 2 .81 " + v.sch2) +
         L(" full/half sphere (1/2) ...90 " + v.sphere) + dashes() + L("DRAW") + dashes() +
         L("SINGLE ORIENTATION:") + L(" axis  (az,dip) ..........100") +
         L(" plane (az,dip) ..........200") + L(" slip  (az,dip,rake) .....300") +
         L("SMALL CIRCLE:") + L(" Full ....................400") +
         L(" Arc .....................500") + L("STEREONET:") + L(" Full standard ...........600") +
         L(" Full polar ..............601") + L(" quadrangle ..............602") +
         L(" great circle limited ....603") + dashes() + L("QUIT .....................999") +
         L("FAST QUIT ...............9999") + L(std::string(43, '@'));
    return s;
}

TEST(Session, StartUpBannerMenuAndFastQuit) {
    transcript t = session("\n9999\n");
    EXPECT_EQ(t.status, 0);
    const std::string banner =
        L(std::string(43, '@')) + L("@") + L("@       MAIN PROGRAM: tavernolisk") +
        L("@            Version: 11.5") + L("@               Date: 2012-05-14") + L("@") +
        L("@" + std::string(42, '-')) + L("@    Starting on 2012-05-14 at 09:05:07") +
        L("@   User: tester") + L("@   Host: testhost") + L("@ System: MacOSX.6.8") +
        L("@    CPU: Core-i5-2.4GHz") + L("@" + std::string(42, '-'));
    EXPECT_NE(t.out.find(banner), std::string::npos) << t.out;
    EXPECT_NE(t.out.find(L("@ Report of any problem is appreciated ") +
                         L("@" + std::string(42, '-')) + L("@         HIT RETURN TO CONTINUE") +
                         L(std::string(43, '@'))),
              std::string::npos);
    // The announcements in start-up order, then the menu.
    const std::string order[] = {"@ subroutine initsio2",
                                 "INITIALISING RUN INFO",
                                 "MAIN PROGRAM:",
                                 "Initializing /anglerad/ block",
                                 expect::kInitStereographic,
                                 expect::kInitSchmidt,
                                 expect::kInitFrame,
                                 "@ subroutine scolortable",
                                 expect::kInitAxisSymbols,
                                 expect::kInitGreatCircles,
                                 "@ subroutine tavernolisk"};
    size_t at = 0;
    for (const std::string& item : order) {
        size_t p = t.out.find(item, at);
        ASSERT_NE(p, std::string::npos) << item;
        at = p;
    }
    EXPECT_NE(t.out.find(main_menu()), std::string::npos);
    EXPECT_NE(t.out.find(L("@ PROGRAM tavernolisk") + L("@ Version: 11.5") +
                         L("@ EXECUTION TERMINATED AT: 09:05:07")),
              std::string::npos);
    EXPECT_TRUE(ends_with(t.out, L(std::string(43, '@')) + farewell())) << t.out;
}

struct settingcase {
    const char* name;
    std::string input;
    menuvalues values;
};

menuvalues with(void (*change)(menuvalues&)) {
    menuvalues v;
    change(v);
    return v;
}

TEST(Session, EachSettingsCommandChangesItsMenuValue) {
    const settingcase cases[] = {
        {"11", "11\n3\n",
         with([](menuvalues& v) { v.size = "Fsa large stereo", v.show13 = false; })},
        {"18", "18\nmy_net.ps\n", with([](menuvalues& v) { v.file = "my_net.ps"; })},
        {"18 empty", "18\n\n", with([](menuvalues& v) { v.file = ""; })},
        {"41", "41\nn\n", with([](menuvalues& v) { v.frame = "F"; })},
        {"60", "60\n123.5\n", with([](menuvalues& v) { v.azim = "  123.50"; })},
        {"61", "61\n12\n", with([](menuvalues& v) { v.dipp = "   12.00"; })},
        {"62", "62\n-45\n", with([](menuvalues& v) { v.rake = "  -45.00"; })},
        {"63", "63\n7.25\n", with([](menuvalues& v) { v.half = "    7.25"; })},
        {"64", "64\n100\n200\n",
         with([](menuvalues& v) { v.arc1 = "  100.00", v.arc2 = "  200.00"; })},
        {"70", "70\n0\n", with([](menuvalues& v) { v.gcinc = "    0"; })},
        {"71", "71\n10.9\n80.2\n",
         with([](menuvalues& v) { v.gcdip1 = "   10.90", v.gcdip2 = "   80.20"; })},
        {"80", "80\n123456\n", with([](menuvalues& v) { v.scinc = "*****"; })},
        {"81", "81\n\n50\n", with([](menuvalues& v) { v.sch2 = "   50.00"; })},
        {"90", "90\n3\n\n1\n", with([](menuvalues& v) { v.sphere = "    1"; })},
        {"60 huge", "60\n1e9\n", with([](menuvalues& v) { v.azim = "********"; })},
    };
    for (const settingcase& c : cases) {
        transcript t = session("\n" + c.input + "9999\n");
        EXPECT_EQ(t.status, 0) << c.name;
        EXPECT_EQ(count_of(t.out, main_menu()), 1u) << c.name;  // the first menu only
        EXPECT_NE(t.out.find(main_menu(c.values)), std::string::npos) << c.name << "\n" << t.out;
    }
}

// An answers file with CR-LF lines and carriage returns inside its numeric replies: each CR
// separates values as a blank does, so the run is the one of the same answers with blanks in
// place of those CRs, reply for reply, and the plot file is the same.
TEST(Session, CarriageReturnsInNumericRepliesKeepTheAnswersInStep) {
    const std::vector<std::string> answers = {
        "",                             // the banner's Return
        "\r",                           // no value at the command prompt: passed over
        "70\r",   "12\r",               // the CR after a number is a blank
        "60",     "3\r5",               // azimuth 3
        "61\r5",  "\r",                 // command 61; a CR first takes the default
        "63",     " \r7",               // a blank first takes the default
        "80",     "",                   // the default
        "64",     "100\r200",           // the first arc angle 100
        "200\r",                        // the second 200
        "90",     "1\r2",               // full sphere
        "200",    "",         "cr.ps",  // a plane: the default device settings, the plot file name
        "20",     "",                   // the plot closed
        "9999\r",                       // fast quit
    };
    std::string crlf, blanks;
    for (const std::string& a : answers) {
        crlf += a + "\r\n";
        for (char c : a) blanks += c == '\r' ? ' ' : c;
        blanks += "\n";
    }
    // Each run starts without a settings file, as the plot opening writes one.
    const char* const settings_file = "vekto7_ini.txt";
    std::remove("cr.ps");
    std::remove(settings_file);
    transcript with_blanks = session(blanks);
    const std::string plot_with_blanks = read_file("cr.ps");
    std::remove("cr.ps");
    std::remove(settings_file);
    transcript with_crs = session(crlf);
    std::remove(settings_file);
    EXPECT_EQ(with_crs.status, 0) << with_crs.err;
    EXPECT_EQ(with_crs.out, with_blanks.out);
    EXPECT_EQ(read_file("cr.ps"), plot_with_blanks);
    menuvalues v;
    v.azim = "    3.00", v.gcinc = "   12", v.arc1 = "  100.00", v.arc2 = "  200.00";
    v.sphere = "    1";
    EXPECT_EQ(count_of(with_crs.out, main_menu(v)), 1u) << with_crs.out;  // after 90
    v.file = "cr.ps";
    EXPECT_EQ(count_of(with_crs.out, main_menu(v)), 2u);  // after 200 and 20
    EXPECT_EQ(count_of(with_crs.out, "ERROR"), 0u);
    EXPECT_TRUE(ends_with(with_crs.out, farewell()));
    expect_plot_renders("cr.ps", 1);
}

TEST(Session, SettingsDialogueTexts) {
    transcript t = session("\n11\n2\n64\n\n\n71\n\n\n81\n\n\n9999\n");
    const std::string sizes = dashes() + L("Change plot size type for...Command") +
                              L("Adjustable scale ................ 1") +
                              L("Fsa small stereo ................ 2") +
                              L("Fsa large stereo ................ 3") + dashes();
    EXPECT_NE(t.out.find(sizes), std::string::npos) << t.out;
    EXPECT_NE(t.out.find(L("Setting arc of small circle") + L("initial & final angles from dip") +
                         L("NB: lower sphere in [90,270]")),
              std::string::npos);
    EXPECT_NE(t.out.find("intial angle in degrees"), std::string::npos);
    EXPECT_NE(t.out.find(L("Setting bounding great circle") + L("initial & final dip angles")),
              std::string::npos);
    EXPECT_NE(t.out.find(L("Setting bounding small circle") + L("initial & final 1/2 angles")),
              std::string::npos);
    EXPECT_NE(t.out.find("2nd small circle 1/2 angle (deg)"), std::string::npos);
    menuvalues v;
    v.size = "Fsa small stereo";
    v.show13 = false;
    EXPECT_NE(t.out.find(main_menu(v)), std::string::npos);
}

TEST(Session, EachSettingsCommandAsksItsQuestion) {
    struct asked {
        const char* input;
        const char* line;  // the line that asks
    };
    const asked cases[] = {
        {"18\nx\n", "enter plot file name (character*10)"},
        {"41\n\n", "whether to draw stereo frame ?"},
        {"60\n\n", "Enter azimuth in degrees"},
        {"61\n\n", "Enter dip or plunge in degrees"},
        {"62\n\n", "Enter rake in degrees"},
        {"63\n\n", "Enter cone half angle in degrees"},
        {"64\n\n\n", "Enter intial angle in degrees"},
        {"64\n\n\n", "Enter final angle in degrees"},
        {"70\n\n", "Enter great circle increments (deg & integer)"},
        {"71\n\n\n", "Enter 1st great circle dip (deg)"},
        {"71\n\n\n", "Enter 2nd great circle dip (deg)"},
        {"80\n\n", "Enter small circle increments (deg & integer)"},
        {"81\n\n\n", "Enter 1st small circle 1/2 angle (deg)"},
        {"81\n\n\n", "Enter 2nd small circle 1/2 angle (deg)"},
        {"90\n\n", "Enter Full(1) or half sphere(2) (1/2)?"},
        {"11\n\n", "Enter command"},
    };
    for (const asked& c : cases) {
        transcript t = session(std::string("\n") + c.input + "9999\n");
        EXPECT_EQ(t.status, 0) << c.line;
        EXPECT_NE(t.out.find(L(c.line)), std::string::npos) << c.line;
        EXPECT_EQ(count_of(t.out, expect::main_menu_head()), 2u) << c.line;  // no further reads
    }
}

TEST(Session, SmallCircleCommandsPrintTheirOrientation) {
    const std::string orientation =
        L("Axis azimuth =    90.00") + L("Axis plunge  =    45.00") + L("1/2 angle    =    30.00");
    std::remove("cone.ps");
    transcript t = session("\n400\n" + open_answers("cone.ps") + "500\n20\n\n9999\n");
    EXPECT_EQ(t.status, 0) << t.err;
    // 400 prints after its plot opening, right before the menu.
    EXPECT_NE(t.out.find(orientation + expect::main_menu_head()), std::string::npos) << t.out;
    EXPECT_NE(t.out.find(orientation + L("intial angle =    90.00") + L("final  angle =   270.00") +
                         L("N.B: initial & final angles from dip") +
                         L("     lower sphere in [90,270]") + expect::main_menu_head()),
              std::string::npos)
        << t.out;
    std::vector<int> p = path_points(read_file("cone.ps"));
    ASSERT_EQ(p.size(), 43u + 2u);
    EXPECT_EQ(p[43], 80);
    EXPECT_EQ(p[44], 39);
    expect_plot_renders("cone.ps", 1);
}

TEST(Session, ScalingCommandAdjustsSubplotOneForEverySizeType) {
    // Size type 2, then command 13 (not listed) changes the scale of subplot 1 to 5 cm.
    transcript t = session("\n11\n2\n13\ny\n\n\n5\n\n\n5\n9999\n");
    EXPECT_EQ(t.status, 0);
    EXPECT_NE(t.out.find("@ subroutine mus2cm1"), std::string::npos);
    EXPECT_EQ(plt1blk.ustocm1(1, 1, 1), 5.0f);
    EXPECT_EQ(plt1blk.ustocm1(2, 2, 1), 5.0f);
    EXPECT_EQ(plt1blk.ustocm1(1, 1, 2), 3.0f);
    EXPECT_EQ(plt1blk.isub, 2);
}

TEST(Session, SettingsMenusOfProjectionSymbolsAndGreatCircles) {
    transcript t = session("\n30\n1\n40\n10\n101\n99\n42\n10\n100\n99\n9999\n");
    EXPECT_EQ(t.status, 0);
    EXPECT_NE(t.out.find(expect::kProjectionMenu), std::string::npos);
    EXPECT_NE(t.out.find(expect::kInitWulff), std::string::npos);
    EXPECT_NE(t.out.find(L("standard  type =  101")), std::string::npos);
    EXPECT_NE(t.out.find(L("nb of points to draw ..........10 100")), std::string::npos);
}

struct drawcase {
    const char* name;
    std::string input;        // the command and the answers it asks before drawing
    int paths;                // paths drawn after the frame
    std::vector<int> points;  // points of the first ones of these paths (a pattern repeated)
};

TEST(Session, EachDrawingCommandOnAFreshPlot) {
    const int frame_paths = 1 + 2 + 40;
    const drawcase cases[] = {
        {"100", "100\n", 1, {}},       {"200", "200\n", 1, {40}},
        {"300", "300\n", 1, {}},       {"400", "400\n", 1, {80}},
        {"500", "500\n", 1, {39}},     {"600", "600\n", 37 + 36, {}},
        {"601", "601\n", 73 + 18, {}}, {"602", "602\n", 4, {40, 40, 15, 15}},
        {"603", "603\n", 15 + 36, {}}, {"150", "150\n", 0, {}},
    };
    for (const drawcase& c : cases) {
        const std::string file = std::string("draw_") + c.name + ".ps";
        std::remove(file.c_str());
        std::string answers = open_answers(file);
        // The axis-symbol menu of 100 and 300 follows the plot opening.
        if (c.input == "100\n" || c.input == "300\n") answers += "\n";
        transcript t = session("\n" + c.input + answers + "9999\n\n");
        EXPECT_EQ(t.status, 0) << c.name << "\n" << t.err;
        std::string ps = read_file(file);
        ASSERT_FALSE(ps.empty()) << c.name;
        EXPECT_NE(ps.find(std::string("(tavernolisk_11.5 Command = ") + c.name + ")"),
                  std::string::npos)
            << c.name;
        std::vector<int> paths = path_points(ps);
        ASSERT_GE(paths.size(), size_t(frame_paths)) << c.name;
        EXPECT_EQ(paths[0], 200) << c.name;  // the primitive circle
        const std::vector<int> drawn(paths.begin() + frame_paths, paths.end());
        if (c.input == "100\n" || c.input == "300\n") {
            EXPECT_GE(drawn.size(), 1u) << c.name;  // the symbol's strokes
            continue;
        }
        EXPECT_EQ(drawn.size(), size_t(c.paths)) << c.name;
        for (size_t i = 0; i < c.points.size() && i < drawn.size(); ++i)
            EXPECT_EQ(drawn[i], c.points[i]) << c.name << " path " << i;
        expect_plot_renders(file, 1);
    }
}

// Points of the last stroked path of a plot file, in user units of a subplot of s cm per unit
// centred at (10.5, 12.0) cm on the page (28.35 points per cm).
std::vector<std::pair<double, double>> last_path_user_units(const std::string& ps, double s) {
    std::vector<std::pair<double, double>> path, last;
    std::istringstream in(ps);
    std::string line;
    while (std::getline(in, line)) {
        double x = 0.0, y = 0.0;
        char op[16] = {0};
        if (line == "newpath") {
            path.clear();
        } else if (line == "stroke") {
            last = path;
        } else if (std::sscanf(line.c_str(), "%lf %lf %15s", &x, &y, op) == 3 &&
                   (std::string(op) == "moveto" || std::string(op) == "lineto")) {
            path.push_back({(x / 28.35 - 10.5) / s, (y / 28.35 - 12.0) / s});
        }
    }
    return last;
}

TEST(Session, AxisAndSlipVectorAsRadialTicks) {
    // Symbol 100 chosen in the menu that each command shows; both land at the Schmidt radius
    // sqrt(2) sin(22.5 deg) of a plunge of 45 degrees, the tick running 0.2 further out.
    const double r = std::sqrt(2.0) * std::sin(22.5 * 3.14159265358979323846 / 180.0);
    struct tickcase {
        const char* command;
        double ux, uy;  // unit direction of the tick on the page
    };
    // Axis: azimuth 90, plunge 45, east of the centre. Slip vector: plane striking 90, dipping 45,
    // rake -90: down the dip, azimuth 180, plunge 45, south of the centre.
    for (const tickcase& c : {tickcase{"100", 1.0, 0.0}, tickcase{"300", 0.0, -1.0}}) {
        const std::string file = std::string("tick_") + c.command + ".ps";
        std::remove(file.c_str());
        transcript t = session(std::string("\n") + c.command + "\n" + open_answers(file) +
                               "10\n100\n99\n20\n\n9999\n");
        EXPECT_EQ(t.status, 0) << t.err;
        const auto path = last_path_user_units(read_file(file), 8.0);
        ASSERT_EQ(path.size(), 2u) << c.command;
        EXPECT_NEAR(path[0].first, r * c.ux, 2e-3) << c.command;
        EXPECT_NEAR(path[0].second, r * c.uy, 2e-3) << c.command;
        EXPECT_NEAR(path[1].first, (r + 0.2) * c.ux, 2e-3) << c.command;
        EXPECT_NEAR(path[1].second, (r + 0.2) * c.uy, 2e-3) << c.command;
        expect_plot_renders(file, 1);
    }
}

TEST(Session, StereonetPointCounts) {
    std::remove("net600.ps");
    session("\n600\n" + open_answers("net600.ps") + "90\n1\n600\n9999\n\n");
    std::vector<int> p = path_points(read_file("net600.ps"));
    const int frame = 43;
    // Half sphere: 37 planes of 40 points, 36 arcs of 39; then full sphere: 73 planes, 36 circles.
    ASSERT_EQ(p.size(), size_t(frame + 37 + 36 + 73 + 36));
    for (int i = 0; i < 37; ++i) EXPECT_EQ(p[frame + i], 40);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(p[frame + 37 + i], 39);
    for (int i = 0; i < 73; ++i) EXPECT_EQ(p[frame + 73 + i], 40);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(p[frame + 146 + i], 80);
    expect_plot_renders("net600.ps", 1);

    std::remove("net601.ps");
    session("\n601\n" + open_answers("net601.ps") + "70\n7\n600\n9999\n\n");
    p = path_points(read_file("net601.ps"));
    ASSERT_EQ(p.size(), size_t(frame + 73 + 18 + 26 + 36));
    for (int i = 0; i < 18; ++i) EXPECT_EQ(p[frame + 73 + i], 80);

    // Limited net with fractional dips: dips 10..80 (15 planes), arcs of 15 points.
    std::remove("net603.ps");
    session("\n71\n10.9\n80.2\n603\n" + open_answers("net603.ps") + "9999\n\n");
    p = path_points(read_file("net603.ps"));
    ASSERT_EQ(p.size(), size_t(frame + 15 + 36));
    for (int i = 0; i < 36; ++i) EXPECT_EQ(p[frame + 15 + i], 15);
}

TEST(Session, ZeroAndNegativeStepsDrawNothingOfThatFamily) {
    std::remove("zero.ps");
    transcript t =
        session("\n70\n0\n80\n-5\n600\n" + open_answers("zero.ps") + "601\n603\n9999\n\n");
    EXPECT_EQ(t.status, 0) << t.err;
    std::vector<int> p = path_points(read_file("zero.ps"));
    EXPECT_EQ(p.size(), 43u);
    expect_plot_renders("zero.ps", 1);
}

TEST(Session, LimitedNetStepsDownwardAndStopsRepeatingTurns) {
    // A negative step runs from the first dip down to the second: 80, 75, ..., 10.
    std::remove("down.ps");
    session("\n71\n80\n10\n70\n-5\n603\n" + open_answers("down.ps") + "9999\n\n");
    std::vector<int> p = path_points(read_file("down.ps"));
    ASSERT_EQ(p.size(), size_t(43 + 15 + 36));
    // Dips over a million turns: the circles repeat after one turn, the loop ends after ten.
    std::remove("turns.ps");
    transcript t =
        session("\n71\n-1e9\n1e9\n70\n1\n80\n0\n603\n" + open_answers("turns.ps") + "9999\n\n");
    EXPECT_EQ(t.status, 0) << t.err;
    p = path_points(read_file("turns.ps"));
    EXPECT_EQ(p.size(), size_t(43 + 3600));
    expect_plot_renders("turns.ps", 1);
}

TEST(Session, SecondDrawingOnTheOpenPlotAndCommandTen) {
    std::remove("open.ps");
    transcript t = session("\n200\n" + open_answers("open.ps") + "200\n150\n10\n\n20\n\n9999\n");
    EXPECT_EQ(t.status, 0);
    std::string ps = read_file("open.ps");
    EXPECT_EQ(count_of(ps, "Command = 200)"), 1u);
    EXPECT_EQ(count_of(ps, "Command = 10)"), 1u);
    EXPECT_EQ(count_of(ps, "Command = 150)"), 0u);
    EXPECT_NE(t.out.find(expect::kPlotAlreadyOpen), std::string::npos);
    // Frame, plane, plane, then frame again for command 10.
    std::vector<int> p = path_points(ps);
    ASSERT_EQ(p.size(), size_t(43 + 2 + 43));
    EXPECT_EQ(p[43 + 2], 200);
    expect_plot_renders("open.ps", 1);
}

TEST(Session, NewPageChoices) {
    std::remove("page.ps");
    std::remove("page_next.ps");
    // Choice 0: a new page; choice 2: the same page; choice 1: the plot is closed and a new one
    // opened (device settings, file dialog).
    transcript t = session("\n19\n200\n" + open_answers("page.ps") + "19\n0\n19\n2\n19\n1\n\n" +
                           open_answers("page_next.ps") + "9999\n\n");
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_NE(t.out.find("IT IS SUGGESTED TO CLEAR THE PLOT"), std::string::npos);
    std::string ps = read_file("page.ps");
    EXPECT_EQ(count_of(ps, "Command = 19)"), 2u);
    expect_plot_renders("page.ps", 2);
    std::string next = read_file("page_next.ps");
    EXPECT_EQ(count_of(next, "Command = 19)"), 1u);
    expect_plot_renders("page_next.ps", 1);
}

TEST(Session, QuitConfirmation) {
    transcript t = session("\n999\n\n");
    EXPECT_EQ(t.status, 0);
    EXPECT_NE(t.out.find("999 to confirm quit"), std::string::npos);
    EXPECT_TRUE(ends_with(t.out, farewell()));

    for (const char* answer : {"9999", "5"}) {
        t = session(std::string("\n999\n") + answer + "\n9999\n");
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(count_of(t.out, expect::main_menu_head()), 2u) << answer;
        EXPECT_EQ(count_of(t.out, "@ subroutine intplinit"), 0u) << answer;
        EXPECT_EQ(count_of(t.out, farewell()), 1u);
    }

    // With a plot open: 999 closes it; a drawing number as the answer draws nothing.
    std::remove("quit.ps");
    t = session("\n200\n" + open_answers("quit.ps") + "999\n\n200\n9999\n");
    EXPECT_EQ(t.status, 0) << t.err;
    std::string ps = read_file("quit.ps");
    EXPECT_EQ(path_points(ps).size(), 44u);
    EXPECT_NE(ps.find("%%EOF"), std::string::npos);
    EXPECT_EQ(count_of(t.out, expect::kPsChooseFile), 1u);  // one opening
    expect_plot_renders("quit.ps", 1);
}

TEST(Session, NoPlotCommandsNineteenAndTwenty) {
    transcript t = session("\n19\n20\n\n9999\n");
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(count_of(t.out, expect::main_menu_head()), 3u);
    EXPECT_NE(t.out.find(expect::kPlotAlreadyClosed), std::string::npos);
    EXPECT_EQ(t.out.find("IT IS SUGGESTED TO CLEAR THE PLOT"), std::string::npos);
}

TEST(Session, EndOfInputFinishesTheOpenPlot) {
    std::remove("eof.ps");
    transcript t = session("\n200\n" + open_answers("eof.ps") + "60\n");
    EXPECT_NE(t.status, 0);
    EXPECT_FALSE(t.err.empty());
    std::string ps = read_file("eof.ps");
    EXPECT_NE(ps.find("%%EOF"), std::string::npos);
    expect_plot_renders("eof.ps", 1);
}

TEST(Session, StopAfterSingularScalingFinishesTheOpenPlot) {
    std::remove("stop.ps");
    transcript t = session("\n200\n" + open_answers("stop.ps") + "13\ny\n0\n0\n0\n0\n0\n0\n\n\n");
    EXPECT_NE(t.status, 0);
    EXPECT_NE(t.out.find("STOP"), std::string::npos);
    std::string ps = read_file("stop.ps");
    EXPECT_NE(ps.find("%%EOF"), std::string::npos);
    EXPECT_EQ(path_points(ps).size(), 44u);
    expect_plot_renders("stop.ps", 1);
}

TEST(Session, BadAnswersAreAskedAgain) {
    std::string junk(5000, 'x');
    transcript t = session("\n" + junk + "\n\n\x01\xff\n\n60\nabc\n\n12\n9999\n");
    EXPECT_EQ(t.status, 0) << t.err;
    menuvalues v;
    v.azim = "   12.00";
    EXPECT_NE(t.out.find(main_menu(v)), std::string::npos);
}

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

TEST(Session, QuitAnswersThatAreDrawingNumbersOpenAndDrawNothing) {
    // No plot open, or the plot closed by 999: the answer reaches the drawing stage with no plot.
    for (const char* answer : {"200", "400", "600", "603"}) {
        transcript t = session(std::string("\n999\n") + answer + "\n9999\n");
        EXPECT_EQ(t.status, 0) << answer << t.err;
        EXPECT_EQ(count_of(t.out, expect::kPsChooseFile), 0u) << answer;
        EXPECT_EQ(count_of(t.out, expect::main_menu_head()), 2u) << answer;
    }
    transcript t;
    const std::string ps = plot_session("q100.ps", "200\n", "999\n\n100\n9999\n", &t);
    EXPECT_EQ(count_of(t.out, expect::kPsChooseFile), 1u);
    EXPECT_EQ(paths_user_units(ps, 8.0).size(), kFramePaths + 1);
    expect_plot_renders("q100.ps", 1);
}

TEST(Session, ConfirmedQuitWithAPlotOpenFinishesTheFile) {
    transcript t;
    const std::string ps = plot_session("q999.ps", "200\n", "999\n\n999\n", &t);
    const size_t closed = t.out.find(expect::kPsClosed);
    const size_t asked = t.out.find("999 to confirm quit");
    ASSERT_NE(closed, std::string::npos);
    ASSERT_NE(asked, std::string::npos);
    EXPECT_LT(closed, asked);
    EXPECT_NE(ps.find("%%EOF"), std::string::npos);
    expect_plot_renders("q999.ps", 1);
}

TEST(Session, PlotSizeSelectsTheSubplotScale) {
    struct sizecase {
        const char* type;
        double s;  // cm per user unit
    };
    for (const sizecase& c : {sizecase{"1", 8.0}, sizecase{"2", 3.0}, sizecase{"3", 7.0}}) {
        const std::string file = std::string("size") + c.type + ".ps";
        const auto p = paths_user_units(plot_session(file, std::string("11\n") + c.type + "\n200\n",
                                                     "9999\n\n"),
                                        c.s);
        ASSERT_EQ(p.size(), kFramePaths + 1) << c.type;
        ASSERT_EQ(p[0].size(), 200u);
        for (const point& q : p[0]) EXPECT_NEAR(std::hypot(q.first, q.second), 1.0, 1e-3) << c.type;
        // The plane striking 90 and dipping 45 passes through its dip direction, south.
        const point mid = p.back()[19];
        EXPECT_NEAR(off_plane(mid, 90.0, 45.0), 0.0, 2e-3) << c.type;
        expect_plot_renders(file, 1);
    }
}

TEST(Session, FrameSettingOffLeavesTheAnnotationAlone) {
    const std::string ps = plot_session("noframe.ps", "41\nn\n200\n", "10\n\n9999\n\n");
    EXPECT_EQ(paths_user_units(ps, 8.0).size(), 1u);  // the plane only
    EXPECT_EQ(count_of(ps, "(North)"), 0u);
    EXPECT_EQ(count_of(ps, "Command = 200)"), 1u);
    EXPECT_EQ(count_of(ps, "Command = 10)"), 1u);
    expect_plot_renders("noframe.ps", 1);
}

TEST(Session, AnnotationLinesCentredAtTheTopOfThePage) {
    const std::string ps = plot_session("annot.ps", "150\n", "9999\n\n");
    const std::string centred = "\ndup stringwidth pop -2 div 0 rmoveto\nshow\n";
    EXPECT_NE(ps.find("297.68 793.80 moveto\n7 /Helvetica findfont exch scalefont setfont\n"
                      "(Run on 2012-05-14 at 09:05:07)" +
                      centred +
                      "297.68 783.17 moveto\n"
                      "7 /Helvetica findfont exch scalefont setfont\n"
                      "(System : MacOSX.6.8 Core-i5-2.4GHz)" +
                      centred +
                      "297.68 772.54 moveto\n"
                      "7 /Helvetica findfont exch scalefont setfont\n"
                      "(tavernolisk_11.5 Command = 150)" +
                      centred),
              std::string::npos)
        << ps;
    expect_plot_renders("annot.ps", 1);
}

TEST(Session, DirectWulffProjectionChosenByCommand30) {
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
    expect_plot_renders("wulff.ps", 1);
}

TEST(Session, QuadrangleArcsEndOnTheBoundingPlanes) {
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

TEST(Session, LimitedNetArcsEndOnTheFractionalDips) {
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

TEST(Session, ExtremeStepsAndDipsEndWithoutOverflow) {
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
        {"dips beyond the integers", "71\n-1e10\n1e10\n70\n1000000000\n80\n100\n", "603", "\n\n",
         -1},
        // 3600 great circles, then two arcs of 1000 points, each drawn in two chunks.
        {"huge downward", "71\n2.1e9\n-2.1e9\n70\n-1\n80\n100\n", "603", "\n\n", 3600 + 4},
    };
    for (const extreme& c : cases) {
        const std::string file = std::string("ext_") + c.command + ".ps";
        const auto p = paths_user_units(plot_session(file, c.settings + c.command + "\n",
                                                     c.pauses + "9999\n\n"),
                                        8.0);
        ASSERT_GE(p.size(), kFramePaths) << c.name;
        if (c.drawn >= 0) {
            EXPECT_EQ(p.size() - kFramePaths, size_t(c.drawn)) << c.name;
        }
        expect_plot_renders(file, 1);
    }
}

TEST(Session, PlotFileNameKeepsBlanksAndIsCut) {
    const std::string longname(60, 'n');
    transcript t = session("\n18\n  lead.ps\n18\n" + longname + "\n9999\n");
    EXPECT_EQ(t.status, 0);
    std::string lead = "  lead.ps";
    lead.resize(50, ' ');
    EXPECT_NE(t.out.find(" plot file name ............18 " + lead + "\n"), std::string::npos);
    EXPECT_NE(t.out.find(" plot file name ............18 " + std::string(50, 'n') + "\n"),
              std::string::npos);
}

TEST(Session, CloseAndReopen) {
    std::remove("first.ps");
    std::remove("second.ps");
    transcript t = session("\n200\n" + open_answers("first.ps") + "20\n\n19\n20\n\n300\n" +
                           open_answers("second.ps") + "\n9999\n\n");
    EXPECT_EQ(t.status, 0) << t.err;
    EXPECT_EQ(count_of(t.out, expect::kPlotAlreadyClosed), 1u);
    EXPECT_EQ(count_of(t.out, "IT IS SUGGESTED TO CLEAR THE PLOT"), 0u);
    EXPECT_EQ(count_of(read_file("second.ps"), "Command = 300)"), 1u);
    expect_plot_renders("first.ps", 1);
    expect_plot_renders("second.ps", 1);
}

TEST(Session, NumbersThatNameNoCommand) {
    for (const char* n : {"0", "-7", "99", "604", "12", "1000"}) {
        transcript t = session(std::string("\n") + n + "\n9999\n");
        EXPECT_EQ(t.status, 0) << n;
        EXPECT_EQ(count_of(t.out, expect::main_menu_head()), 2u) << n;
        EXPECT_EQ(count_of(t.out, expect::kPsChooseFile), 0u) << n;
    }
}

TEST(Session, SizeChangeWaitsForTheNextHeader) {
    // Command 11 with the plot open changes only the setting: the next plane is drawn in the
    // subplot selected when the plot was opened; a new page selects the new one.
    const std::string ps = plot_session("resize.ps", "200\n", "11\n2\n200\n19\n2\n200\n9999\n\n");
    const auto big = paths_user_units(ps, 8.0);
    const auto small = paths_user_units(ps, 3.0);
    ASSERT_EQ(big.size(), kFramePaths + 2 + kFramePaths + 1);
    EXPECT_NEAR(big[kFramePaths + 1].front().first, 1.0, 1e-3);        // strike 90 at scale 8
    EXPECT_NEAR(small[2 * kFramePaths + 2].front().first, 1.0, 1e-3);  // at scale 3
    EXPECT_NEAR(std::hypot(small[kFramePaths + 2][0].first, small[kFramePaths + 2][0].second), 1.0,
                1e-3);  // the frame again, at scale 3
    expect_plot_renders("resize.ps", 1);
}

TEST(Session, OpeningComesBeforeTheSymbolMenuAndTheNameIsTheChosenFile) {
    std::remove("sym.ps");
    std::remove("sym_next.ps");
    transcript t = session("\n100\n" + open_answers("sym.ps") + "\n19\n1\n\n" +
                           open_answers("sym_next.ps") + "10\n\n9999\n\n");
    EXPECT_EQ(t.status, 0) << t.err;
    const size_t chosen = t.out.find(expect::kPsChooseFile);
    const size_t menu = t.out.find("\n" + L(expect::kAxisSymbolMenu));
    ASSERT_NE(chosen, std::string::npos);
    ASSERT_NE(menu, std::string::npos);
    EXPECT_LT(chosen, menu);
    // The main menu shows the file chosen at the first opening; a new page's plot keeps it.
    std::string name = "sym.ps";
    name.resize(50, ' ');
    EXPECT_EQ(count_of(t.out, " plot file name ............18 " + name + "\n"), 3u);
    EXPECT_EQ(count_of(read_file("sym_next.ps"), "Command = 10)"), 1u);
    expect_plot_renders("sym.ps", 1);
    expect_plot_renders("sym_next.ps", 1);
}

TEST(Session, QuitConfirmationDialogue) {
    transcript t = session("\n999\n7\n9999\n");
    const std::string dots = " " + std::string(42, '.') + "\n";
    EXPECT_NE(t.out.find(dots +
                         " Enter 999 to confirm quit\n or return for default value\n"
                         " Default =          999\n New value =             7\n" +
                         dots),
              std::string::npos)
        << t.out;
}

}  // namespace
