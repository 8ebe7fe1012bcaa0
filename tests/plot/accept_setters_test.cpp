// Whole transcripts of the attribute setters' menus and of the one-colour menu.
#include <gtest/gtest.h>

#include "accept_util.h"

using namespace plt;
using namespace acc;

namespace {
// A text line of 43 characters, blank-padded.
std::string line43(const std::string& s) { return " " + lj(s, 43) + "\n"; }
}  // namespace

// The answer -4 lies inside the range -11 to 11, so the question accepts it. But 4 is not one of
// the positions in the menu's diagram (1 to 3, 5 to 7, 9 to 11), so the setter itself warns and
// falls back to -1. This second check is needed because a plain range cannot exclude the gaps at 4
// and 8.
TEST(AcceptSetters, TextAlignmentMenu) {
    startup();
    plt2blk.just = 6;
    // The 0 passed in is no valid position either, and the menu suggests -1 in its place.
    int v = 0;
    const std::string out = out_of("-4\n", [&] { stextalign(v, 4); });
    const std::string want =
        frame_head("stextalign ") + line43(rep(43, '-')) +
        line43("          SETTING TEXT ALIGNMENT") + line43(rep(43, '-')) +
        line43(" |just| indicates where the x,y point") +
        line43("      is relative to the textstring") +
        line43(" if just < 0 leading and trailing blanks") + line43("      will be ignored") +
        line43("") + line43("   9              10              11") +
        line43("   |---------------|---------------|") +
        line43("   5<==textstring==6==============>7") +
        line43("   |---------------|---------------|") +
        line43("   1               2               3") + line43("") + line43(rep(43, '-')) +
        " currently stored   :      6\n suggested new value:     -1\n" + frame_tail() +
        int_vin_def("value of just", -1, -11, 11, -4) +
        warning_box("stextalign ", {"just =     -4", "===> RESET just =     -1"});
    EXPECT_EQ(out, want);
    EXPECT_EQ(plt2blk.just, -1);
    // The caller's variable receives the corrected value as well, so it agrees with the record.
    EXPECT_EQ(v, -1);
}

TEST(AcceptSetters, TextAngleAndFillStyleMenus) {
    startup();
    plt2blk.txtangle = 30.0f;
    // Deliberately more than a full turn: the angle is suggested as it stands, with no reduction
    // to 0 to 360.
    float a = 400.0f;
    std::string out = out_of("45\n", [&] { stextangle(a, 0); });
    EXPECT_EQ(out, frame_head("stextangle ") + dashes() + "          TEXT ANGLE (degrees)\n" +
                       dashes() + " currently stored   :   30.000\n" +
                       " suggested new value:  400.000\n" + frame_tail() +
                       real_def("text angle in degrees", " 400.000    ", " 45.0000    "));
    // The typed answer wins over both the stored 30 and the suggested 400.
    EXPECT_EQ(plt2blk.txtangle, 45.0f);

    plt2blk.fillstyle = 0;
    int s = 1;
    // An empty answer takes the default, which is the suggested 1 and not the stored 0.
    out = out_of("\n", [&] { sfillstyle(s, 0); });
    EXPECT_EQ(out, frame_head("sfillstyle ") + dashes() + "      POLYGON FILL STYLES\n" +
                       dashes() + " currently stored   :      0\n" +
                       " suggested new value:      1\n hollow ....................0\n"
                       " filled ....................1\n" +
                       frame_tail() + int_vin_def("your choice", 1, 0, 1, 1));
    EXPECT_EQ(plt2blk.fillstyle, 1);
}

TEST(AcceptSetters, TextSizeMenuAndLessOutput) {
    // A plot is opened here, unlike in the other tests, because the new text height is also
    // expected to reach the device.
    open_plot();
    float h = 0;
    std::string out = out_of("0.02\n", [&] { stextsize(h, 4); });
    EXPECT_EQ(out, frame_head("stextsize  ") + dashes() + rep(17, ' ') + "TEXT SIZE\n" +
                       dashes() + " present value in cm ..........    0.50\n" + frame_tail() +
                       real_vin_def("text height in cm", "      0.0,   1000.0",
                                    "             0.5    ", "0.200000E-01"));
    // 0.02 is accepted since the allowed range starts at 0. The question echoes it in exponent
    // form, as it is below 0.1.
    EXPECT_EQ(plt2blk.txtheight, 0.02f);
    // The log shows a single device call, carrying the height that was just stored.
    EXPECT_EQ(devrec_log(), "intstextsize h=0.020\n");

    // With less output the symbol size menu is its frame head and the bare question.
    iocom.lwito[1] = 0;
    float size = 0;
    out = out_of("0.3\n", [&] { ssymbolsize(size, 2); });
    // The range and the default are left out too, and no closing frame line follows.
    EXPECT_EQ(out, frame_head("ssymbolsize") + " Enter symbol size in cm\n New value =  " +
                       "0.300000    \n");
    EXPECT_EQ(plt2blk.symbsize, 0.3f);
}

