// Plot life cycle on the recording device: the opening sequence, re-opening and closing warnings,
// the new-page dialogue and the set-up routine in its modes.
#include <gtest/gtest.h>

#include "plot_util.h"

using namespace plt;

// An opening with mode 2 is checked in three places: the shared records, the device log and the
// console text. The start-up has already given subplots 1 to 3 scales of 8, 3 and 7 cm per unit,
// so values that mode 2 keeps can be told from values it sets afresh.
TEST(PlotLife, OpeningCallsTheDeviceInOrderAndSetsEveryDefault) {
    startup();
    float xx = 0, yy = 0, x0 = 0, y0 = 0, xy = 0, yx = 0;
    transcript t = run_console("", [] {
        ftext<50> name("taver_nolisk.ps");
        plinit(name, 2);
    });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(iocom.lplotopen, 1);
    // The order matters here: the device is opened first, the centimetre transform follows, and
    // only then do the attributes go out. Line width is converted to device units, 0.02 cm * 28.35
    // = 0.567, while text height is passed on in centimetres as 0.500.
    EXPECT_EQ(devrec_log(),
              "intplinit name=\"taver_nolisk.ps\" mode=2\n"
              "scm2de\n"
              "intslinewidth w=0.567\n"
              "intstextsize h=0.500\n"
              "stextfont font=1 inter=5\n");
    EXPECT_EQ(plt2blk.linewidth, 0.02f);
    EXPECT_EQ(plt2blk.txtheight, 0.5f);
    EXPECT_EQ(plt2blk.txtfont, 1);
    EXPECT_EQ(plt2blk.txtangle, 0.0f);
    EXPECT_EQ(plt2blk.just, -1);
    EXPECT_EQ(plt2blk.linecolor, 1);
    EXPECT_EQ(plt2blk.txtcolor, 1);
    EXPECT_EQ(plt2blk.fillstyle, 1);
    EXPECT_EQ(plt2blk.fillcolor, 8);
    EXPECT_EQ(plt2blk.symbsize, 0.4f);
    EXPECT_EQ(plt2blk.symbtype, 1);
    // The start-up loop ended with subplot 3 selected, so this shows that the opening itself goes
    // back to subplot 1.
    EXPECT_EQ(plt1blk.isub, 1);
    // Mode 2 keeps the scalings and composes every subplot's device transform from them.
    EXPECT_FLOAT_EQ(plt1blk.ustode1(1, 1, 2), 3.0f * 28.35f);
    // Subplot 3 has 7 cm per unit, which gives 7 * 28.35 = 198.45 device units. The product is
    // formed in float, hence the comparison with a rounding tolerance.
    EXPECT_FLOAT_EQ(plt1blk.ustode1(2, 2, 3), 7.0f * 28.35f);
    EXPECT_FLOAT_EQ(plt1blk.us0tode1(1, 3), 10.5f * 28.35f);
    EXPECT_EQ(plt1blk.ustode1(1, 1, 4), 0.0f);  // an unset subplot maps to the origin
    // Mode 3 reads the scaling of the selected subplot back into the arguments, which is why they
    // start at zero. The result is 8, the scale of subplot 1, and not the 7 of subplot 3 that was
    // selected before the opening.
    run_console("", [&] { sus2cm1(x0, y0, xx, xy, yx, yy, 3); });
    EXPECT_EQ(xx, 8.0f);
    // The table of 12 colours comes from the start-up; a mode 2 opening does not build it again.
    EXPECT_EQ(plt2blk.ncolor, 12);

    const std::string out = t.out;
    EXPECT_NE(out.find(" INITIALIZING PLOT PARAMETERS\n INITIALIZING SUBPLOT SCALING\n"
                       "  1: CM <-> DE\n  2: US <-> CM unchanged\n     US <-> DE\n"),
              std::string::npos);
    EXPECT_NE(out.find(frame_head("ssubplot   ") + " INITIALISING SUBPLOT =  1\n"),
              std::string::npos);
    EXPECT_NE(out.find(" INITIALISING LINE THICKNESS TO:    0.020 cm\n"), std::string::npos);
    EXPECT_NE(out.find(" INITIALISING TEXT SIZE TO:   0.50 cm\n"), std::string::npos);
    // Colour names are eight characters wide, so Grey20 is followed by two blanks. It is the name
    // of fill colour 8 checked above.
    EXPECT_NE(out.find(" INITIALISING FILL COLOR TO: Grey20  \n"), std::string::npos);
}

