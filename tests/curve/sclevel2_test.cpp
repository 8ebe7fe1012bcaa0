// Level parameters: the calculation types with their boxes, the menu commands, and the texts.
#include <gtest/gtest.h>

#include "curvetest.h"
#include "levels.h"

namespace {

const char kLev[] = "sclevel2   ";

// plevblock keeps its values from one call of sclevel2 to the next, so each test starts from
// fresh().
struct Levels : ::testing::Test {
    void SetUp() override { fresh(); }
};

// One row is one call. It has no expected levi or levf because the loop requires both to come back
// unchanged, even when count, increment and type are corrected.
struct LevCase {
    int type;
    float levi, levf, levd;
    int nlev;
    int nlev_after;
    float levd_after;
    int type_after;
    const char* box;  // a line the output holds, or "" for no output
};

TEST_F(Levels, CalculationTypes) {
    const float third = 1.0f / 3.0f;
    // Types 0 and 1 derive the increment from the count: 0 to 2 with 5 levels gives 2/4 = 0.5.
    // Types 2 and 3 derive the count: 1/0.3 = 3.33 gives 3 segments and 4 levels; then type 2
    // stretches the increment to 1/3, while type 3 keeps 0.3 and stops short. Type 4 forces the
    // count to 1, and types 7 and -1 become 2. An increment that cannot lead from initial to
    // final, or a quotient that overflows, ends as type 1 with one level and increment 1.
    const LevCase cases[] = {
        {0, 0.0f, 2.0f, 9.0f, 5, 5, 0.5f, 0, ""},
        {1, 0.0f, 1.0f, 9.0f, 1, 1, 1.0f, 1, ""},
        {1, 0.0f, 1.0f, 9.0f, 0, 1, 1.0f, 1, "==> NEED nb > 0"},
        {2, 0.0f, 1.0f, 0.1f, 0, 11, 0.1f, 2, ""},
        {3, 0.0f, 1.0f, 0.1f, 0, 11, 0.1f, 3, ""},
        {2, 0.1f, 0.7f, 0.2f, 0, 4, 0.2f, 2, ""},
        {2, 0.0f, 1.0f, 0.3f, 0, 4, third, 2, "==> RECOMPUTED:"},
        {3, 0.0f, 1.0f, 0.3f, 0, 4, 0.3f, 3, "==> final level not reached"},
        {2, 0.0f, 1.0f, 0.3333f, 0, 4, third, 2, ""},
        {3, 0.0f, 1.0f, 0.3333f, 0, 4, 0.3333f, 3, ""},
        {2, 1.0f, 1.0f, 0.5f, 0, 1, 0.5f, 2, ""},
        {2, 1.0f, 1.0f, -0.5f, 7, 1, 1.0f, 1, "==> INCONSISTENT LOOP"},
        {2, 0.0f, 1.0f, -0.1f, 7, 1, 1.0f, 1, "==> INCONSISTENT LOOP"},
        {3, 0.0f, 1.0f, 0.0f, 7, 1, 1.0f, 1, "==> INCONSISTENT LOOP"},
        {2, 1.0f, 0.0f, -0.25f, 0, 5, -0.25f, 2, ""},
        {2, 0.0f, 1e30f, 1e-10f, 0, 1, 1.0f, 1, "==> INCONSISTENT LOOP"},
        {4, 0.0f, 1.0f, 0.3f, 5, 1, 0.3f, 4, "==> RESETTING:"},
        {4, 0.0f, 1.0f, 0.3f, 1, 1, 0.3f, 4, ""},
        {7, 0.0f, 1.0f, 0.1f, 0, 11, 0.1f, 2, "==> RESETTING TYPE TO USE INCREMENT"},
        {-1, 0.0f, 1.0f, 0.1f, 0, 11, 0.1f, 2, "==> RESETTING TYPE TO USE INCREMENT"},
    };
    // The row from 0.1 to 0.7 by 0.2 guards the rounding: in float the quotient is 2.9999998,
    // which plain truncation would turn into 2 segments and 3 levels instead of 4.
    for (const LevCase& c : cases) {
        fresh();
        float i = c.levi, f = c.levf, d = c.levd;
        int n = c.nlev, type = c.type;
        ftext<35> name("lv");
        transcript t = run_console("\n\n", [&] { sclevel2(i, f, d, n, type, name, 1); });
        SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.levi) + " " +
                     std::to_string(c.levf) + " " + std::to_string(c.levd) + " " +
                     std::to_string(c.nlev));
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(n, c.nlev_after);
        EXPECT_EQ(d, c.levd_after);
        EXPECT_EQ(type, c.type_after);
        EXPECT_EQ(i, c.levi);
        EXPECT_EQ(f, c.levf);
        EXPECT_EQ(plevblock.nlev, n);
        EXPECT_EQ(plevblock.levd, d);
        // An empty box text demands silence, so the row where type 2 turns 0.3333 into 1/3 also
        // proves that a small adjustment is made without a message.
        if (*c.box) {
            EXPECT_NE(t.out.find(L(c.box)), std::string::npos);
        } else {
            EXPECT_EQ(t.out, "");
        }
    }
}

