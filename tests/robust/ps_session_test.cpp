// Whole sessions of the PostScript program in memory: a STOP with a plot open, overlays drawn
// onto a plot, plot and settings files that cannot be written, and a long session of many pages
// and plot files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console_run.h"
#include "expect_lines.h"
#include "gs_check.h"
#include "plotcheck.h"
#include "sessions.h"
#include "wholerun.h"

using expect::count_of;
using expect::ends_with;

namespace {

const char kSettings[] = "vekto7_ini.txt";

TEST(PsStop, StopAnswerWithAPlotOpenFinishesThePlotFile) {
    std::remove("stop.ps");
    // A singular scaling matrix: the error box's STOP question, answered with its default.
    std::string out, err;
    int status =
        whole_run("\n200\n" + open_answers("stop.ps") + "19\n0\n13\ny\n0\n0\n0\n0\n0\n0\n\n\n",
                  &out, &err);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find(expect::kCannotInvert), std::string::npos) << out;
    expect_plot_renders("stop.ps", 2);
}

TEST(PsStop, ResumingAfterTheSingularScalingKeepsThePlotValid) {
    std::remove("resume.ps");
    std::string out, err;
    int status = whole_run("\n200\n" + open_answers("resume.ps") +
                               "13\ny\n0\n0\n0\n0\n0\n0\nn\n\n\n200\n600\n19\n0\n9999\n\n",
                           &out, &err);
    EXPECT_EQ(status, 0) << err;
    expect_plot_renders("resume.ps", 2);
}

// No temporary file of a plot file named name is left in the current folder.
void expect_no_temporary(const std::string& name) {
    EXPECT_EQ(temporaries_of(".", name), std::vector<std::string>());
}

// A finished one-page plot file of the default settings, drawn by a whole run.
std::string earlier_plot(const std::string& file) {
    std::remove(kSettings);
    std::string out, err;
    EXPECT_EQ(whole_run("\n200\n" + open_answers(file) + "20\n\n9999\n", &out, &err), 0) << err;
    expect_plot_renders(file, 1);
    return read_file(file);
}

// A scale of 1e38 makes every coordinate of a net infinite or not a number: each drawing
// command shows one clamp box for x and one for y (each waiting for Return), and the plot holds
// only finite numbers.
TEST(PsExtremeScale, HugeScaleGivesOneClampBoxPerAxisAndAValidPlot) {
    std::remove("huge.ps");
    std::string out, err;
    const std::string scale = "13\ny\n\n\n1e38\n\n\n1e38\n";
    int status =
        whole_run("\n200\n" + open_answers("huge.ps") + scale + "600\n\n\n601\n\n\n9999\n\n", &out,
                  &err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(count_of(out, " x in meters ="), 2u) << out;
    EXPECT_EQ(count_of(out, " y in meters ="), 2u);
    EXPECT_EQ(count_of(out, expect::kNoRealSize), 0u);
    const std::string ps = read_file("huge.ps");
    EXPECT_EQ(ps.find("NaN"), std::string::npos);
    EXPECT_EQ(ps.find("INF"), std::string::npos);
    EXPECT_NE(ps.find("-99000000."), std::string::npos);
    EXPECT_TRUE(ends_with(ps, "%%EOF\n"));
    EXPECT_EQ(count_of(ps, "%%Page:"), 1u);
    // Rendered, not measured: the bounding-box device needs seconds for each line that long.
    EXPECT_TRUE(gs_png("huge.ps", "huge.png"));
    std::remove("huge.png");
}

TEST(PsWriteFault, FullDiskIsReportedWithTheFileNameAndNoSuccess) {
    const std::string before = earlier_plot("full.ps");
    std::string out, err;
    int status;
    {
        file_size_limit limit(20000);
        status =
            whole_run("\n200\n" + open_answers("full.ps") + "600\n601\n20\n\n\n9999\n", &out, &err);
    }
    EXPECT_EQ(status, 1);  // the quit of a run whose plot is lost
    EXPECT_EQ(err, expect::notice(expect::plot_lost("full.ps")));
    EXPECT_NE(out.find(" Could not write the PostScript plot file\n full.ps\n" +
                       expect::L(expect::kPlotNotSaved)),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(expect::kPsNotSaved), std::string::npos);
    EXPECT_EQ(out.find(expect::kPsClosed), std::string::npos);
    EXPECT_EQ(read_file("full.ps"), before);  // the earlier plot of that name is kept
    expect_no_temporary("full.ps");
}

TEST(PsWriteFault, FullDiskAtEndOfInputIsReportedOnStandardError) {
    const std::string before = earlier_plot("fulleof.ps");
    std::string out, err;
    int status;
    {
        file_size_limit limit(20000);
        status = whole_run("\n200\n" + open_answers("fulleof.ps") + "600\n601\n", &out, &err);
    }
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find(expect::kEndOfInput), std::string::npos) << err;
    EXPECT_NE(err.find(expect::notice(expect::plot_lost("fulleof.ps"))),
              std::string::npos)
        << err;
    EXPECT_EQ(read_file("fulleof.ps"), before);
    expect_no_temporary("fulleof.ps");
}

