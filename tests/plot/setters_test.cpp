// Attribute setters: the mode protocol, range resets and their boxes, the menus, and the two
// setters that reach the device.
#include <gtest/gtest.h>

#include "plot_util.h"

using namespace plt;

TEST(Setters, ColourIndexResets) {
    startup();
    struct colour_case {
        int given, stored;
        bool warned;
    };
    const colour_case cases[] = {{13, 1, true}, {14, 1, true}, {25, 12, true},
                                 {0, 0, false}, {-3, 1, true}, {12, 12, false}};
    for (const colour_case& c : cases) {
        int v = c.given;
        const std::string out = out_of("", [&] { sfillcolor(v, 1); });
        EXPECT_EQ(plt2blk.fillcolor, c.stored) << c.given;
        EXPECT_EQ(v, c.stored);
        EXPECT_EQ(!out.empty(), c.warned) << c.given;
    }
    int v = -3;
    EXPECT_EQ(out_of("", [&] { slinecolor(v, 1); }),
              warning_box("slinecolor ",
                          {"trying to set color nb =     -3", "when min color nb      = 0",
                           "===> RESET color nb    =      1"}));
    // Mode 6: the check still runs, nothing is stored, NO ACTION.
    plt2blk.txtcolor = 4;
    v = 20;
    EXPECT_EQ(out_of("", [&] { stextcolor(v, 6); }),
              warning_box("stextcolor ",
                          {"trying to set color nb =     20", "when max color nb      =     12",
                           "===> RESET color nb    =      7"}) +
                  warning_box("stextcolor ", {"inter =      6", expect::kNoAction}));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(plt2blk.txtcolor, 4);
    // Shrinking to 4 colours checks the stored fill colour 8 (8 mod 5 = 3).
    plt2blk.fillcolor = 8;
    plt2blk.linecolor = 1;
    int n = 4;
    const std::string out = out_of("", [&] { scolornb(n, 1); });
    EXPECT_EQ(plt2blk.fillcolor, 3);
    EXPECT_NE(out.find(" trying to set color nb =      8\n when max color nb      =      4\n"),
              std::string::npos);
    EXPECT_EQ(out.find("slinecolor"), std::string::npos);
}

TEST(Setters, ColourMenuAndAnnouncement) {
    startup();
    int v = 0;
    // Mode 5 ignores the argument: 0 is passed in, yet the default fill colour 8 is stored and
    // announced.
    EXPECT_EQ(out_of("", [&] { sfillcolor(v, 5); }),
              frame_head("sfillcolor ") + " INITIALISING FILL COLOR TO: Grey20  \n");
    EXPECT_EQ(plt2blk.fillcolor, 8);
    int n = 2;
    out_of("", [&] { scolornb(n, 1); });
    const std::string out = out_of("2\n", [&] { stextcolor(v, 4); });
    // The question begins with a line of 42 dots. Cutting the output there leaves just the menu
    // for an exact comparison.
    EXPECT_EQ(out.substr(0, out.find(" " + rep(42, '.'))),
              frame_head("stextcolor ") + dashes() + " TEXT COLOR" + rep(33, ' ') + "\n" +
                  dashes() +
                  " current value:      0\n new     value:      1\n"
                  " White-bk.................  0\n Black   .................  1\n"
                  " Red     .................  2\n" +
                  frame_tail());
    EXPECT_NE(out.find(" inside  [0,2]\n"), std::string::npos);
    EXPECT_EQ(plt2blk.txtcolor, 2);
}