TEST(PlotLife, OtherModesResetScalingsAndColourTable) {
    startup();
    int n = 3;
    run_console("", [&] { scolornb(n, 1); });
    transcript t = run_console("", [] {
        ftext<20> name("x");
        plinit(name, 1);
    });
    EXPECT_EQ(plt2blk.ncolor, 12);
    EXPECT_EQ(plt1blk.ustocm1(1, 1, 2), 1.0f);  // scaling of subplot 2 back to the default
    EXPECT_EQ(plt1blk.us0tocm1(1, 35), 10.0f);
    EXPECT_FLOAT_EQ(plt1blk.ustode1(1, 1, 1), 28.35f);  // subplot 1 composed anew
    EXPECT_FLOAT_EQ(plt1blk.ustode1(1, 1, 2), 0.0f);    // subplot 2 not composed
    EXPECT_NE(t.out.find(expect::angles_init()), std::string::npos);
    EXPECT_NE(t.out.find(" INITIALIZING COLOR TABLE:\n"), std::string::npos);
}

TEST(PlotLife, OpeningAnOpenPlotAndClosingAClosedOneOnlyWarn) {
    open_plot();
    const float width = plt2blk.linewidth = 0.3f;
    std::string out = out_of("", [] {
        ftext<50> name("again.ps");
        plinit(name, 2);
    });
    EXPECT_EQ(out, warning_box("plinit     ", {expect::kPlotAlreadyOpen,
                                               "==> appending to current plot file/window"}));
    EXPECT_EQ(devrec_log(), "");
    EXPECT_EQ(plt2blk.linewidth, width);
    EXPECT_EQ(iocom.lplotopen, 1);

    out = out_of("", [] { plend(); });
    EXPECT_EQ(devrec_log(), "intplend\n");
    EXPECT_EQ(iocom.lplotopen, 0);
    devrec_clear();
    out = out_of("", [] { plend(); });
    EXPECT_EQ(out, warning_box("plend      ", {expect::kPlotAlreadyClosed}));
    EXPECT_EQ(devrec_log(), "");
}

// The choices are run one after the other on the same plot, so each step relies on the open or
// closed state that the previous one left.
TEST(PlotLife, NewPageDialogue) {
    const std::string menu = newpage_menu();
    open_plot();
    // An empty answer takes the default choice 0, which adds a page through a single device call.
    std::string out = out_of("\n", [] { newpage(); });
    EXPECT_EQ(out.substr(0, menu.size()), menu);
    EXPECT_NE(out.find(" Enter your choice\n inside  [0,2]\n"), std::string::npos);
    EXPECT_EQ(devrec_log(), "intnewpage\n");

    devrec_clear();
    // Choice 2 appends, so neither the device nor the open flag is touched.
    out_of("2\n", [] { newpage(); });
    EXPECT_EQ(devrec_log(), "");
    EXPECT_EQ(iocom.lplotopen, 1);

    // The log is still empty after choice 2, so it needs no clearing and the closing call can be
    // expected at index 0.
    out_of("1\n", [] { newpage(); });
    const std::vector<std::string> calls = devrec_lines();
    // This stops the test before the two indexed reads below if fewer calls were recorded.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "intplend");
    // The reopened plot gets a fixed name and mode 2, so scalings and colours survive the change
    // of file.
    EXPECT_EQ(calls[1], "intplinit name=\"Next_plot\" mode=2");
    EXPECT_EQ(iocom.lplotopen, 1);

    // No plot open: choice 0 leaves the device alone.
    out_of("", [] { plend(); });
    devrec_clear();
    out_of("0\n", [] { newpage(); });
    EXPECT_EQ(devrec_log(), "");
}