// Settings answers (not the defaults; the overlay setting, copies and layout as they are, the
// flavour) and the plot file.
std::string settings_open(bool overlay, int flavour, const std::string& file) {
    return std::string("n\n") + (overlay ? "y" : "n") + "\n\n\n" + std::to_string(flavour) + "\n" +
           file + "\n";
}

// A whole run that opens a plot with the answers, draws one command and closes the plot.
void plot_run(const std::string& command, const std::string& answers) {
    std::string out, err;
    EXPECT_EQ(whole_run("\n" + command + "\n" + answers + "20\n\n9999\n", &out, &err), 0) << err;
}

// The last lines of a one-page plot of flavour 1 or 2, which the body of the plot is without.
const std::string kPlainEnd = "showpage\n%%End Page\n%%Trailer\n%%Pages:   1\n%%EOF\n";

// The fragment of an overlay: no header, no page comment, and the flavour's document end.
void expect_fragment(const std::string& file) {
    const std::string text = read_file(file);
    EXPECT_EQ(text.compare(0, 14, "% Ready to go\n"), 0) << file;
    EXPECT_TRUE(ends_with(text, kPlainEnd)) << file;
    EXPECT_EQ(count_of(text, "% Ready to go"), 1u) << file;
    EXPECT_EQ(count_of(text, "%!"), 0u) << file;
    EXPECT_EQ(count_of(text, "%%Page:"), 0u) << file;
    EXPECT_EQ(count_of(text, "%%Pages:"), 1u) << file;
    EXPECT_EQ(count_of(text, "%%EOF"), 1u) << file;
    EXPECT_EQ(plot_fault(plot_as_shown(text)), "") << file;
}

// Counts of the pixels of page 1 dark in a, in b and in the picture c that should hold both:
// where only a is dark, where only b is, and where c differs from the two drawn together.
struct overlap {
    long only_a = 0, only_b = 0, differ = 0;
};
overlap dark_pixels(const gs_raster& a, const gs_raster& b, const gs_raster& c) {
    overlap o;
    for (size_t i = 0; i < c.grey.size(); ++i) {
        const bool da = a.grey[i] < 128, db = b.grey[i] < 128, dc = c.grey[i] < 128;
        o.only_a += da && !db;
        o.only_b += db && !da;
        o.differ += dc != (da || db);
    }
    return o;
}

// An overlay is the fragment alone, written over the chosen file with nothing of it kept; the
// body of a plot of its flavour followed by the fragment (the shell line below) is one page that
// shows both drawings: a plane, and a small circle drawn in a later run as an overlay.
TEST(PsOverlay, AnOverlayDrawnOntoThePlotShowsBothOnOnePage) {
    for (int flavour : {1, 2}) {
        SCOPED_TRACE("flavour " + std::to_string(flavour));
        std::remove(kSettings);
        plot_run("200", settings_open(false, flavour, "plot.ps"));
        const std::string plot = read_file("plot.ps");
        ASSERT_TRUE(ends_with(plot, kPlainEnd));
        // The check's base of the flavour is how every such plot begins.
        EXPECT_EQ(plot.compare(0, overlay_base(flavour).size(), overlay_base(flavour)), 0);
        plot_run("400", settings_open(false, flavour, "circle.ps"));  // the circle alone

        write_file("overlay.ps", plot);  // an earlier file of the name: replaced, not kept
        plot_run("400", settings_open(true, flavour, "overlay.ps"));
        expect_fragment("overlay.ps");
        expect_no_temporary("overlay.ps");

        ASSERT_EQ(std::system("head -n -5 plot.ps | cat - overlay.ps > both.ps"), 0);
        expect_plot_renders("both.ps", 1);
        const gs_raster plane = gs_grey("plot.ps"), circle = gs_grey("circle.ps"),
                        both = gs_grey("both.ps");
        ASSERT_FALSE(both.grey.empty());
        ASSERT_EQ(plane.grey.size(), both.grey.size());
        ASSERT_EQ(circle.grey.size(), both.grey.size());
        const overlap o = dark_pixels(plane, circle, both);
        EXPECT_GT(o.only_a, 100);  // the plane shows where the circle does not, and the reverse
        EXPECT_GT(o.only_b, 100);
        EXPECT_EQ(o.differ, 0);
    }
    std::remove(kSettings);
}

