// Running point: initial and final values, increment and name, by mode and through their menus.
#include <gtest/gtest.h>

#include "curvetest.h"
#include "dialogs.h"
#include "runpoint.h"

namespace {

// Runs the running-point routines scptif, scptd and scptnam with scripted console replies, then
// compares the printed text, the caller's variables and the shared record ptblock. The record
// carries over from one call to the next, so fresh() runs before each test. Expected menus are
// built from the helpers below and matched character for character.
struct ScptValues : ::testing::Test {
    void SetUp() override { fresh(); }
};

// The head of the three value menus, naming the routine.
std::string valuehead(const char* name) {
    return head(name) + dashes() + L("RUNNING POINT parameters :                 ") + dashes();
}
std::string valuetail() { return dashes() + L(expect::kMenuExit) + tail(); }

struct ModeCase {
    int inter;
    // One triple serves both checks, because the caller's variables and ptblock must agree after
    // the call.
    float pti, ptf, ptd;  // expected after the call
};

TEST_F(ScptValues, StartingValuesByModeAndNoCheck) {
    // stored 0.5 to 2.0 by 0.25; the caller passes 3 to -4 by -0.5 (a downward loop, accepted)
    const ModeCase cases[] = {
        {1, 3.0f, -4.0f, -0.5f}, {7, 3.0f, -4.0f, -0.5f}, {-1, 3.0f, -4.0f, -0.5f},
        {3, 0.5f, 2.0f, 0.25f},  {5, 0.0f, 1.0f, 0.1f},
    };
    for (const ModeCase& c : cases) {
        // The previous case has overwritten ptblock, so each mode starts again from a reset state.
        fresh();
        ptblock.pti = 0.5f;
        ptblock.ptf = 2.0f;
        ptblock.ptd = 0.25f;
        float a = 3.0f, b = -4.0f, d = -0.5f;
        // With no replies supplied, a routine that tried to read would end the run, so these modes
        // must work without asking.
        transcript t = run_console("", [&] {
            scptif(a, b, c.inter);
            scptd(d, c.inter);
        });
        SCOPED_TRACE(c.inter);
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(t.out, "");
        EXPECT_EQ(a, c.pti);
        EXPECT_EQ(b, c.ptf);
        EXPECT_EQ(d, c.ptd);
        EXPECT_EQ(ptblock.pti, c.pti);
        EXPECT_EQ(ptblock.ptf, c.ptf);
        EXPECT_EQ(ptblock.ptd, c.ptd);
    }
    // A zero increment is stored as it is, not rejected or replaced.
    float zero = 0.0f;
    capture([&] { scptd(zero, 1); });
    EXPECT_EQ(ptblock.ptd, 0.0f);
}

TEST_F(ScptValues, BoundsMenu) {
    ptblock.pti = 0.5f;
    ptblock.ptf = 2.0f;
    float a = 9.0f, b = 9.0f;
    // Reply 10 picks the initial value and -1.5 replaces it. The 7 matches no entry, so the menu
    // just appears again. After 11, the empty line keeps 2.0, and 99 leaves. Mode 2 starts from
    // the stored bounds, so the caller's 9.0 never shows.
    transcript t = run_console("10\n-1.5\n7\n11\n\n99\n", [&] { scptif(a, b, 2); });
    EXPECT_FALSE(t.ended);
    auto menu = [](const char* i, const char* f) {
        return valuehead("scptif     ") + L(std::string("initial value .................10 ") + i) +
               L(std::string("final   value .................11 ") + f) + valuetail();
    };
    EXPECT_EQ(t.out, menu("   0.500", "   2.000") + menu_choice() +
                         real_def("initial value", "0.500000    ", "-1.50000    ") +
                         menu("  -1.500", "   2.000") + menu_choice() +
                         menu("  -1.500", "   2.000") + menu_choice() +
                         real_def("final value", " 2.00000    ", " 2.00000    ") +
                         menu("  -1.500", "   2.000") + menu_choice());
    EXPECT_EQ(a, -1.5f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(ptblock.pti, -1.5f);
    EXPECT_EQ(ptblock.ptf, 2.0f);
}

TEST_F(ScptValues, IncrementMenu) {
    float d = 0.2f;
    transcript t = run_console("10\n-0.05\n99\n", [&] { scptd(d, 0); });
    EXPECT_FALSE(t.ended);
    auto menu = [](const char* v) {
        return valuehead("scptd      ") + L(std::string("increment .....................10 ") + v) +
               valuetail();
    };
    // The same value appears in two formats: -.500000E-01 in the reply's echo, -0.050 in the menu.
    EXPECT_EQ(t.out, menu("   0.200") + menu_choice() +
                         real_def("increment", "0.200000    ", "-.500000E-01") + menu("  -0.050") +
                         menu_choice());
    EXPECT_EQ(d, -0.05f);
    EXPECT_EQ(ptblock.ptd, -0.05f);

    // end of input in the menu ends the run
    EXPECT_TRUE(run_console("10\n", [&] { scptd(d, 2); }).ended);
}

TEST_F(ScptValues, NameByModeKeepsFiveCharacters) {
    ftext<35> long_name("anything");
    EXPECT_EQ(capture([&] { scptnam(long_name, 5); }), "");
    EXPECT_EQ(long_name, ctext("Point.parameter                    "));
    EXPECT_EQ(ptblock.ptname, ctext("Point"));

    ftext<3> short_name("xyz");
    capture([&] { scptnam(short_name, 5); });
    // The default is cut to the caller's three characters before it is stored, hence "Poi  " and
    // not "Point" in ptblock.
    EXPECT_EQ(short_name, ctext("Poi"));
    EXPECT_EQ(ptblock.ptname, ctext("Poi  "));

    // the stored name comes back padded to the caller's length
    ftext<8> stored("zzzzzzzz");
    // Mode 3 reads the "Poi  " left by the call above, so the order of these blocks matters.
    capture([&] { scptnam(stored, 3); });
    EXPECT_EQ(stored, ctext("Poi     "));

    // the caller's own name in odd modes; an empty text gives a blank name
    ftext<7> own("Azimuth");
    capture([&] { scptnam(own, 1); });
    EXPECT_EQ(ptblock.ptname, ctext("Azimu"));
    // The text has length zero, so the q behind it must survive: nothing may be written past the
    // caller's length.
    char none = 'q';
    capture([&] { scptnam(vtext(&none, 0), 1); });
    EXPECT_EQ(ptblock.ptname, ctext("     "));
    EXPECT_EQ(none, 'q');
}

TEST_F(ScptValues, NameMenu) {
    ptblock.ptname = "Theta";
    ftext<10> name("ignored");
    transcript t = run_console("10\nPlunge.angle\n99\n", [&] { scptnam(name, 2); });
    EXPECT_FALSE(t.ended);
    auto menu = [](const std::string& v) {
        return valuehead("scptnam    ") + L("name ..........................10 " + v) + valuetail();
    };
    // The typed name is cut to the 10 characters of the field.
    const std::string ask = text_def("running point parameter name", "Theta", "Plunge.ang", 10);
    // The second menu shows all ten characters of the caller's field, while ptblock keeps just the
    // first five, "Plung".
    EXPECT_EQ(t.out, menu("Theta     ") + menu_choice() + ask + menu("Plunge.ang") + menu_choice());
    EXPECT_EQ(name, ctext("Plunge.ang"));
    EXPECT_EQ(ptblock.ptname, ctext("Plung"));
}

}  // namespace