// These modes must print nothing and call nothing. The input is empty as well, so they have no
// answers to work with.
TEST(PlotLife, SetUpSilentModesDoNothing) {
    startup();
    for (int mode : {1, 3, -1, 11}) {
        EXPECT_EQ(out_of("", [&] { splotparam2(mode); }), "") << mode;
    }
    EXPECT_EQ(devrec_log(), "");
}

// Mode 7 is the set-up that an opening with mode 2 runs. With no plot open it selects subplot 1,
// reports the device transforms as untouched and stops before the attributes.
TEST(PlotLife, SetUpMode7WithThePlotClosed) {
    startup();
    // Colour 5 is not the default 1, so a run of the line colour initialisation could not go
    // unnoticed.
    const int before = plt2blk.linecolor = 5;
    const std::string out = out_of("", [] { splotparam2(7); });
    // The whole text is compared, which also rules out attribute messages after the subplot line.
    EXPECT_EQ(out, frame_head("splotparam2") +
                       " INITIALIZING PLOT PARAMETERS\n INITIALIZING SUBPLOT SCALING\n"
                       "  1: CM <-> DE: untouched (plot file closed)\n"
                       "  2: US <-> CM unchanged\n"
                       "     US <-> DE: untouched (plot file closed)\n" +
                       frame_head("ssubplot   ") + " INITIALISING SUBPLOT =  1\n");
    EXPECT_EQ(plt2blk.linecolor, before);
    EXPECT_EQ(devrec_log(), "");
}

namespace {
// Builds the expected menu. The first flag moves the T between the two settings sources, exactly
// one of which is active. The second chooses between the attribute entries and the notice for a
// closed plot; the colour table entries appear in both cases.
std::string setup_menu(bool source, bool open) {
    std::string s = frame_head("splotparam2") + dashes() + "          SETTING PLOT ATTRIBUTES\n" +
                    dashes() + " GET SETTINGS\n" + "  from currently stored..... 1 " +
                    (source ? "T" : "F") + "\n  from initialisation....... 1 " +
                    (source ? "F" : "T") + "\n" + dashes() +
                    " COLOR TABLE:\n  nb of color ..............50\n"
                    "  rgb values ...............51\n  color table ..............52\n";
    if (open)
        s += " LINE ATTRIBUTES:\n  thickness ................10\n  style ....................11\n"
             "  color ....................12\n POLYGON FILL ATTRIBUTES:\n"
             "  interior style ...........20\n  interior color ...........21\n"
             " TEXT ATTRIBUTES:\n  font .....................30\n  size .....................31\n"
             "  justification ............32\n  angle ....................33\n"
             "  color ....................34\n SYMBOL ATTRIBUTES:\n"
             "  type .....................40\n  size .....................41\n";
    else
        s += " THE PLOT IS CLOSED:\n  => OTHER SETTINGS WILL BE RESET\n     UPON PLOT OPENING\n";
    return s + dashes() + " EXIT THIS SET UP  .........99\n" + frame_tail();
}
}  // namespace

// With the plot closed the attribute numbers are not offered, and typing one must not open its
// menu.
TEST(PlotLife, SetUpMenuWithThePlotClosed) {
    startup();
    // -2: menu with the settings source off; 10 only shows the menu again; 99 leaves.
    const std::string out = out_of("10\n99\n", [] { splotparam2(-2); });
    const std::string menu = setup_menu(false, false);
    // The later search starts at the end of this first menu, so its presence and length must be
    // certain before going on.
    ASSERT_EQ(out.substr(0, menu.size()), menu);
    // Searching from the end of the first menu finds the second display, the answer to choice 10.
    EXPECT_EQ(out.find(menu, menu.size()) != std::string::npos, true);
    EXPECT_EQ(out.find("LINE THICKNESS"), std::string::npos);
}