// The overlay setting is written to the settings file and stays for later runs that take the
// defaults, until the dialogue turns it off.
TEST(PsOverlay, TheSettingStaysForLaterRunsUntilTurnedOff) {
    std::remove(kSettings);
    plot_run("200", settings_open(true, 2, "first.ps"));
    EXPECT_EQ(read_file(kSettings), "  T   1 P    2\n" + std::string(14, ' ') + "\n");
    plot_run("200", open_answers("later.ps"));
    expect_fragment("later.ps");
    plot_run("200", settings_open(false, 2, "off.ps"));
    EXPECT_EQ(read_file(kSettings), "  F   1 P    2\n" + std::string(14, ' ') + "\n");
    expect_plot_renders("off.ps", 1);
    plot_run("200", open_answers("after.ps"));
    expect_plot_renders("after.ps", 1);
    std::remove(kSettings);
}

// An overlay that cannot be written (a full disk) leaves the earlier file of its name as it was.
TEST(PsOverlay, AFailedOverlayLeavesTheEarlierFileAsItWas) {
    const std::string before = earlier_plot("base.ps");
    std::string out, err;
    {
        file_size_limit limit(2000);
        whole_run("\n600\n" + settings_open(true, 2, "base.ps") + "20\n\n9999\n", &out, &err);
    }
    EXPECT_NE(out.find(expect::kPsNotSaved), std::string::npos) << out;
    EXPECT_EQ(read_file("base.ps"), before);
    expect_no_temporary("base.ps");
    std::remove(kSettings);
}

