// Fixed parameters: count in use, slot defaults, types and their texts, the menu commands,
// range resets of count, type and slot.
#include <gtest/gtest.h>

#include "curvetest.h"
#include "fixparams.h"

namespace {

const char kFix[] = "scparfix   ";

struct Fixed : ::testing::Test {
    void SetUp() override {
        fresh();
        use(1);
    }
    // Sets the count in use silently.
    static void use(int n) {
        // scparfixnb can change the count through its argument, so n is a copy. Counts from 0 to 4
        // pass in silence; others raise messages and a question, for which there is no input here.
        capture([&] { scparfixnb(n, 1); });
    }
};

// One call of scparfix1 with a 10-character name and a 35-character value text.
struct slotcall {
    // A call writes its results back into these fields, so several run() calls on one object
    // continue from the last result. Slots count from 1 and the arrays of pfixblock from 0: slot 1
    // is pfix[0].
    ftext<10> name;
    ftext<35> value;
    int type = 0, integer = 0, slot = 1;
    float real = 0.0f;
    transcript run(int inter, const std::string& input = "") {
        return run_console(input,
                           [&] { scparfix1(name, type, real, integer, value, slot, inter); });
    }
};

TEST_F(Fixed, DefaultSlot) {
    slotcall c;
    c.type = 3;
    c.value = "junk";
    EXPECT_EQ(c.run(5).out, "");
    EXPECT_EQ(c.name, ctext("parameter "));
    EXPECT_EQ(c.type, 1);
    EXPECT_EQ(c.real, 0.0f);
    EXPECT_EQ(c.integer, 0);
    EXPECT_EQ(c.value.str(), " 0.000000" + std::string(26, ' '));
    EXPECT_EQ(pfixblock.pfixname[0], ctext("param"));
    EXPECT_EQ(pfixblock.pfixvalue[0], ctext(" 0.000000   "));
    // The info text is built from the longer name, not from the 5 characters stored, and is cut to
    // 17: the last three zeros of 0.000000 are lost.
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("parameter = 0.000"));
    EXPECT_EQ(pfixblock.ipfixtype[0], 1);
}

// type says which of real, integer and value is the source. The call derives or clears the others,
// so the rows pass misleading values in them.
struct TypeCase {
    int type;
    float real;
    int integer;
    const char* value;  // value text passed
    float real_after;
    int integer_after;
    const char* value_after;  // first 12 stored
    const char* info;         // first 17 stored
};

TEST_F(Fixed, TypesKeepTheirValuesConsistent) {
    // Type 1 truncates towards zero, so -2.7 gives -2, and limits the integer to 2147483647 when
    // the real is 1.5e12. Type 2 copies the integer to the real. Type 3 clears both numbers and
    // keeps the text, cut to 12 characters in the block; its leading blanks stay there but are
    // dropped from the info text. Type 0 clears the numbers and shows the name alone.
    const TypeCase cases[] = {
        {0, 3.5f, 7, "x", 0.0f, 0, "---         ", "nm               "},
        {1, -2.7f, 9, "x", -2.7f, -2, "-2.700000   ", "nm = -2.700000   "},
        {1, 1.5e12f, 9, "x", 1.5e12f, 2147483647, " 0.15E+13   ", "nm = 0.15E+13    "},
        {2, 9.0f, 42, "x", 42.0f, 42, "42          ", "nm = 42          "},
        {2, 9.0f, -1234567, "x", -1234567.0f, -1234567, "-1234567    ", "nm = -1234567    "},
        {3, 9.0f, 9, "  granite  ", 0.0f, 0, "  granite   ", "nm = granite     "},
        {3, 9.0f, 9, "abcdefghijklmnopq", 0.0f, 0, "abcdefghijkl", "nm = abcdefghijkl"},
    };
    for (const TypeCase& t : cases) {
        fresh();
        use(1);
        slotcall c;
        c.name = " nm";
        c.type = t.type;
        c.real = t.real;
        c.integer = t.integer;
        c.value = std::string(t.value);
        transcript r = c.run(1);
        SCOPED_TRACE(std::to_string(t.type) + " " + t.value);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(c.real, t.real_after);
        EXPECT_EQ(c.integer, t.integer_after);
        EXPECT_EQ(pfixblock.pfix[0], t.real_after);
        EXPECT_EQ(pfixblock.ipfix[0], t.integer_after);
        EXPECT_EQ(pfixblock.pfixvalue[0], ctext(std::string_view(t.value_after)));
        EXPECT_EQ(pfixblock.pfixinfo[0], ctext(std::string_view(t.info)));
        EXPECT_EQ(pfixblock.pfixname[0], ctext(" nm  "));
    }
}