// Fill style has two valid values and a range check; symbol size has no check and takes what it is
// given.
TEST(Setters, FillStyleAndSymbolSize) {
    startup();
    struct style_case {
        int given, stored;
    };
    // Above the maximum 1 the remainder modulo 2 is stored, so 2 gives 0 and 3 gives 1; -1 gives
    // the default 1.
    for (const style_case& c :
         {style_case{2, 0}, style_case{3, 1}, style_case{-1, 1}, style_case{0, 0}}) {
        int v = c.given;
        out_of("", [&] { sfillstyle(v, 1); });
        EXPECT_EQ(plt2blk.fillstyle, c.stored) << c.given;
    }
    int v = 2;
    EXPECT_EQ(out_of("", [&] { sfillstyle(v, 1); }),
              warning_box("sfillstyle ",
                          {"trying to set style nb =      2", "max style nb =      1",
                           "===> RESET style nb =      0"}));
    // Written straight into the record, past the setter's check. Mode 3 then hands out the stored
    // 7 as it stands, with no reset and no message.
    plt2blk.fillstyle = 7;
    EXPECT_EQ(out_of("", [&] { sfillstyle(v, 3); }), "");
    EXPECT_EQ(v, 7);

    float size = -1.0f;
    // A negative size is stored without a box, so code that reads the record cannot count on a
    // positive value.
    EXPECT_EQ(out_of("", [&] { ssymbolsize(size, 1); }), "");
    EXPECT_EQ(plt2blk.symbsize, -1.0f);
    EXPECT_EQ(out_of("", [&] { ssymbolsize(size, 5); }),
              frame_head("ssymbolsize") + " INITIALISING SYMBOL SIZE (cm) =    0.400\n");
    const std::string out = out_of("0.3\n", [&] { ssymbolsize(size, 2); });
    // Mode 5 has just stored 0.4, so both lines of the menu show that value until 0.3 is typed.
    EXPECT_EQ(out.substr(0, out.find(" " + rep(42, '.'))),
              frame_head("ssymbolsize") + dashes() + " SYMBOL SIZE (cm):\n" + dashes() +
                  " currently stored size =    0.400\n ready to  store  size =    0.400\n" +
                  frame_tail());
    EXPECT_EQ(plt2blk.symbsize, 0.3f);
}

TEST(Setters, SymbolTypeModes) {
    startup();
    const std::string table =
        " circle   .................. 0\n circle   .................. 1\n"
        " circle   .................. 2\n triangle .................. 3\n"
        " square   .................. 4\n pentagon .................. 5\n"
        " hexagon  .................. 6\n heptagon .................. 7\n"
        " octogon  .................. 8\n enneagon .................. 9\n"
        "    .     ................. 10\n    -     ................. 11\n"
        "    |     ................. 12\n    +     ................. 13\n"
        "    x     ................. 14\n    *     ................. 15\n"
        "    *     ................. 16\n    *     ................. 17\n"
        " circle . ................. 20\n circle - ................. 21\n"
        " circle | ................. 22\n circle + ................. 23\n"
        " square   ..................40\n circle   ....... other values\n";
    plt2blk.symbtype = 7;
    int v = 3;
    EXPECT_EQ(out_of("", [&] { ssymboltype(v, 102); }), table);
    EXPECT_EQ(plt2blk.symbtype, 7);

    std::string out = out_of("-5\n", [&] { ssymboltype(v, 200); });
    EXPECT_EQ(out.substr(0, out.find(" " + rep(42, '.'))),
              frame_head("ssymboltype") + dashes() + " SYMBOL TYPE:\n" +
                  "  Negative number => filled symbol\n  N.B. Symbols also depend on\n" +
                  "       polygon & line attributes\n" + dashes() + " ready to set type =    3\n" +
                  dashes() + " Symbol type ... symbol number\n" + table + frame_tail());
    EXPECT_EQ(out.find("WARNING"), std::string::npos);
    EXPECT_EQ(v, -5);
    EXPECT_EQ(plt2blk.symbtype, 7);

    out = out_of("9\n", [&] { ssymboltype(v, 6); });
    EXPECT_NE(out.find(" currently stored type =    7\n ready to  store  type =   -5\n"),
              std::string::npos);
    EXPECT_NE(out.find(warning_box("ssymboltype", {"inter =    6", expect::kNoAction})),
              std::string::npos);
    EXPECT_EQ(plt2blk.symbtype, 7);

    // Without more output, 102 asks and then refuses the mode.
    iocom.lwito1(2) = 0;
    out = out_of("4\n", [&] { ssymboltype(v, 102); });
    EXPECT_EQ(out.find(" @"), std::string::npos);
    EXPECT_NE(out.find(" Enter symbol number\n"), std::string::npos);
    EXPECT_NE(out.find("inter =  102"), std::string::npos);
    EXPECT_EQ(plt2blk.symbtype, 7);
}