TEST(AcceptSetters, OneColourMenuEditsAndStores) {
    startup();
    int index = 3;
    ftext<35> name;
    float r = 0, g = 0, b = 0;
    // The answers in turn: 10 asks for a new index, 0 is refused and 4 taken; 20 asks for a name,
    // Teal; 30 asks for the three components, 10, 20 and 30; 99 stores and leaves. The menu is
    // printed again after each edit, so it appears four times.
    const std::string out =
        out_of("10\n0\n4\n20\nTeal\n30\n10\n20\n30\n99\n",
               [&] { scolorrgb(index, name, r, g, b, 2); });
    // Builds one menu from the parts that change. The current columns follow the colour index,
    // while the new columns hold the pending edit.
    auto menu = [](int idx, const char* cur, const std::string& newname, const char* currgb,
                   const char* newrgb) {
        return frame_head("scolorrgb  ") + " SETTING RGB COLORS:\n" + dashes() +
               " max nb of colors ................ 12\n"
               " current nb of colors ............ 12\n"
               " color index ...................10 " + std::to_string(idx) + "\n" +
               " current color name .............. " + cur + "\n" +
               " new    color  name ............20 " + lj(newname, 35) + "\n" + dashes() + " " +
               rep(8, ' ') + "|   red% | green% |  blue% |\n  current|" + currgb + "\n      new|" +
               newrgb + "\n" + dashes() +
               " modify rgb setting ............30\n CANCEL AND EXIT ...............98\n"
               " UPDATE AND EXIT ...............99\n" + frame_tail();
    };
    const char* green = "    0.0 |   50.0 |    0.0 |";
    const char* blue = "    0.0 |    0.0 |   50.0 |";
    const std::string range = "   0.00, 100.00";
    // Moving from index 3 to 4 changes only the current columns to Blue. The pending name and
    // components stay those of Green, so the component questions offer 0, 50 and 0 as defaults,
    // not Blue's 0, 0 and 50. The empty name and zero components passed in do not show: the first
    // menu already starts from the stored colour.
    const std::string want =
        menu(3, "Green   ", "Green", green, green) + int_def("your choice", 99, 10) + dots() +
        " Enter new color index\n inside  [1,12]\n or return for default value\n Default = " +
        i12(3) + "\n" + error_head("inintegvind") + " new color index = " + i12(0) +
        "\n outside [1,12]\n" + star_line() + int_vin_def("new color index", 0, 1, 12, 4) +
        menu(4, "Blue    ", "Green", blue, green) + int_def("your choice", 99, 20) + dots() +
        " Enter new color name\n or return for default value\n Default = Green\n"
        " New value = " + lj("Teal", 35) + "\n" + dots() +
        menu(4, "Blue    ", "Teal", blue, green) + int_def("your choice", 99, 30) +
        real_vin_def("red component (%)", range, "   0.00", " 10.0000    ") +
        real_vin_def("green component (%)", range, "  50.00", " 20.0000    ") +
        real_vin_def("blue component (%)", range, "   0.00", " 30.0000    ") +
        menu(4, "Blue    ", "Teal", blue, "   10.0 |   20.0 |   30.0 |") +
        int_def("your choice", 99, 99);
    // Comparing the whole text also fixes the order of menus, questions and the error box.
    EXPECT_EQ(out, want);
    // The pending name has room for 35 characters, the table entry for eight.
    EXPECT_EQ(pltcharblk.colornam[4].str(), "Teal    ");
    EXPECT_EQ(plt2blk.red[4], 10.0f);
    EXPECT_EQ(plt2blk.green[4], 20.0f);
    EXPECT_EQ(plt2blk.blue[4], 30.0f);
    // Green was shown first and supplied the pending values, but the update goes to the index
    // chosen last.
    EXPECT_EQ(plt2blk.green[3], 50.0f);  // the first index is untouched
}