TEST(PsWriteFault, DeviceAsPlotFileIsRefusedAndAskedAgain) {
    std::remove("after.ps");
    std::string out, err;
    int status = whole_run("\n200\n\n/dev/full\n\nafter.ps\n9999\n\n", &out, &err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_NE(out.find(expect::open_retry("/dev/full", "Not a regular file")), std::string::npos)
        << out;
    expect_plot_renders("after.ps", 1);
}

TEST(PsWriteFault, UnwritableSettingsFileIsReportedAndTheOldOneKeptWhole) {
    const std::string old = "  F   1 LA4  1\n              \n";
    write_file(kSettings, old);
    std::remove("set.ps");
    std::string out, err;
    {
        file_size_limit limit(0);
        // New settings: overlay, copies, layout and flavour asked and answered with defaults.
        whole_run("\n200\nn\n\n\n\n\nset.ps\n9999\n\n", &out, &err);
    }
    EXPECT_EQ(read_file(kSettings), old);
    EXPECT_NE(out.find(expect::error_word()), std::string::npos) << out;
    EXPECT_NE(out.find("Could not write the settings file vekto7_ini.txt"), std::string::npos)
        << out;
    EXPECT_EQ(out.find(expect::kPsSettingsWritten), std::string::npos);
    std::remove(kSettings);
}

// The console output of a whole run on input, run by an ordinary user in the folder dir.
std::string ordinary_user_run(const std::string& dir, const std::string& input) {
    return as_ordinary_user([&] {
        if (chdir(dir.c_str()) != 0) return std::string("child: no folder ") + dir;
        std::string out;
        whole_run(input, &out);
        return out;
    });
}

// A folder of the ordinary user (see as_ordinary_user) named dir, made afresh.
void ordinary_user_folder(const std::string& dir) {
    ASSERT_EQ(system(("rm -rf " + dir + " && mkdir " + dir).c_str()), 0);
    ASSERT_EQ(chown(dir.c_str(), ordinary_uid(), ordinary_uid()), 0);
}

// Run by an ordinary user, whom permissions bind.
TEST(PsWriteFault, ReadOnlyFolder) {
    ordinary_user_folder("rof");
    ASSERT_EQ(system("mkdir rof/ro && chmod 0555 rof/ro"), 0);
    const std::string out =
        ordinary_user_run("rof", "\n200\nn\n\n\n\n\nro/ro.ps\n\nrw.ps\n9999\n\n");
    EXPECT_NE(out.find(" COULD NOT OPEN FILE ro/ro.ps\n Permission denied\n"), std::string::npos)
        << out;
    chmod("rof/ro", 0755);
    EXPECT_EQ(folder_names("rof/ro"), std::vector<std::string>());
    expect_plot_renders("rof/rw.ps", 1);
}

// In a sticky folder another user's file (here the super-user's) cannot be replaced by an
// ordinary user: the name is refused at the opening with the system's reason and asked again,
// before anything is drawn, and the file stays as it was.
TEST(PsWriteFault, AnotherUsersFileInAStickyFolderIsRefusedAndAskedAgain) {
    if (geteuid() != 0) GTEST_SKIP() << "a second user's files need the super-user to make them";
    ordinary_user_folder("stf");
    ASSERT_EQ(system("mkdir stf/sticky && chmod 1777 stf/sticky"), 0);
    write_file("stf/sticky/net.ps", "earlier\n");
    ASSERT_EQ(chmod("stf/sticky/net.ps", 0666), 0);
    const std::string out = ordinary_user_run("stf", "\n200\n" + open_answers("sticky/net.ps") +
                                                         "\nmine.ps\n20\n\n9999\n");
    const std::string box = expect::open_retry("sticky/net.ps", "Operation not permitted") +
                            expect::slash_line() + expect::frame_head("opef2      ") +
                            " OPENING postcript plot FILE\n";
    EXPECT_EQ(count_of(out, box), 1u) << out;
    EXPECT_EQ(read_file("stf/sticky/net.ps"), "earlier\n");
    EXPECT_EQ(folder_names("stf/sticky"), std::vector<std::string>{"net.ps"});
    expect_plot_renders("stf/mine.ps", 1);
}

// A plot name up to the longest the folder takes is written, over an earlier file of that name,
// and nothing is left beside it.
TEST(PsLongName, PlotNamesUpToTheLongestTheFolderTakesAreWritten) {
    const long longest = pathconf(".", _PC_NAME_MAX);
    ASSERT_GT(longest, 8);
    for (long n : {longest - 7, longest}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(system("rm -rf lnd && mkdir lnd"), 0);
        const std::string name = std::string(size_t(n) - 3, 'p') + ".ps";
        write_file("lnd/" + name, "earlier\n");
        std::string out, err;
        EXPECT_EQ(whole_run("\n200\n" + open_answers("lnd/" + name) + "20\n\n9999\n", &out, &err),
                  0)
            << err;
        EXPECT_EQ(out.find("COULD NOT OPEN"), std::string::npos) << out;
        expect_plot_renders("lnd/" + name, 1);
        EXPECT_EQ(folder_names("lnd"), std::vector<std::string>{name});
    }
    std::remove(kSettings);
}

TEST(PsCrLf, AnswersWithCrLfEndingsNameThePlotFileWithoutTheCr) {
    std::remove("crlf.ps");
    std::remove("crlf.ps\r");
    std::string in = "\n200\n" + open_answers("crlf.ps") + "60\n30\n200\n20\n\n9999\n", crlf;
    for (char c : in) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string out, err;
    EXPECT_EQ(whole_run(crlf, &out, &err), 0) << err;
    EXPECT_EQ(read_file("crlf.ps\r"), "");
    expect_plot_renders("crlf.ps", 1);
    EXPECT_NE(out.find(" azimuth ..................60    30.00"), std::string::npos) << out;
    std::remove(kSettings);
}

TEST(PsLongSession, ThousandsOfCommandsPagesAndPlotFilesStayValid) {
    // Every 150th command closes the plot; the next drawing opens a new file. Every 7th pages.
    std::string in = "\n";
    int files = 0;
    bool open = false;
    std::vector<int> pages;
    for (int i = 0; i < 3000; ++i) {
        const int cmd = i % 3 == 0 ? 200 : (i % 3 == 1 ? 400 : 100);
        in += std::to_string(cmd) + "\n";
        if (!open) {
            in += open_answers("long_" + std::to_string(files++) + ".ps");
            pages.push_back(1);
            open = true;
        }
        if (cmd == 100) in += "\n";
        if (i % 7 == 6) {
            in += "19\n0\n";
            ++pages.back();
        }
        if (i % 150 == 149) {
            in += "20\n\n";
            open = false;
        }
    }
    in += "9999\n";
    for (int f = 0; f < files; ++f) std::remove(("long_" + std::to_string(f) + ".ps").c_str());
    std::string out, err;
    EXPECT_EQ(whole_run(in, &out, &err), 0) << err;
    EXPECT_EQ(count_of(out, expect::main_menu_head()), 3000u + 3000 / 7 + 3000 / 150 + 1);
    for (int f = 0; f < files; ++f)
        expect_plot_renders("long_" + std::to_string(f) + ".ps", pages[f]);
}

}  // namespace