TEST_F(Levels, BoxesInFull) {
    float i = 0.0f, f = 1.0f, d = 0.3f;
    int n = 0, type = 2;
    ftext<35> name("lv");
    // The box shows the state before the correction: 4 levels and the old increment 0.300, then
    // the remainder 3.333 - 3 = 0.333, and last the new increment 1/3.
    std::string out = capture([&] { sclevel2(i, f, d, n, type, name, 1); }, "\n");
    EXPECT_EQ(out, warnhead(kLev) + L("Levels computed from increment:") +
                       L(" Calculation type    =    2") + L(" nb of levels        =    4") +
                       L(" initial             =    0.000") + L(" final               =    1.000") +
                       L(" increment           =    0.300") + L(" remainder/increment =    0.333") +
                       L("==> large remainder") + L("==> RECOMPUTED:") +
                       L(" increment =    0.333") + warntail());

    // Steps of -0.1 never lead from 0 to 1, so no count can be derived. The call leaves n = 1, d =
    // 1 and type = 1, and the next blocks build on these values: the order of the blocks matters.
    d = -0.1f;
    type = 3;
    out = capture([&] { sclevel2(i, f, d, n, type, name, 1); }, "\n");
    EXPECT_EQ(out, errhead(kLev) + L("Levels computed from increment:") +
                       L(" Calculation type    =    3") + L(" initial             =    0.000") +
                       L(" final               =    1.000") + L(" increment           =   -0.100") +
                       L("==> INCONSISTENT LOOP") + L("==> NEED TO CORRECT IT") +
                       L("==> SETTING SINGLE LEVEL") + L(" Nb of levels        =    1") +
                       L(" Calculation type    =    1") + errtail());

    n = -3;
    out = capture([&] { sclevel2(i, f, d, n, type, name, 1); }, "\n");
    EXPECT_EQ(out, errhead(kLev) + L("Computing increment from nb of curves") +
                       L(" Calculation type =    1") + L(" nb of curves =   -3") +
                       L("==> NEED nb > 0") + L("==> RESET nb =    1") + errtail());

    // The box prints the 5 passed in before it is reset to 1. The increment 1.000 is the one left
    // by the calls above.
    n = 5;
    type = 4;
    out = capture([&] { sclevel2(i, f, d, n, type, name, 1); }, "\n");
    EXPECT_EQ(out, warnhead(kLev) + L("Single level:") + L(" Calculation type    =    4") +
                       L(" nb of levels        =    5") + L(" initial             =    0.000") +
                       L(" final               =    1.000") + L(" increment           =    1.000") +
                       L("==> RESETTING:") + L(" Nb of levels        =    1") + warntail());
}

TEST_F(Levels, DefaultsAndTexts) {
    // None of these values is a default, so mode 5 has to replace them. The defaults of i and f, 0
    // and 1, are checked through the texts.
    float i = 7.0f, f = 7.0f, d = 7.0f;
    int n = 7, type = 3;
    ftext<35> name("xx");
    EXPECT_EQ(capture([&] { sclevel2(i, f, d, n, type, name, 5); }), "");
    EXPECT_EQ(type, 1);
    EXPECT_EQ(n, 11);
    EXPECT_EQ(d, 0.1f);
    EXPECT_EQ(name, ctext("level                              "));
    // The block keeps 5 characters of the name. levlabel is that name followed by levinfo, whose
    // leading blank separates the two.
    EXPECT_EQ(plevblock.levname, ctext("level"));
    EXPECT_EQ(plevblock.levinfo, ctext(" init = 0.000 final = 1.000 inc = 0.100            "));
    EXPECT_EQ(plevblock.levlabel,
              ctext("level init = 0.000 final = 1.000 inc = 0.100            "));

    // stored values come back in mode 3; a long name is cut to 5, a blank one gives one blank
    name = "altitude";
    i = -2.5f;
    f = 1000.0f;
    n = 2;
    type = 1;
    capture([&] { sclevel2(i, f, d, n, type, name, 1); });
    EXPECT_EQ(plevblock.levname, ctext("altit"));
    EXPECT_EQ(plevblock.levinfo.str().substr(0, 42), " init = -2.500 final = 1000.000 inc = 1002");
    EXPECT_EQ(plevblock.levlabel.str().substr(0, 12), "altit init =");
    float i3 = 0, f3 = 0, d3 = 0;
    int n3 = 0, type3 = 1;
    ftext<3> short_name("abc");
    capture([&] { sclevel2(i3, f3, d3, n3, type3, short_name, 3); });
    EXPECT_EQ(i3, -2.5f);
    EXPECT_EQ(f3, 1000.0f);
    EXPECT_EQ(n3, 2);
    // The name travels both ways: the 3-character argument receives "alt" from the stored "altit"
    // and is then stored again, so the block loses the last two letters.
    EXPECT_EQ(short_name, ctext("alt"));
    EXPECT_EQ(plevblock.levname, ctext("alt  "));

    name = "";
    capture([&] { sclevel2(i, f, d, n, type, name, 1); });
    // The first blank stands for the name, the second opens levinfo.
    EXPECT_EQ(plevblock.levlabel.str().substr(0, 8), "  init =");
}