TEST_F(Fixed, NoSlotInUse) {
    use(0);
    slotcall c;
    c.name = "keep";
    c.type = 2;
    c.integer = 5;
    transcript t = c.run(2, "\n");
    EXPECT_EQ(t.out, warnhead(kFix) + L("nparfix =      0") + L("need to set nparfix > 1 first") +
                         L("=====> NO ACTION") + warntail0());
    // The refusal stores nothing: the block still holds zero bytes, which differ from the blanks
    // of an empty text.
    EXPECT_EQ(pfixblock.ipfixtype[0], 0);
    EXPECT_EQ(pfixblock.pfixname[0], ftext<5>());
    EXPECT_EQ(c.name, ctext(std::string(5, 0) + "     "));  // mode 2 loaded the zero slot first
}

TEST_F(Fixed, OutOfRangeTypeSlotAndCountAreReset) {
    use(2);
    // A type outside 0 to 3 is reset to 0, so the real 4.0 is not kept and the value text is
    // dashes. The n declines the stop question; the Enters after it are for pauses.
    for (int bad : {5, -1}) {
        slotcall c;
        c.type = bad;
        c.real = 4.0f;
        transcript t = c.run(1, "n\n\n\n");
        EXPECT_FALSE(t.ended);
        EXPECT_NE(t.out.find(L("  ===> reset ipfixtypea =      0")), std::string::npos);
        EXPECT_EQ(c.type, 0);
        EXPECT_EQ(pfixblock.pfixvalue[0], ctext("---         "));
    }

    // The record has 4 slots, but the limit is the count in use, here 2. Slot 3 becomes 2, so the
    // value goes to index 1 and index 2 stays 0.
    slotcall c;
    c.slot = 3;
    c.type = 1;
    c.real = 1.0f;
    transcript t = c.run(1, "n\n\n\n");
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(L("  ===> reset ifix1 =      2")), std::string::npos);
    EXPECT_EQ(c.slot, 2);
    EXPECT_EQ(pfixblock.pfix[1], 1.0f);
    EXPECT_EQ(pfixblock.pfix[2], 0.0f);

    // a slot outside the record in mode 3: the settled slot is read, nothing outside
    pfixblock.pfixvalue[1] = "kept";
    // Filling slot 2 by hand makes the load recognisable. Slot 99 must be settled to 2 before it
    // serves as an index, or the read would go past the arrays.
    pfixblock.ipfixtype[1] = 3;
    slotcall far;
    far.slot = 99;
    t = far.run(3, "n\n\n\n");
    EXPECT_EQ(far.slot, 2);
    EXPECT_EQ(far.type, 3);
    EXPECT_EQ(far.value.str().substr(0, 5), "kept ");

    // answering yes to the stop question ends the run
    slotcall stop;
    stop.type = 9;
    t = stop.run(1, "\n");
    EXPECT_TRUE(t.ended);

    // A negative count becomes the maximum 4 just as an excessive one does, unlike a bad type,
    // which becomes 0.
    for (int bad : {-1, 7}) {
        int n = bad;
        t = run_console("n\n\n\n", [&] { scparfixnb(n, 1); });
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(n, 4);
        EXPECT_EQ(pfixblock.nparfix, 4);
        EXPECT_NE(t.out.find(L("  ===> reset nparfixa =      4")), std::string::npos);
    }
    int n = 3;
    EXPECT_EQ(capture([&] { scparfixnb(n, 5); }), "");
    EXPECT_EQ(pfixblock.nparfix, 0);
}