TEST(Setters, TextAlignment) {
    startup();
    struct just_case {
        int given, stored;
        std::vector<std::string> box;
    };
    const just_case cases[] = {{4, 1, {"just =      4", "===> RESET just =      1"}},
                               {8, 1, {"just =      8", "===> RESET just =      1"}},
                               {-8, -1, {"just =     -8", "===> RESET just =     -1"}},
                               {0, -1, {"just =      0", "===> RESET just =     -1"}},
                               {12,
                                -1,
                                {"trying to set justif =     12", "justif must be in [-11,11]",
                                 "===> RESET justif =     -1"}},
                               {-7, -7, {}}};
    for (const just_case& c : cases) {
        int v = c.given;
        const std::string out = out_of("", [&] { stextalign(v, 1); });
        EXPECT_EQ(plt2blk.just, c.stored) << c.given;
        EXPECT_EQ(out, c.box.empty() ? "" : warning_box("stextalign ", c.box)) << c.given;
    }
    int v = 20;
    std::string out = out_of("", [&] { stextalign(v, 6); });
    EXPECT_EQ(v, -1);
    EXPECT_NE(out.find("inter =      6"), std::string::npos);
    v = 0;
    EXPECT_EQ(out_of("", [&] { stextalign(v, 6); }),
              warning_box("stextalign ", {"inter =      6", expect::kNoAction}));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(out_of("", [&] { stextalign(v, 5); }),
              frame_head("stextalign ") +
                  " INITIALISING TEXT ALIGNMENT TO: -1\n =====> left-bottom trimmed\n");
    out = out_of("-8\n", [&] { stextalign(v, 4); });
    EXPECT_NE(out.find("    5<==textstring==6==============>7" + rep(7, ' ') + "\n"),
              std::string::npos);
    EXPECT_NE(out.find(" " + rep(43, ' ') + "\n"), std::string::npos);
    EXPECT_NE(out.find(" inside  [-11,11]\n"), std::string::npos);
    EXPECT_EQ(plt2blk.just, -1);
    EXPECT_NE(out.find("===> RESET just =     -1"), std::string::npos);
}

// Angles are neither limited nor reduced to a full circle: -30 stays -30 and 400 stays 400,
// without a message.
TEST(Setters, TextAngleIsStoredUnchanged) {
    startup();
    for (float a : {-30.0f, 400.0f}) {
        float v = a;
        EXPECT_EQ(out_of("", [&] { stextangle(v, 1); }), "");
        EXPECT_EQ(plt2blk.txtangle, a);
    }
    float v = 0;
    EXPECT_EQ(out_of("", [&] { stextangle(v, 5); }),
              frame_head("stextangle ") + " INITIALISING TEXT ANGLE TO: 0.0\n");
    const std::string out = out_of("45\n", [&] { stextangle(v, 2); });
    EXPECT_NE(out.find(" currently stored   :    0.000\n suggested new value:    0.000\n"),
              std::string::npos);
    EXPECT_EQ(plt2blk.txtangle, 45.0f);
}

// First the closed plot, where the size is kept for later but not sent on; then the limits and the
// device call with the plot open.
TEST(Setters, TextSizeReachesTheDeviceOnlyWithAnOpenPlot) {
    startup();
    float v = 1.2f;
    EXPECT_EQ(out_of("", [&] { stextsize(v, 1); }),
              warning_box("stextsize  ",
                          {"inter =      1", "Attempting to set textsize with",
                           "a closed plot file", "===> Value stored but no further call to lib"}));
    EXPECT_EQ(plt2blk.txtheight, 1.2f);
    EXPECT_EQ(devrec_log(), "");

    // Opening the plot also puts the height back from 1.2 to the default 0.5, the starting point
    // for the cases below.
    open_plot();
    struct size_case {
        float given, stored;
    };
    // Of the two limits, 1000 itself is kept while a given 0.02 is reset to 0.5. Anything above
    // 1000 falls back to the same default.
    for (const size_case& c :
         {size_case{0.02f, 0.5f}, size_case{1000.0f, 1000.0f}, size_case{1000.5f, 0.5f}}) {
        v = c.given;
        out_of("", [&] { stextsize(v, 1); });
        EXPECT_EQ(plt2blk.txtheight, c.stored) << c.given;
    }
    v = 0.02f;
    EXPECT_EQ(out_of("", [&] { stextsize(v, 1); }),
              warning_box("stextsize  ",
                          {"TEXT SIZE OUT OF RANGE:", " txtheight =   0.02", " min =   0.02",
                           " max = 1000.00", "==> RESET txtheight =   0.50"}));
    devrec_clear();
    v = 9;
    // Mode 3 overwrites the 9 with the stored height and sends that height to the device again, so
    // it is more than a plain read.
    out_of("", [&] { stextsize(v, 3); });
    EXPECT_EQ(v, 0.5f);
    EXPECT_EQ(devrec_log(), "intstextsize h=0.500\n");
    // A typed 0.02 is taken, although the same number passed as an argument was reset above.
    const std::string out = out_of("0.02\n", [&] { stextsize(v, 2); });
    EXPECT_NE(out.find(" present value in cm ..........    0.50\n"), std::string::npos);
    EXPECT_EQ(plt2blk.txtheight, 0.02f);
}