// Follows one session through two entries of the menu: a colour edit that is cancelled, then a
// line width that is stored.
TEST(PlotLife, SetUpMenuColourListingAndAttributeChoice) {
    open_plot();
    // 51: list 13 colours, choose index 2, cancel its menu; 10: line width menu, keep 0.02 ->
    // type 0.05; 99.
    const std::string out = out_of("51\n2\n98\n10\n0.05\n99\n", [] { splotparam2(0); });
    const std::string menu = setup_menu(true, true);
    ASSERT_EQ(out.substr(0, menu.size()), menu);
    const std::string listing = dashes() + " |index|name      | red%   | green% | blue%  |\n" +
                                " |   0 |White-bk  |  100.0 |  100.0 |  100.0 |\n" +
                                " |   1 |Black     |    0.0 |    0.0 |    0.0 |\n";
    EXPECT_NE(out.find(listing), std::string::npos);
    // The closing dashes directly after index 12 show that the listing ends there: indices 0 to 12
    // make 13 rows.
    EXPECT_NE(out.find(" |  12 |Grey70    |   30.0 |   30.0 |   30.0 |\n" + dashes()),
              std::string::npos);
    // Index 0, the background, is listed but cannot be chosen for a change, so the range starts at
    // 1.
    EXPECT_NE(out.find(" Enter index of color to modify\n inside  [1,12]\n"), std::string::npos);
    EXPECT_NE(out.find(" color index ...................10 2\n"), std::string::npos);
    // The set-up's name text holds 45 characters.
    EXPECT_NE(out.find(" new    color  name ............20 Red" + rep(42, ' ') + "\n"),
              std::string::npos);
    EXPECT_EQ(plt2blk.linewidth, 0.05f);
    // The width goes out as 0.05 * 28.35 = 1.4175, printed as 1.418. It is the only device call,
    // so the cancelled colour edit caused none.
    EXPECT_EQ(devrec_log(), "intslinewidth w=1.418\n");
}

namespace {

// The silent attribute initialisation of a plot opening (setters in mode 5, plot open).
std::string attribute_defaults() {
    // The frames stand in the order in which the set-up calls the setters: line, text, fill,
    // symbol. The text font has no entry here because it leaves its trace in the device log only.
    return frame_head("slinewidth ") + " INITIALISING LINE THICKNESS TO:    0.020 cm\n" +
           frame_head("slinecolor ") + " INITIALISING LINE COLOR TO: Black   \n" +
           frame_head("stextsize  ") + " INITIALISING TEXT SIZE TO:   0.50 cm\n" +
           frame_head("stextangle ") + " INITIALISING TEXT ANGLE TO: 0.0\n" +
           frame_head("stextalign ") +
           " INITIALISING TEXT ALIGNMENT TO: -1\n =====> left-bottom trimmed\n" +
           frame_head("stextcolor ") + " INITIALISING TEXT COLOR TO: Black   \n" +
           frame_head("sfillstyle ") + " INITIALISING FILL STYLE TO: filled\n" +
           frame_head("sfillcolor ") + " INITIALISING FILL COLOR TO: Grey20  \n" +
           frame_head("ssymbolsize") + " INITIALISING SYMBOL SIZE (cm) =    0.400\n" +
           frame_head("ssymboltype") + " INITIALISING SYMBOL TYPE =    1\n";
}

// What an opening with mode 2 prints (set-up mode 7).
std::string opening_mode2() {
    // The word "unchanged" marks mode 2 in this text; the other modes print the same line without
    // it and add the angle and colour table frames.
    return frame_head("splotparam2") +
           " INITIALIZING PLOT PARAMETERS\n INITIALIZING SUBPLOT SCALING\n  1: CM <-> DE\n"
           "  2: US <-> CM unchanged\n     US <-> DE\n" +
           frame_head("ssubplot   ") + " INITIALISING SUBPLOT =  1\n" + attribute_defaults();
}

// Device calls that follow intplinit in every opening checked in full below. As this is a plain
// pointer, the tests turn the first part into a std::string before appending it.
const char* const kOpenDevice =
    "scm2de\nintslinewidth w=0.567\nintstextsize h=0.500\nstextfont font=1 inter=5\n";

// The set-up menu with the plot open, for the given settings source.
std::string setup_menu(bool current) {
    return frame_head("splotparam2") + dashes() + rep(10, ' ') + "SETTING PLOT ATTRIBUTES\n" +
           dashes() + " GET SETTINGS\n  from currently stored..... 1 " + (current ? "T" : "F") +
           "\n  from initialisation....... 1 " + (current ? "F" : "T") + "\n" + dashes() +
           " COLOR TABLE:\n  nb of color ..............50\n"
           "  rgb values ...............51\n  color table ..............52\n"
           " LINE ATTRIBUTES:\n  thickness ................10\n  style ....................11\n"
           "  color ....................12\n POLYGON FILL ATTRIBUTES:\n"
           "  interior style ...........20\n  interior color ...........21\n"
           " TEXT ATTRIBUTES:\n  font .....................30\n"
           "  size .....................31\n  justification ............32\n"
           "  angle ....................33\n  color ....................34\n"
           " SYMBOL ATTRIBUTES:\n  type .....................40\n"
           "  size .....................41\n" +
           dashes() + " EXIT THIS SET UP  .........99\n" + frame_tail();
}

}  // namespace