TEST_F(Fixed, CountMenu) {
    int n = 0;
    std::string menu0 = head("scparfixnb ") + dashes() + L("          CURVES FIXED PARAMETERS   ") +
                        dashes() + L("max nb of fixed params ..........      4") +
                        L("current nb of fixed params ....10      0") + dashes() +
                        L(expect::kMenuExit) + tail();
    transcript t = run_console("10\n3\n99\n", [&] { scparfixnb(n, 4); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out.find(menu0 + menu_choice()), 0u);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(pfixblock.nparfix, 3);
}

// The slot menu for a type-1 slot named "a" holding 1.5.
std::string slotmenu_a() {
    return head(kFix) + dashes() + L("          CURVES FIXED PARAMETERS    ") + dashes() +
           L("max nb of fixed params .........      4") +
           L("current nb of fixed params .....      1") + dashes() + L("Parameter to modify") +
           dashes() + L("index  ..........................      1") +
           L("name ..........................10 a         ") +
           L("type ..........................20      1") +
           L("real      value ...............30    1.500") +
           L("integer   value .................      1") +
           L("character value .................  1.500000" + std::string(26, ' ')) +
           L("info: a = 1.500000        ") + dashes() + L(expect::kMenuExit) + tail();
}

TEST_F(Fixed, SlotMenuCommands) {
    // One object runs through all the steps, so the name a, and later rock, carries over from call
    // to call.
    slotcall c;
    c.name = "parameter";
    c.type = 1;
    c.real = 1.5f;
    // rename to "a", then leave
    transcript t = c.run(0, "10\na\n99\n");
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(slotmenu_a()), std::string::npos);
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("a = 1.500000     "));

    // a value command for another type: the box, nothing changes
    c.type = 2;
    c.integer = 8;
    t = c.run(0, "30\n\n99\n");
    EXPECT_NE(t.out.find(warnhead(kFix) + L("Wrong type of parameter") + L("=====> NO ACTION") +
                         warntail0()),
              std::string::npos);
    EXPECT_EQ(c.integer, 8);
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("a = 8            "));

    // type 0 renamed: the name alone
    c.type = 0;
    t = c.run(0, "10\nrock\n99\n");
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("rock             "));
    EXPECT_EQ(pfixblock.pfixvalue[0], ctext("---         "));

    // integer value through command 40
    c.type = 2;
    t = c.run(0, "40\n-17\n99\n");
    EXPECT_EQ(c.integer, -17);
    EXPECT_EQ(c.real, -17.0f);
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("rock = -17       "));

    // text value through command 50
    c.type = 3;
    t = c.run(0, "50\nschist\n99\n");
    EXPECT_EQ(pfixblock.pfixvalue[0], ctext("schist      "));
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("rock = schist    "));
}

TEST_F(Fixed, TypeChangeKeepsValuesUntilTheNextCall) {
    slotcall c;
    c.name = "p";
    c.type = 1;
    c.real = 2.5f;
    // Command 20 changes only the type. The real, the integer and the texts still belong to type
    // 1, because they are not aligned with the new type before the menu is left.
    transcript t = c.run(0, "20\n3\n99\n");
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(L(std::string(28, '-')) + L("Parameter type:")), std::string::npos);
    EXPECT_EQ(c.type, 3);
    EXPECT_EQ(c.real, 2.5f);
    EXPECT_EQ(c.integer, 2);
    EXPECT_EQ(pfixblock.ipfixtype[0], 3);
    EXPECT_EQ(pfixblock.pfix[0], 2.5f);
    EXPECT_EQ(pfixblock.pfixvalue[0], ctext(" 2.500000   "));
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("p = 2.500000     "));

    slotcall again;
    // Mode 3 loads the slot as type 3, which clears the numbers. The printed real is now the text
    // itself, and with its leading blank dropped the info text reads as before.
    again.run(3);
    EXPECT_EQ(again.type, 3);
    EXPECT_EQ(again.real, 0.0f);
    EXPECT_EQ(again.integer, 0);
    EXPECT_EQ(pfixblock.pfix[0], 0.0f);
    EXPECT_EQ(pfixblock.pfixinfo[0], ctext("p = 2.500000     "));
}

}  // namespace