TEST(Setters, LineWidthReachesTheDeviceInDeviceUnits) {
    open_plot();
    float v = 0.05f;
    out_of("", [&] { slinewidth(v, 1); });
    EXPECT_EQ(plt2blk.linewidth, 0.05f);
    ASSERT_EQ(devrec_calls().size(), 1u);
    EXPECT_EQ(devrec_calls()[0].line, "intslinewidth w=" + ff(0.05f * 28.35f, 5, 3));
    devrec_clear();
    v = 2000.0f;
    EXPECT_EQ(out_of("", [&] { slinewidth(v, 7); }),
              warning_box("slinewidth ", {"inter =      7", expect::kNoAction}));
    EXPECT_EQ(devrec_log(), "");
    // 0.01 given is reset, 0.01 typed at the menu is taken.
    v = 0.01f;
    const std::string menu = out_of("0.01\n", [&] { slinewidth(v, 0); });
    EXPECT_NE(menu.find(" ==> RESET line thickness =    0.020\n"), std::string::npos);
    EXPECT_NE(menu.find(" present value in cm .......     0.020\n"), std::string::npos);
    EXPECT_EQ(plt2blk.linewidth, 0.01f);
    v = 0.005f;
    const std::string out = out_of("", [&] { slinewidth(v, 1); });
    EXPECT_EQ(out, warning_box("slinewidth ",
                               {"LINE THICKNESS OUT OF RANGE:", " line thickness (cm) =    0.005",
                                " min =    0.010", " max = 1000.000",
                                "==> RESET line thickness =    0.020"}));
    // Any plot state: the entry is called with the plot closed too.
    out_of("", [] { plend(); });
    devrec_clear();
    out_of("", [&] { slinewidth(v, 3); });
    EXPECT_EQ(devrec_log(), "intslinewidth w=0.567\n");
}

namespace {
// A text line of 43 characters, blank-padded.
std::string line43(const std::string& s) { return " " + lj(s, 43) + "\n"; }
}  // namespace

// Checks the complete alignment dialogue, from the frame head to the reset box, in the order in
// which it is printed.
TEST(Setters, TextAlignmentMenu) {
    startup();
    // Neither the stored 6 nor the 0 in v is the default, so the suggested -1 must come from the
    // initial setting that mode 4 uses.
    plt2blk.just = 6;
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
    // The reset box stands after the echoed answer, since -4 passes the question's range and is
    // refused only when it is about to be stored.
    EXPECT_EQ(out, want);
    EXPECT_EQ(plt2blk.just, -1);
    // The caller sees the corrected value and not the -4 that was typed.
    EXPECT_EQ(v, -1);
}

// In mode 0 the menus suggest the value passed in and show the stored one beside it; these differ
// in both halves, so a mix-up of the two would be seen.
TEST(Setters, TextAngleAndFillStyleMenus) {
    startup();
    plt2blk.txtangle = 30.0f;
    float a = 400.0f;
    std::string out = out_of("45\n", [&] { stextangle(a, 0); });
    EXPECT_EQ(out, frame_head("stextangle ") + dashes() + "          TEXT ANGLE (degrees)\n" +
                       dashes() + " currently stored   :   30.000\n" +
                       " suggested new value:  400.000\n" + frame_tail() +
                       real_def("text angle in degrees", " 400.000    ", " 45.0000    "));
    EXPECT_EQ(plt2blk.txtangle, 45.0f);

    plt2blk.fillstyle = 0;
    int s = 1;
    // An empty line accepts the suggested 1, which then replaces the stored 0.
    out = out_of("\n", [&] { sfillstyle(s, 0); });
    EXPECT_EQ(out, frame_head("sfillstyle ") + dashes() + "      POLYGON FILL STYLES\n" + dashes() +
                       " currently stored   :      0\n" +
                       " suggested new value:      1\n hollow ....................0\n"
                       " filled ....................1\n" +
                       frame_tail() + int_vin_def("your choice", 1, 0, 1, 1));
    EXPECT_EQ(plt2blk.fillstyle, 1);
}