// Compares the complete console text, so an extra, missing or reordered message fails here even
// when the stored values are right.
TEST(PlotLife, OpeningWithMode2) {
    startup();
    transcript t = run_console("", [] {
        ftext<50> name("taver_nolisk.ps");
        plinit(name, 2);
    });
    EXPECT_EQ(t.out, opening_mode2());
    EXPECT_EQ(devrec_log(),
              std::string("intplinit name=\"taver_nolisk.ps\" mode=2\n") + kOpenDevice);
    EXPECT_EQ(iocom.lplotopen, 1);
}

TEST(PlotLife, OpeningWithOtherModesResetsScalingsAndColours) {
    for (int mode : {0, 1, 4, -1}) {
        SCOPED_TRACE(mode);
        startup();
        int n = 3;
        run_console("", [&] { scolornb(n, 1); });
        transcript t = run_console("", [&] {
            ftext<20> name("x");
            plinit(name, mode);
        });
        const std::string want =
            frame_head("trigoset   ") + expect::angles_init() + frame_head("splotparam2") +
            " INITIALIZING PLOT PARAMETERS\n INITIALIZING SUBPLOT SCALING\n  1: CM <-> DE\n"
            "  2: US <-> CM\n     US <-> DE\n" +
            frame_head("ssubplot   ") + " INITIALISING SUBPLOT =  1\n" + frame_head("scolortable") +
            " INITIALIZING COLOR TABLE:\n 0   -> BKG = WHITE\n 1   -> FRG = BLACK\n"
            " 2-4 -> RGB COLORS\n 5-7 -> CMY COLORS\n 8   -> GREY 50%\n" +
            attribute_defaults();
        EXPECT_EQ(t.out, want);
        EXPECT_EQ(plt2blk.ncolor, 12);
        EXPECT_EQ(plt1blk.ustocm1(1, 1, 2), 1.0f);
        EXPECT_EQ(plt1blk.us0tocm1(2, 35), 10.0f);
        EXPECT_FLOAT_EQ(plt1blk.ustode1(1, 1, 1), 28.35f);
        EXPECT_FLOAT_EQ(plt1blk.us0tode1(1, 1), 283.5f);
        EXPECT_EQ(plt1blk.ustode1(1, 1, 2), 0.0f);  // only subplot 1 is composed
    }
}

TEST(PlotLife, NewPageChoiceOneReopens) {
    const std::string menu = newpage_menu();
    open_plot();
    const transcript t = run_console("1\n", [] { newpage(); });
    // Closing the old plot prints nothing of its own: the opening text follows directly after the
    // answered question.
    EXPECT_EQ(t.out, menu + int_vin_def("your choice", 0, 0, 2, 1) + opening_mode2());
    EXPECT_EQ(devrec_log(),
              std::string("intplend\nintplinit name=\"Next_plot\" mode=2\n") + kOpenDevice);
    EXPECT_EQ(iocom.lplotopen, 1);
}

