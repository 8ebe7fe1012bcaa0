// Curve-parameter overview: listing at start and after initialisation, the initialisation,
// silent modes and the menu's dispatch.
#include <gtest/gtest.h>

#include "curveall.h"
#include "curvetest.h"
#include "dialogs.h"
#include "fixparams.h"
#include "levels.h"
#include "runpoint.h"

namespace {

const char kAll[] = "scall      ";

// The records are reset before each test, so tests that expect 0 or zero-byte names without
// setting them rely on this.
struct Overview : ::testing::Test {
    void SetUp() override { fresh(); }
};

// The listing, with the fixed-parameter rows, names and numbers given.
std::string listing(const std::string& nfix, const std::string& rows, const std::string& levname,
                    const std::string& lev, const std::string& nlev, const std::string& np,
                    const std::string& pt, const std::string& ptname) {
    // Expected output of mode 6, which prints the values without asking for a command. Numbers
    // come already padded to their column width, while rows, lev and pt are whole lines; rows is
    // empty when no fixed parameter is in use.
    return head(kAll) + dashes() + L("                 CURVES") +
           L("         1 - FIXED PARAMETERS") + L("max nb of fixed params    :      4") +
           L("current nb of fixed params: " + nfix) + L("current fixed parameters:") +
           L("name       value     type   index") + rows + dashes() +
           L("         2 - LEVEL PARAMETERS") + L("level name ...............: " + levname) + lev +
           L("nb of level curves .......: " + nlev) + dashes() +
           L("         3 - RUNNING POINT PARAMETERS") + L("max nb of points .........:   1000") +
           L("nb of points to draw .....: " + np) + pt +
           L("name .....................: " + ptname) + tail();
}

// The argument i fills two rows because the single level value equals the initial value in both
// listings tested here.
std::string levlines(const char* i, const char* f, const char* d) {
    return L(std::string("level initial value ......: ") + i) +
           L(std::string("level final   value ......: ") + f) +
           L(std::string("level increment ..........: ") + d) +
           L(std::string("single level value .......: ") + i);
}

// seg has three decimals because the record keeps the segment count as a float: 7.0f shows as
// 7.000.
std::string ptlines(const char* seg, const char* i, const char* f, const char* d) {
    return L(std::string("nb of segments to draw ...: ") + seg) +
           L(std::string("initial value ............: ") + i) +
           L(std::string("final   value ............: ") + f) +
           L(std::string("increment ................: ") + d);
}

TEST_F(Overview, ListingAtProgramStartShowsZerosAndZeroNames) {
    // Names in a zeroed record are zero bytes, not blanks, and five of them are printed. The
    // string is built from a count because a literal would end at its first zero byte.
    const std::string zero5(5, '\0');
    EXPECT_EQ(capture([] { scall(6); }),
              listing("     0", "", zero5, levlines("   0.000", "   0.000", "   0.000"), "     0",
                      "     0", ptlines("   0.000", "   0.000", "   0.000", "   0.000"), zero5));
}

TEST_F(Overview, SilentInitialisationSetsTheDefaults) {
    // These two values are planted to show what initialisation leaves alone: the checks below
    // expect 7 segments to survive even though 11 points are set.
    ptblock.rnseg = 7.0f;
    ptblock.ptinfo = "kept";
    transcript t = run_console("", [] { scall(5); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out, head(kAll) + L("INITIALIZING CURVES PARAMETERS") + head("scptnp     ") +
                         L("INITIALIZING NUMBER OF POINTS TO:      11"));
    EXPECT_EQ(pfixblock.nparfix, 0);
    // All four slots get defaults although the count in use is 0, so raising the count to 2
    // further down lists two filled rows.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pfixblock.pfixname[i], ctext("param"));
        EXPECT_EQ(pfixblock.ipfixtype[i], 1);
        EXPECT_EQ(pfixblock.pfix[i], 0.0f);
    }
    // From 0 to 1 in steps of 0.1 there are 10 steps, hence 11 levels; the running point below has
    // the same numbers.
    EXPECT_EQ(plevblock.nlev, 11);
    EXPECT_EQ(plevblock.levd, 0.1f);
    EXPECT_EQ(plevblock.levname, ctext("level"));
    EXPECT_EQ(ptblock.np, 11);
    EXPECT_EQ(ptblock.pti, 0.0f);
    EXPECT_EQ(ptblock.ptf, 1.0f);
    EXPECT_EQ(ptblock.ptd, 0.1f);
    EXPECT_EQ(ptblock.ptname, ctext("Point"));
    EXPECT_EQ(ptblock.rnseg, 7.0f);
    // The field is blank-padded, so a blank must follow the four letters.
    EXPECT_EQ(ptblock.ptinfo.str().substr(0, 5), "kept ");

    // the listing after initialisation, with two fixed parameters in use
    capture([] {
        int n = 2;
        scparfixnb(n, 1);
    });
    std::string rows =
        L("     param  0.000000  1 ....... 1") + L("     param  0.000000  1 ....... 2");
    EXPECT_EQ(capture([] { scall(6); }),
              listing("     2", rows, "level", levlines("   0.000", "   1.000", "   0.100"),
                      "    11", "    11", ptlines("   7.000", "   0.000", "   1.000", "   0.100"),
                      "Point"));
}

TEST_F(Overview, OddModesDoNothing) {
    // Mode 5 is absent because it is the odd mode that initialises. The value -1 matters since its
    // remainder by 2 is -1, so a parity test written as == 1 would miss it.
    for (int mode : {1, 3, 7, -1}) {
        transcript t = run_console("", [&] { scall(mode); });
        EXPECT_EQ(t.out, "") << mode;
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(ptblock.np, 0);
    }
}

TEST_F(Overview, InitialisationWithMenusThenTheOverview) {
    // four slot menus, the count, the levels, the name, the count of points, bounds, increment,
    // then the overview itself
    std::string input;
    // Ten menus and the overview take one 99 each. One more menu would meet the end of the input,
    // which t.ended reports.
    for (int i = 0; i < 11; ++i) input += "99\n";
    transcript t = run_console(input, [] { scall(4); });
    EXPECT_FALSE(t.ended);
    size_t at = 0;
    for (const char* name :
         {"scparfix   ", "scparfix   ", "scparfix   ", "scparfix   ", "scparfixnb ", "sclevel2   ",
          "scptnam    ", "scptnp     ", "scptif     ", "scptd      ", "scall      "}) {
        // Each search starts one past the previous match, so the four scparfix heads must be
        // separate ones and the order is checked too. A miss has to stop the test, since npos + 1
        // wraps to 0 and the search would start over.
        size_t p = t.out.find(head(name), at);
        ASSERT_NE(p, std::string::npos) << name;
        at = p + 1;
    }
    EXPECT_EQ(pfixblock.nparfix, 0);
    EXPECT_EQ(ptblock.np, 11);
}

TEST_F(Overview, InitialisationMenusShowTheDefaults) {
    std::string input;
    for (int i = 0; i < 11; ++i) input += "99\n";
    transcript t = run_console(input, [] { scall(4); });
    const std::string exit = dashes() + L(expect::kMenuExit) + tail();
    const std::string slotchoice = int_def("your choice", 99, 99);
    std::string expected = head(kAll) + L("INITIALIZING CURVES PARAMETERS");
    for (const char* index : {"1", "2", "3", "4"}) {
        expected += head("scparfix   ") + dashes() + L("          CURVES FIXED PARAMETERS    ") +
                    dashes() + L("max nb of fixed params .........      4") +
                    L("current nb of fixed params .....      4") + dashes() +
                    L("Parameter to modify") + dashes() +
                    L(std::string("index  ..........................      ") + index) +
                    L("name ..........................10 parameter ") +
                    L("type ..........................20      1") +
                    L("real      value ...............30    0.000") +
                    L("integer   value .................      0") +
                    L("character value .................  0.000000" + std::string(26, ' ')) +
                    L("info: parameter = 0.000000") + exit + slotchoice;
    }
    expected += head("scparfixnb ") + dashes() + L("          CURVES FIXED PARAMETERS   ") +
                dashes() + L("max nb of fixed params ..........      4") +
                L("current nb of fixed params ....10      0") + exit + menu_choice();
    expected +=
        head("sclevel2   ") + dashes() + L("         CURVES LEVEL PARAMETER") + dashes() +
        L("level name       : level" + std::string(30, ' ')) + L("Calculation type =    1") +
        L("level initial value ...........10    0.000") +
        L("level final   value ...........11    1.000") +
        L("level increment ...............12    0.100") + L("modify init, final & inc ......13") +
        L("nb of level curves ............14   11") + L("modify init, final & nb .......15") +
        L("single level value ............20    0.000") + exit + menu_choice();
    const std::string title =
        dashes() + L("RUNNING POINT parameters :                 ") + dashes();
    expected += head("scptnam    ") + title +
                L("name ..........................10 Point.parameter" + std::string(20, ' ')) +
                exit + menu_choice();
    expected += head("scptnp     ") + L("INITIALIZING NUMBER OF POINTS TO:      11") +
                head("scptnp     ") + dashes() + L("RUNNING POINT PARAMETERS:                  ") +
                dashes() + L("max nb of points ................    1000") +
                L("nb of points ..................10      11") +
                L("nb of segments ..................      10") + exit + menu_choice();
    expected += head("scptif     ") + title + L("initial value .................10    0.000") +
                L("final   value .................11    1.000") + exit + menu_choice();
    expected += head("scptd      ") + title + L("increment .....................10    0.100") +
                exit + menu_choice();
    EXPECT_EQ(t.out.substr(0, expected.size()), expected);
    EXPECT_EQ(t.out.find(head(kAll) + dashes() + L("           CURVES PARAMETERS")),
              expected.size());
}

TEST_F(Overview, MenuDispatchesToTheSlotsInUseOnly) {
    capture([] {
        int n = 2;
        scparfixnb(n, 1);
    });
    // 3 is above the count: the overview again; 2 opens the second slot
    transcript t = run_console("3\n2\n99\n99\n", [] { scall(0); });
    EXPECT_FALSE(t.ended);
    std::string menuhead = head(kAll) + dashes() + L("           CURVES PARAMETERS");
    size_t first = t.out.find(menuhead);
    // The answer 3 must redraw the overview, so a second one has to come before the slot's head.
    // If 3 opened a slot, that head would come first and the order check would fail.
    size_t second = t.out.find(menuhead, first + 1);
    size_t slot = t.out.find(head("scparfix   "));
    EXPECT_EQ(first, 0u);
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(slot, std::string::npos);
    EXPECT_LT(second, slot);
    // The index row tells which slot was opened; the head alone is the same for all four.
    EXPECT_NE(t.out.find(" index  ..........................      2\n"), std::string::npos);
}

TEST_F(Overview, NewCountShowsBesideTheOldSegments) {
    // The starting values agree: 11 points, 10 segments. The answers open scptnp through 300, set
    // 21 points and leave both menus. 21 points make 20 segments, yet the overview must still show
    // 10.000 and the increment 0.100, because a new count leaves those fields alone.
    ptblock.np = 11;
    ptblock.rnseg = 10.0f;
    ptblock.ptd = 0.1f;
    transcript t = run_console("300\n10\n21\n99\n99\n", [] { scall(2); });
    EXPECT_FALSE(t.ended);
    // Searching from the end picks the overview drawn after the change; the earlier one still
    // shows 11 points.
    std::string tailpart = t.out.substr(t.out.rfind(head(kAll)));
    EXPECT_NE(tailpart.find(L("nb of points to draw .........300     21")), std::string::npos);
    EXPECT_NE(tailpart.find(L("nb of segments to draw .......300   10.000")), std::string::npos);
    EXPECT_NE(tailpart.find(L("increment ....................320    0.100")), std::string::npos);
    EXPECT_EQ(ptblock.np, 21);
}

TEST_F(Overview, MenuInFull) {
    ptblock.np = 3;
    ptblock.rnseg = 2.0f;
    ptblock.pti = -1.0f;
    ptblock.ptf = 1.0f;
    ptblock.ptd = 1.0f;
    ptblock.ptname = "Theta";
    std::string out = capture([] { scall(8); }, "99\n");
    const std::string zero5(5, '\0');
    EXPECT_EQ(out, head(kAll) + dashes() + L("           CURVES PARAMETERS") + dashes() +
                       L("         1 - FIXED PARAMETERS") +
                       L("max nb of fixed params ..........      4") +
                       L("current nb of fixed params ...100      0") +
                       L("current fixed parameters:") + L("name       value     type   index") +
                       dashes() + L("         2 - LEVEL PARAMETERS") +
                       L("nb of level curves ...........200      0") +
                       L("level initial value ..........210    0.000") +
                       L("level final   value ..........210    0.000") +
                       L("level increment ..............210    0.000") +
                       L("single level value ...........210    0.000") +
                       L("level name ...................210 " + zero5) + dashes() +
                       L("         3 - RUNNING POINT PARAMETERS") +
                       L("max nb of points ................   1000") +
                       L("nb of points to draw .........300      3") +
                       L("nb of segments to draw .......300    2.000") +
                       L("initial value ................310   -1.000") +
                       L("final   value ................310    1.000") +
                       L("increment ....................320    1.000") +
                       L("name .........................330 Theta") + dashes() +
                       L(expect::kMenuExit) + tail() + menu_choice());
}

}  // namespace
