// Page set-ups: window rectangles on a screen, scales, and the settings file's reading and writing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console_run.h"
#include "qzsetup.h"
#include "qztest.h"
#include "units.h"

namespace {

constexpr float kPix = 35.43307f;

struct rect_case {
    qz_rect screen;
    int setup;
    qz_rect win;
    float scale;
};

TEST(QzSetup, WindowRectanglesAndScales) {
    const qz_rect mac{0, 0, 900, 1440};
    const rect_case cases[] = {
        {mac, 0, {44, 0, 856, 1440}, 812.0f / 29.7f},
        {mac, 1, {44, 866, 856, 1440}, 812.0f / 29.7f},
        {mac, 2, {44, 292, 856, 1440}, 1148.0f / 29.7f},
        {mac, 3, {44, 696, 856, 1440}, kPix},
        {mac, 4, {112, 388, 856, 1440}, kPix},
        {mac, 7, {44, 0, 856, 1440}, 1.0f},
        {mac, -1, {44, 0, 856, 1440}, 1.0f},
        // Landscape on an area at least 0.70707 times as high as wide: the whole area.
        {{0, 0, 1108, 1440}, 2, {44, 0, 1064, 1440}, 1440.0f / 29.7f},
        // Portrait on an area narrower than 0.70707 times its height: the left edge stays.
        {{0, 0, 1288, 800}, 1, {44, 0, 1244, 800}, 1200.0f / 29.7f},
        // 100 % on a large screen: both cuts, a whole A4 page.
        {{0, 0, 1600, 2560}, 3, {504, 1816, 1556, 2560}, kPix},
        // A screen not at the origin keeps its own corner.
        {{100, 50, 1000, 1490}, 1, {144, 916, 956, 1490}, 812.0f / 29.7f},
    };
    for (const rect_case& c : cases) {
        qz_rect r = qzwinrect(c.screen, c.setup, kPix);
        SCOPED_TRACE(testing::Message() << "set-up " << c.setup << " screen " << c.screen.bottom
                                        << "x" << c.screen.right);
        EXPECT_EQ(r.top, c.win.top);
        EXPECT_EQ(r.left, c.win.left);
        EXPECT_EQ(r.bottom, c.win.bottom);
        EXPECT_EQ(r.right, c.win.right);
        EXPECT_EQ(qzscale(r, c.setup, kPix), c.scale);
    }
    EXPECT_NEAR(qzscale(qzwinrect(mac, 0, kPix), 0, kPix), 27.34f, 0.005f);
    EXPECT_NEAR(qzscale(qzwinrect(mac, 2, kPix), 2, kPix), 38.65f, 0.005f);
}

TEST(QzSetup, TextsOfTheSetUps) {
    EXPECT_EQ(qzsetuplabel(0).str(), "Fit Portrait A4 + Full screen");
    EXPECT_EQ(qzsetuplabel(4).str(), "100% Landscape A4");
    EXPECT_EQ(qzsetuplabel(5).str(), "ERROR: Unexpected set up");
    EXPECT_EQ(qzsetupwinname(1).str(), "QZ Fit A4P");
    EXPECT_EQ(qzsetupwinname(9).str(), "ERROR: Unexpected set up");
    EXPECT_EQ(qzsetupmenuline(1).str(), "Fit  Portrait  A4 ................1");
}

struct read_case {
    const char* content;  // nullptr: no file
    bool read;
    int setup, alias;
};

TEST(QzSettingsFile, FirstRecordDigits) {
    scratch_dir here;
    const read_case cases[] = {
        {nullptr, false, -5, -5},
        {"", false, -5, -5},
        {" 1 1\n \n", true, 1, 1},
        {" 3 0\n", true, 3, 0},
        {"    \n", true, 0, 0},  // blanks read as 0
        {"\n", true, 0, 0},      // a short record is blank-filled
        {" 2", true, 2, 0},
        {"x9x7 and more\n", true, 9, 7},  // columns 1 and 3 and the rest are skipped
        {" a 1\n", false, -5, -5},
        {" 1 b\n", false, -5, -5},
        {" -1 1\n", false, -5, -5},
    };
    for (const read_case& c : cases) {
        std::remove(kQzSettingsFile);
        if (c.content) write_file(kQzSettingsFile, c.content);
        int s = -5, a = -5;
        SCOPED_TRACE(c.content ? c.content : "(no file)");
        EXPECT_EQ(qzreadsettings(s, a), c.read);
        EXPECT_EQ(s, c.setup);
        EXPECT_EQ(a, c.alias);
    }
    std::remove(kQzSettingsFile);
}

// Number of directory entries whose name begins with the settings file's name.
int settings_entries() {
    std::FILE* ls = popen("ls -a | grep -c '^wendo1_ini_u'", "r");
    int n = -1;
    if (ls) {
        if (std::fscanf(ls, "%d", &n) != 1) n = -1;
        pclose(ls);
    }
    return n;
}

TEST(QzSettingsFile, WrittenThroughARename) {
    scratch_dir here;
    write_file(kQzSettingsFile, " 0 0\n old \n");
    ASSERT_TRUE(qzwritesettings(3, 0));
    EXPECT_EQ(read_file(kQzSettingsFile), " 3 0\n \n");
    int s = 0, a = 1;
    EXPECT_TRUE(qzreadsettings(s, a));
    EXPECT_EQ(s, 3);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(settings_entries(), 1);  // no temporary file is left behind
    std::remove(kQzSettingsFile);
}

TEST(QzSettingsFile, ConfinedUnitsKeepTheFileInTheirFolder) {
    scratch_dir here;
    write_file(kQzSettingsFile, " 4 1\n \n");
    ASSERT_EQ(mkdir("box", 0755), 0);
    units_confine("box");
    const bool written = qzwritesettings(2, 0);
    int s = 0, a = 0;
    const bool read = qzreadsettings(s, a);
    units_confine("");
    EXPECT_TRUE(written);
    EXPECT_TRUE(read);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(read_file(std::string("box/") + kQzSettingsFile), " 2 0\n \n");
    EXPECT_EQ(read_file(kQzSettingsFile), " 4 1\n \n");  // the file outside is not touched
    EXPECT_EQ(settings_entries(), 1);
}

TEST(QzSettingsFile, FailedReplacementIsReportedAndLeavesNoTemporary) {
    scratch_dir here;
    ASSERT_EQ(mkdir(kQzSettingsFile, 0755), 0);  // a directory cannot be replaced by the file
    EXPECT_FALSE(qzwritesettings(2, 0));
    EXPECT_EQ(settings_entries(), 1);
    rmdir(kQzSettingsFile);
}

// A settings file name that is a symbolic link which loops, leads through a file that is not a
// folder or to a name too long is neither read nor replaced, and stays as it was.
TEST(QzSettingsFile, LinkThatCannotBeFollowedIsNeitherReadNorReplaced) {
    scratch_dir here;
    write_file("afile", " 3 0\n");
    for (const std::string& target :
         {std::string(kQzSettingsFile), std::string("afile/x"), std::string(300, 'n')}) {
        SCOPED_TRACE(target);
        std::remove(kQzSettingsFile);
        ASSERT_EQ(symlink(target.c_str(), kQzSettingsFile), 0);
        int s = -5, a = -5;
        EXPECT_FALSE(qzreadsettings(s, a));
        EXPECT_EQ(s, -5);
        EXPECT_FALSE(qzwritesettings(2, 0));
        char held[512] = {};
        EXPECT_EQ(readlink(kQzSettingsFile, held, sizeof held - 1), ssize_t(target.size()));
        EXPECT_EQ(held, target);
        EXPECT_EQ(settings_entries(), 1);
    }
    std::remove(kQzSettingsFile);
    EXPECT_EQ(read_file("afile"), " 3 0\n");
}

}  // namespace