// The answers are, in turn: 1 for the settings source, 0 for initial values, 10 for line
// thickness, an empty line to accept the value shown, and 99 to leave.
TEST(PlotLife, SetUpMenuSwitchesTheSettingsSource) {
    open_plot();
    // Mode 0: stored values; choice 1 switches to the initial values; 10 then starts at 0.02.
    plt2blk.linewidth = 0.3f;
    transcript t = run_console("1\n0\n10\n\n99\n", [] { splotparam2(0); });
    const std::string q = "whether to use current(1) or initial(0) parameters";
    // The menu is printed again after each choice, the last two times with the source at initial
    // values, so the thickness menu shows 0.020 and not the stored 0.3.
    std::string want = setup_menu(true) + int_def("your choice", 99, 1) + yesno(q, "Yes", "No ") +
                       setup_menu(false) + int_def("your choice", 99, 10) +
                       frame_head("slinewidth ") + dashes() + rep(11, ' ') + "LINE THICKNESS\n" +
                       dashes() + " present value in cm .......     0.020\n" + frame_tail() +
                       real_vin_def("line thickness in cm", "      0.0,   1000.0",
                                    "             0.2E-01", "0.200000E-01") +
                       setup_menu(false) + int_def("your choice", 99, 99);
    EXPECT_EQ(t.out, want);
    // Accepting the shown value still stores it, so 0.3 is lost although no number was typed.
    EXPECT_EQ(plt2blk.linewidth, 0.02f);
    EXPECT_EQ(devrec_log(), "intslinewidth w=0.567\n");

    // With less output only the frame head precedes the question.
    iocom.lwito[1] = 0;
    // Mode 2 reaches the question as well, and 99 is answered at once so that only the shortened
    // text is left to compare.
    t = run_console("99\n", [] { splotparam2(2); });
    EXPECT_EQ(t.out,
              frame_head("splotparam2") + " Enter your choice\n New value =  " + i12(99) + "\n");
}

TEST(PlotLife, SetUpInitialisingModesWithThePlotOpen) {
    // 4: every subplot's scaling dialogue (kept), the colour-table menu, every setter's menu
    // from its default, then the set-up menu on the initial values.
    open_plot();
    plt2blk.linewidth = 0.3f;
    int n = 3;
    run_console("", [&] { scolornb(n, 1); });
    devrec_clear();
    // The answers must match the dialogues one for one: 35 empty lines for the subplots, 99 to
    // leave the colour table menu, ten empty lines for the ten setters that ask, and 99 to leave
    // the set-up menu.
    const std::string in = std::string(35, '\n') + "99\n" + std::string(10, '\n') + "99\n";
    transcript t = run_console(in, [] { splotparam2(4); });
    EXPECT_FALSE(t.ended);
    // Counts the question by searching on from one character past each hit; 35 hits mean one
    // dialogue for each subplot.
    size_t dialogues = 0;
    for (size_t p = t.out.find(" Do you want to alter this ?\n"); p != std::string::npos;
         p = t.out.find(" Do you want to alter this ?\n", p + 1))
        ++dialogues;
    EXPECT_EQ(dialogues, 35u);
    EXPECT_EQ(t.out.find(frame_head("trigoset   ")), 0u);
    const std::string tail = setup_menu(false) + int_def("your choice", 99, 99);
    EXPECT_EQ(t.out.substr(t.out.size() - tail.size()), tail);
    // The font call carries inter=4 here and inter=5 in a plot opening: the setters run with their
    // menu and not silently.
    EXPECT_EQ(devrec_log(),
              "scm2de\nintslinewidth w=0.567\nintstextsize h=0.500\nstextfont font=1 inter=4\n");
    EXPECT_EQ(plt2blk.ncolor, 12);
    EXPECT_EQ(plt2blk.linewidth, 0.02f);
    // The start-up had put this origin at 10.5 cm, so the defaults were loaded before the dialogue
    // and the empty answer kept them.
    EXPECT_EQ(plt1blk.us0tocm1(1, 2), 10.0f);

    // 9: the same initialisation silently, attributes untouched, no menu.
    plt2blk.linewidth = 0.3f;
    run_console("", [&] { scolornb(n, 1); });
    devrec_clear();
    // Mode 9 gets no input at all, so a question anywhere in it would not find an answer.
    t = run_console("", [] { splotparam2(9); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(devrec_log(), "scm2de\n");
    EXPECT_EQ(plt2blk.ncolor, 12);
    // Mode 9 renews transforms and colours but not the attributes, so the marker value 0.3
    // survives.
    EXPECT_EQ(plt2blk.linewidth, 0.3f);
    EXPECT_EQ(t.out.find("SETTING PLOT ATTRIBUTES"), std::string::npos);
}