// The argument is 0, which the menu does not show: it prints the present height of 0.50 cm, and
// the typed 0.02 is what gets stored and sent.
TEST(Setters, TextSizeMenuAndLessOutput) {
    open_plot();
    float h = 0;
    std::string out = out_of("0.02\n", [&] { stextsize(h, 4); });
    EXPECT_EQ(out, frame_head("stextsize  ") + dashes() + rep(17, ' ') + "TEXT SIZE\n" + dashes() +
                       " present value in cm ..........    0.50\n" + frame_tail() +
                       real_vin_def("text height in cm", "      0.0,   1000.0",
                                    "             0.5    ", "0.200000E-01"));
    EXPECT_EQ(plt2blk.txtheight, 0.02f);
    EXPECT_EQ(devrec_log(), "intstextsize h=0.020\n");

    // With less output the symbol size menu is its frame head and the bare question.
    iocom.lwito[1] = 0;
    float size = 0;
    out = out_of("0.3\n", [&] { ssymbolsize(size, 2); });
    // The menu body and the range lines are gone, but the question is still asked and the answer
    // is stored as usual.
    EXPECT_EQ(out, frame_head("ssymbolsize") +
                       " Enter symbol size in cm\n New value =  " + "0.300000    \n");
    EXPECT_EQ(plt2blk.symbsize, 0.3f);
}

// A long session in the colour editor. Answers 10 and 4 change the index, 20 the name, 30 the
// three components, and 99 stores everything. The 0 typed in between is rejected as outside [1,12]
// and the question is repeated.
TEST(Setters, OneColourMenuEditsAndStores) {
    startup();
    int index = 3;
    ftext<35> name;
    float r = 0, g = 0, b = 0;
    const std::string out = out_of("10\n0\n4\n20\nTeal\n30\n10\n20\n30\n99\n",
                                   [&] { scolorrgb(index, name, r, g, b, 2); });
    // Builds one display of the menu. Current name and components belong to the stored colour at
    // the chosen index; the new ones are the edits not yet stored, with the name padded to the 35
    // characters of the caller's text.
    auto menu = [](int idx, const char* cur, const std::string& newname, const char* currgb,
                   const char* newrgb) {
        return frame_head("scolorrgb  ") + " SETTING RGB COLORS:\n" + dashes() +
               " max nb of colors ................ 12\n"
               " current nb of colors ............ 12\n"
               " color index ...................10 " +
               std::to_string(idx) + "\n" + " current color name .............. " + cur + "\n" +
               " new    color  name ............20 " + lj(newname, 35) + "\n" + dashes() + " " +
               rep(8, ' ') + "|   red% | green% |  blue% |\n  current|" + currgb + "\n      new|" +
               newrgb + "\n" + dashes() +
               " modify rgb setting ............30\n CANCEL AND EXIT ...............98\n"
               " UPDATE AND EXIT ...............99\n" +
               frame_tail();
    };
    const char* green = "    0.0 |   50.0 |    0.0 |";
    const char* blue = "    0.0 |    0.0 |   50.0 |";
    const std::string range = "   0.00, 100.00";
    // After the switch from index 3 to 4 the current side shows Blue, while the new side keeps
    // Green and its 50 percent. Pending edits therefore follow the user to the new index and are
    // not reloaded from it.
    const std::string want =
        menu(3, "Green   ", "Green", green, green) + int_def("your choice", 99, 10) + dots() +
        " Enter new color index\n inside  [1,12]\n or return for default value\n Default = " +
        i12(3) + "\n" + error_head("inintegvind") + " new color index = " + i12(0) +
        "\n outside [1,12]\n" + star_line() + int_vin_def("new color index", 0, 1, 12, 4) +
        menu(4, "Blue    ", "Green", blue, green) + int_def("your choice", 99, 20) + dots() +
        " Enter new color name\n or return for default value\n Default = Green\n"
        " New value = " +
        lj("Teal", 35) + "\n" + dots() + menu(4, "Blue    ", "Teal", blue, green) +
        int_def("your choice", 99, 30) +
        real_vin_def("red component (%)", range, "   0.00", " 10.0000    ") +
        real_vin_def("green component (%)", range, "  50.00", " 20.0000    ") +
        real_vin_def("blue component (%)", range, "   0.00", " 30.0000    ") +
        menu(4, "Blue    ", "Teal", blue, "   10.0 |   20.0 |   30.0 |") +
        int_def("your choice", 99, 99);
    EXPECT_EQ(out, want);
    // The table holds names of eight characters, so Teal is stored with four blanks behind it.
    EXPECT_EQ(pltcharblk.colornam[4].str(), "Teal    ");
    // Components are stored in percent, just as typed.
    EXPECT_EQ(plt2blk.red[4], 10.0f);
    EXPECT_EQ(plt2blk.green[4], 20.0f);
    EXPECT_EQ(plt2blk.blue[4], 30.0f);
    EXPECT_EQ(plt2blk.green[3], 50.0f);  // the first index is untouched
}