// The level menu with its values.
std::string levmenu(const char* name, int type, const char* i, const char* f, const char* d, int n,
                    const char* single) {
    auto i4 = [](int v) {
        std::string s = std::to_string(v);
        return std::string(4 - s.size(), ' ') + s;
    };
    return head(kLev) + dashes() + L("         CURVES LEVEL PARAMETER") + dashes() +
           L(std::string("level name       : ") + name) + L("Calculation type = " + i4(type)) +
           L(std::string("level initial value ...........10 ") + i) +
           L(std::string("level final   value ...........11 ") + f) +
           L(std::string("level increment ...............12 ") + d) +
           L("modify init, final & inc ......13") +
           L("nb of level curves ............14 " + i4(n)) +
           L("modify init, final & nb .......15") +
           L(std::string("single level value ............20 ") + single) + dashes() +
           L(expect::kMenuExit) + tail();
}

TEST_F(Levels, MenuInFull) {
    float i = 0.0f, f = 1.0f, d = 0.5f;
    int n = 3, type = 1;
    ftext<5> name("depth");
    std::string out = capture([&] { sclevel2(i, f, d, n, type, name, 0); }, "99\n");
    EXPECT_EQ(out, levmenu("depth", 1, "   0.000", "   1.000", "   0.500", 3, "   0.000") +
                       menu_choice());
}

TEST_F(Levels, SingleLevelThenNewInitialIsNotRealigned) {
    float i = 0.0f, f = 1.0f, d = 0.1f;
    int n = 11, type = 1;
    ftext<35> name("lv");
    // Command 20 takes 2.5 as the single level, which leaves type 4, one level and a final value
    // of 2.5. Command 10 then moves the initial value alone.
    transcript t =
        run_console("20\n2.5\n10\n1\n99\n", [&] { sclevel2(i, f, d, n, type, name, 0); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(i, 1.0f);
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(d, 1.0f);
}

TEST_F(Levels, MenuAsksAgainForZeroIncrementAndNonPositiveCount) {
    float i = 0.0f, f = 1.0f, d = 0.1f;
    int n = 11, type = 1;
    ftext<35> name("lv");
    // 12 asks for the increment, 0 is refused, the empty line passes the box, 0.25 is taken and 99
    // leaves. Giving an increment turns type 1 into 2, so the count becomes 1/0.25 + 1 = 5.
    transcript t = run_console("12\n0\n\n0.25\n99\n", [&] { sclevel2(i, f, d, n, type, name, 0); });
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(warnhead(kLev) + L("Increment =    0.000") +
                         L("Increment MUST be non zero") + L("==> BACK TO QUERY") + warntail()),
              std::string::npos);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 0.25f);

    // Giving a count switches back to type 1, and the increment becomes 1/(4 - 1).
    t = run_console("14\n-2\n\n4\n99\n", [&] { sclevel2(i, f, d, n, type, name, 0); });
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(warnhead(kLev) + L("Nb of level curves =   -2") + L("MUST BE > 0") +
                         L("==> BACK TO QUERY") + warntail()),
              std::string::npos);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(d, 1.0f / 3.0f);

    // end of input inside a query ends the run
    t = run_console("12\n0\n\n", [&] { sclevel2(i, f, d, n, type, name, 0); });
    // The empty line after 0 passes the box, so it is the repeated query that finds no more input.
    EXPECT_TRUE(t.ended);
}

}  // namespace
