// Colour table: the start-up table, the number of colours with its reduction check, one entry
// with its index and component resets, the menus' cancel, and the colour table file reader.
#include <gtest/gtest.h>

#include "plot_util.h"
#include "units.h"

using namespace plt;

TEST(ColourTable, StartUpPrintsItsBoxAndFillsTheDefaultTable) {
    // fresh() is used here, not startup() as in the other tests, because filling the table is the
    // call under test.
    fresh();
    const std::string out = out_of("", [] { scolortable(5); });
    EXPECT_EQ(out, frame_head("scolortable") +
                       " INITIALIZING COLOR TABLE:\n 0   -> BKG = WHITE\n 1   -> FRG = BLACK\n"
                       " 2-4 -> RGB COLORS\n 5-7 -> CMY COLORS\n 8   -> GREY 50%\n");
    EXPECT_EQ(plt2blk.ncolor, 12);
    EXPECT_EQ(plt2blk.colorflag, 1);
    EXPECT_EQ(pltcharblk.colornam[0].str(), "White-bk");
    EXPECT_EQ(pltcharblk.colornam[8].str(), "Grey20  ");
    // Components are percentages. The start-up red is at half intensity, unlike the 100 that
    // scolorrgb sets in its mode 5.
    EXPECT_EQ(plt2blk.red[2], 50.0f);
    EXPECT_EQ(plt2blk.blue[12], 30.0f);
}

// Mode 1 stores the number, mode 3 reads it back and mode 5 sets the default. Valid colour indices
// run from 0 to ncolor, so lowering the number can strand a current colour; the reduction check
// then wraps it modulo ncolor + 1.
TEST(ColourTable, NumberOfColours) {
    startup();
    plt2blk.linecolor = 5;  // fill and text colours are 0, the background: always valid
    int n = 1;
    std::string out = out_of("", [&] { scolornb(n, 1); });
    EXPECT_EQ(plt2blk.ncolor, 1);
    // The flag is 0 with a single colour and returns to 1 once there are 12.
    EXPECT_EQ(plt2blk.colorflag, 0);
    EXPECT_EQ(plt2blk.linecolor, 1);  // 5 modulo 2
    EXPECT_EQ(out,
              " The nb of colors has been reduced\n"
              " ==> checking current set up versus new max\n" +
                  warning_box("slinecolor ",
                              {"trying to set color nb =      5", "when max color nb      =      1",
                               "===> RESET color nb    =      1"}) +
                  " ==> checking done\n");
    n = 12;
    // Raising the number cannot strand a colour, so neither the check nor its messages run.
    EXPECT_EQ(out_of("", [&] { scolornb(n, 1); }), "");
    EXPECT_EQ(plt2blk.colorflag, 1);

    struct reset_case {
        int given, stored;
        const char* limit_line;
    };
    for (const reset_case& c :
         {reset_case{13, 12, "max nb of color  =  12"}, reset_case{0, 1, "min nb of color  = 1"}}) {
        n = c.given;
        out = out_of("", [&] { scolornb(n, 1); });
        // Position 0 means that the warning comes before any other output, including the reduction
        // check.
        EXPECT_EQ(out.find(warning_head("scolornb   ") + " trying to set nb of color  = " +
                           fi(c.given, 3) + "\n " + c.limit_line + "\n"),
                  0u);
        EXPECT_NE(out.find(" ===> RESET nb of color = " + fi(c.stored, 3) + "\n"),
                  std::string::npos);
        EXPECT_EQ(plt2blk.ncolor, c.stored);
        // Back to 12, so that both cases start from the full table and the mode 3 read below finds
        // 12.
        n = 12;
        out_of("", [&] { scolornb(n, 1); });
    }
    n = 99;
    EXPECT_EQ(out_of("", [&] { scolornb(n, 3); }), "");
    EXPECT_EQ(n, 12);

    // 5: four colours, announced, and no reduction check.
    plt2blk.linecolor = 9;
    out = out_of("", [&] { scolornb(n, 5); });
    EXPECT_EQ(out, frame_head("scolornb   ") +
                       " INITIALIZING NUMBER OF COLORS TO:   4\n"
                       " NB of colors =   4 ==> Color plot\n");
    EXPECT_EQ(plt2blk.ncolor, 4);
    // 9 is above the new maximum of 4. The check would have wrapped it to 9 modulo 5 = 4, so the
    // unchanged value shows that it was skipped.
    EXPECT_EQ(plt2blk.linecolor, 9);
}

TEST(ColourTable, NumberOfColoursMenuCancelsAndUpdates) {
    startup();
    int n = 0;
    // Command 10 asks for the new number, 3 answers it and 98 leaves without storing.
    std::string out = out_of("10\n3\n98\n", [&] { scolornb(n, 2); });
    const std::string menu = frame_head("scolornb   ") + " SETTING THE NUMBER OF COLORS:\n" +
                             dashes() + " max nb of colors ................  12\n" +
                             " current nb of colors ............  12\n" +
                             " new nb of colors to apply .....10  12\n" + dashes() +
                             " CANCEL AND EXIT ...............98\n" +
                             " UPDATE AND EXIT ...............99\n" + frame_tail();
    // Only the beginning is compared, because the menu is printed again after command 10, then
    // with 3 as the new number.
    EXPECT_EQ(out.substr(0, menu.size()), menu);
    EXPECT_NE(out.find(" new nb of colors to apply .....10   3\n"), std::string::npos);
    EXPECT_EQ(plt2blk.ncolor, 12);
    // Cancelling protects the stored number but not the caller's variable, which keeps the edited
    // 3.
    EXPECT_EQ(n, 3);
    out = out_of("10\n3\n99\n", [&] { scolornb(n, 2); });
    EXPECT_EQ(plt2blk.ncolor, 3);
    EXPECT_NE(out.find(" NB of colors =   3 ==> Color plot\n"), std::string::npos);
}

TEST(ColourTable, OneEntry) {
    startup();
    ftext<35> name("Orange");
    struct entry_case {
        int index, stored_at;
        float red, stored_red;
        bool warned;
    };
    const entry_case cases[] = {{15, 2, 10, 10, true},
                                {-3, 1, 10, 10, true},
                                {0, 0, 120, 100, true},
                                {5, 5, -5, 0, true},
                                {7, 7, 40, 40, false}};
    for (const entry_case& c : cases) {
        int index = c.index;
        float r = c.red, g = 20, b = 30;
        const std::string out = out_of("", [&] { scolorrgb(index, name, r, g, b, 1); });
        EXPECT_EQ(index, c.stored_at) << c.index;
        EXPECT_EQ(plt2blk.red[c.stored_at], c.stored_red) << c.index;
        EXPECT_EQ(pltcharblk.colornam[c.stored_at].str(), "Orange  ");
        EXPECT_EQ(!out.empty(), c.warned) << c.index;
    }
    int index = 15;
    float r = 0, g = 0, b = 0;
    const std::string out = out_of("", [&] { scolorrgb(index, name, r, g, b, 1); });
    EXPECT_EQ(out,
              warning_box("scolorrgb  ", {"trying to set color nb = 15", "when nb of color  = 12",
                                          "===> RESET nb of color = 2"}));
    // 3 reads back without a test; a short name text gets the name cut.
    ftext<4> shortname;
    index = 8;
    EXPECT_EQ(out_of("", [&] { scolorrgb(index, shortname, r, g, b, 3); }), "");
    EXPECT_EQ(shortname.str(), "Grey");
    EXPECT_EQ(pltcharblk.colornam[8].str(), "Grey    ");  // stored back cut
    EXPECT_EQ(r, 80.0f);
    // An index outside the table in a read-back mode is refused.
    index = 13;
    EXPECT_NE(out_of("", [&] { scolorrgb(index, name, r, g, b, 3); }).find(expect::kNoAction),
              std::string::npos);
    // 5: own defaults at full intensity, entries 5 to 12 kept.
    index = 6;
    out_of("", [&] { scolorrgb(index, name, r, g, b, 5); });
    EXPECT_EQ(plt2blk.red[2], 100.0f);
    EXPECT_EQ(plt2blk.green[3], 100.0f);
    EXPECT_EQ(pltcharblk.colornam[6].str(), "Magenta ");
    EXPECT_EQ(name.str().substr(0, 9), "Magenta  ");
}

TEST(ColourTable, OneColourMenuEditsAndCancels) {
    startup();
    int index = 3;
    ftext<35> name;
    float r = 0, g = 0, b = 0;
    // Command 10 is answered with 0, which is refused, then 4. Command 20 takes the name, command
    // 30 the three components, and 98 cancels. The second 10 in the text is the red value, not a
    // command.
    const std::string input = "10\n0\n4\n20\nTeal\n30\n10\n20\n30\n98\n";
    std::string out = out_of(input, [&] { scolorrgb(index, name, r, g, b, 2); });
    EXPECT_NE(out.find(" color index ...................10 3\n"
                       " current color name .............. Green   \n"
                       " new    color  name ............20 Green" +
                       rep(30, ' ') + "\n"),
              std::string::npos);
    EXPECT_NE(out.find("         |   red% | green% |  blue% |\n"
                       "  current|    0.0 |   50.0 |    0.0 |\n"
                       "      new|    0.0 |   50.0 |    0.0 |\n"),
              std::string::npos);
    EXPECT_NE(out.find(" inside  [1,12]"), std::string::npos);  // index 0 refused
    EXPECT_NE(out.find("      new|   10.0 |   20.0 |   30.0 |\n"), std::string::npos);
    EXPECT_EQ(pltcharblk.colornam[4].str(), "Blue    ");  // cancelled: nothing stored
    EXPECT_EQ(plt2blk.red[4], 0.0f);
    // The chosen index survives the cancel, so the next call opens on entry 4 without needing
    // command 10.
    EXPECT_EQ(index, 4);
    out = out_of("20\nTeal\n99\n", [&] { scolorrgb(index, name, r, g, b, 2); });
    EXPECT_EQ(pltcharblk.colornam[4].str(), "Teal    ");
}

TEST(ColourTable, TableMenu) {
    startup();
    int n = 2;
    out_of("", [&] { scolornb(n, 1); });
    const std::string out = out_of("200\n0\n99\n77\n99\n", [] { scolortable(2); });
    const std::string menu =
        frame_head("scolortable") + " SETTING COLOR TABLE\n" + dashes() +
        " Current nb of colors:    2\n" + dashes() +
        " |index|      name|   red% | green% |  blue% |\n" +
        " |   0 |  White-bk|  100.0 |  100.0 |  100.0 |\n" +
        " |   1 |  Black   |    0.0 |    0.0 |    0.0 |\n" +
        " |   2 |  Red     |   50.0 |    0.0 |    0.0 |\n" + dashes() +
        " modify nb of colors ..........100\n modify rgb color content .....200\n"
        " read color table from file ...300\n" +
        dashes() + L(expect::kMenuExit) + frame_tail();
    ASSERT_EQ(out.substr(0, menu.size()), menu);
    EXPECT_NE(out.find(" inside  [0,2]"), std::string::npos);
    EXPECT_NE(out.find(" color index ...................10 0\n"), std::string::npos);
    size_t count = 0;
    for (size_t p = out.find(" SETTING COLOR TABLE\n"); p != std::string::npos;
         p = out.find(" SETTING COLOR TABLE\n", p + 1))
        ++count;
    EXPECT_EQ(count, 3u);  // after 200 and after 77
}

namespace {
// The colour table file of the running test (tests may run in parallel in one folder), short
// enough for the 25-character name the reader keeps.
std::string table_file() {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // 16 characters plus ".txt" make 20, within the 25. Tests that use this helper must differ in
    // the first 16 characters of their names, or they would share a file.
    return test.substr(0, 16) + ".txt";
}
// Reads the colour table file of the given text through command 300 of the table menu.
transcript read_table(const std::string& content) {
    write_file(table_file(), content);
    // 99 leaves the table menu once the reader has returned to it.
    return run_console("300\n" + table_file() + "\n99\n", [] { scolortable(2); });
}
// Expected in the success report and in the error box alike.
std::string closed_line() { return " Input file " + table_file() + " is closed\n"; }
}  // namespace

// The first number is the highest index, so 3 calls for four entries, 0 to 3. Commas and blanks
// both separate values, either kind of quote may enclose a name, text after the name is ignored
// and blank lines are skipped.
TEST(ColourFile, ThreeColoursInAnyOrder) {
    startup();
    const transcript t = read_table(
        "3\n"
        "3, 10, 20, 30, 'Dark green'\n"
        "0 100 100 100 Paper extra words\n"
        "1 0 0 0 \"Ink\"\n"
        "\n"
        "2 90 10 5.5e0 Scarlet\n");
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(plt2blk.ncolor, 3);
    EXPECT_EQ(pltcharblk.colornam[3].str(), "Dark gre");
    EXPECT_EQ(pltcharblk.colornam[0].str(), "Paper   ");
    EXPECT_EQ(pltcharblk.colornam[1].str(), "Ink     ");
    EXPECT_EQ(plt2blk.blue[2], 5.5f);
    EXPECT_EQ(pltcharblk.colornam[4].str(), "Blue    ");  // not named: kept
    // The report gives the number of colours, 3, although four entries were read.
    EXPECT_NE(t.out.find(frame_head("scolortable") + closed_line() +
                         " Could read up to:   12 DATA\n Actually read   :    3 DATA\n" +
                         frame_tail()),
              std::string::npos);
    // Unit 20 must be closed again after a successful read as well as after a failed one.
    EXPECT_FALSE(uisopen(20));
}

TEST(ColourFile, BadFilesGiveTheirBoxAndCloseTheFile) {
    struct bad_file {
        std::string content;
        int readno;
        bool eof;
        // The count takes effect as soon as it is read, so a file that fails later still leaves 2,
        // while an unreadable count leaves the 12 of the start-up table.
        int ncolor;  // afterwards
    };
    const bad_file cases[] = {
        {"", 1, true, 12},
        {"three\n", 1, false, 12},
        {"2\n0 100 100 100 White\n1 0 0 0 Black\n", 4, true, 2},
        {"2\n0 100 x 100 White\n", 2, false, 2},
        {"2\n0 100 100 100 White\n1 0 0 0 'Black\n", 4, true, 2},
        {std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\xff\xfe\n\x01\x02",
                     15),
         1, false, 12},
        {"3.5\n", 1, false, 12},
    };
    for (const bad_file& c : cases) {
        // Start-up again for each file, since an earlier case may have left two colours.
        startup();
        const transcript t = read_table(c.content);
        EXPECT_FALSE(t.ended) << c.readno;
        std::string box = error_head("scolortable");
        // The end-of-file line appears only when the text runs out; a malformed value goes
        // straight to the line number.
        if (c.eof) box += " END OF FILE REACHED UNEXPECTEDLY\n";
        box +=
            " WHILE READING LINE NUMBER  " + fi(c.readno, 4) + "\n" + closed_line() + star_line();
        EXPECT_NE(t.out.find(box), std::string::npos) << c.content;
        EXPECT_EQ(plt2blk.ncolor, c.ncolor) << c.content;
        EXPECT_FALSE(uisopen(20));
    }
    // Entries read before the failure stay applied.
    startup();
    // Entry 0 is complete and is applied; entry 1 then fails on the y in its blue component.
    read_table("2\n0 1 2 3 Grey\n1 0 0 y Black\n");
    EXPECT_EQ(pltcharblk.colornam[0].str(), "Grey    ");
    EXPECT_EQ(plt2blk.red[0], 1.0f);
    EXPECT_EQ(pltcharblk.colornam[1].str(), "Black   ");
}

TEST(ColourFile, OutOfRangeValuesAreResetWithWarnings) {
    startup();
    const transcript t =
        read_table("20\n" + std::string("15 150 -1 50 Overlong-name-of-a-colour\n"
                                        "-2 0 0 0 Neg\n"
                                        "0 0 0 0 a\n1 0 0 0 b\n2 0 0 0 c\n3 0 0 0 d\n4 0 0 0 e\n5 "
                                        "0 0 0 f\n6 0 0 0 g\n"
                                        "7 0 0 0 h\n8 0 0 0 i\n9 0 0 0 k\n12 0 0 0 j\n"));
    EXPECT_NE(t.out.find(" max nb of color  =  12\n"), std::string::npos);
    EXPECT_EQ(plt2blk.ncolor, 12);
    EXPECT_NE(t.out.find(" ===> RESET nb of color = 2\n"), std::string::npos);  // 15 mod 13
    EXPECT_NE(t.out.find(" ==> RESET red (%) =      100.000000\n"), std::string::npos);
    EXPECT_EQ(plt2blk.red[2], 0.0f);  // overwritten by the later entry for index 2
    // The entry for -2 was stored here first; the later one for index 1 replaces it, as the last
    // entry for an index wins.
    EXPECT_EQ(pltcharblk.colornam[1].str(), "b       ");
    EXPECT_NE(t.out.find(" Actually read   :   12 DATA\n"), std::string::npos);
}

TEST(ColourFile, MissingFileAsksAgain) {
    startup();
    // One colour still needs two entries, 0 and 1.
    write_file("MissingFile.txt", "1\n0 100 100 100 W\n1 0 0 0 K\n");
    const transcript t =
        run_console("300\nnosuch.txt\nMissingFile.txt\n99\n", [] { scolortable(2); });
    EXPECT_NE(t.out.find(" COULD NOT OPEN FILE"), std::string::npos);
    EXPECT_EQ(plt2blk.ncolor, 1);
    EXPECT_EQ(plt2blk.colorflag, 0);
    EXPECT_FALSE(uisopen(20));
}

TEST(ColourFile, TabsCarriageReturnsAndEntriesOverSeveralLines) {
    startup();
    // Text after the count is skipped. Entry 1 spans three lines, and a comma at a line end does
    // not add an empty value, so its components are 5, 6 and 7. The carriage returns must not end
    // up in the names.
    write_file("tabs.txt",
               "2 rest of the line\r\n"
               "0\t90\t91\t92\tPaper\r\n"
               "1,\r\n 5, 6,\r\n7 'Dark ink'\r\n"
               "2 1 2 3 \"Sea green\" more\r\n");
    const transcript t = run_console("300\ntabs.txt\n99\n", [] { scolortable(2); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(plt2blk.ncolor, 2);
    EXPECT_EQ(plt2blk.red[0], 90.0f);
    EXPECT_EQ(plt2blk.blue[0], 92.0f);
    EXPECT_EQ(pltcharblk.colornam[0].str(), "Paper   ");
    EXPECT_EQ(plt2blk.red[1], 5.0f);
    EXPECT_EQ(plt2blk.green[1], 6.0f);
    EXPECT_EQ(plt2blk.blue[1], 7.0f);
    EXPECT_EQ(pltcharblk.colornam[1].str(), "Dark ink");
    EXPECT_EQ(plt2blk.blue[2], 3.0f);
    EXPECT_EQ(pltcharblk.colornam[2].str(), "Sea gree");
    // Nothing stands between the checking lines because no current colour is above 2, so the drop
    // from 12 gives no warning.
    EXPECT_NE(t.out.find(" The nb of colors has been reduced\n"
                         " ==> checking current set up versus new max\n"
                         " ==> checking done\n" +
                         frame_head("scolortable") + " Input file tabs.txt is closed\n" +
                         " Could read up to:   12 DATA\n Actually read   :    2 DATA\n" +
                         frame_tail()),
              std::string::npos);
    EXPECT_EQ(t.out.find("ERROR"), std::string::npos);
    EXPECT_FALSE(uisopen(20));
}

// Components written with many digits, leading zeros included, read as their values.
TEST(ColourFile, ComponentsWithManyDigits) {
    startup();
    // The green value has 5e-71 before its exponent and 1e72 as its scale. Neither fits a float,
    // but together they make 50, so the number has to be taken as a whole. Leading zeros on red
    // and trailing zeros on blue add length without changing 5 and 12.5.
    write_file("digits.txt", "1\n0 " + std::string(76, '0') + "5 0." + std::string(70, '0') +
                                 "5e72 " + std::string(64, '0') + "12.5" + std::string(70, '0') +
                                 " Long\n1 0 0 0 Ink\n");
    const transcript t = run_console("300\ndigits.txt\n99\n", [] { scolortable(2); });
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.out.find("ERROR"), std::string::npos) << t.out;
    EXPECT_EQ(plt2blk.red[0], 5.0f);
    EXPECT_EQ(plt2blk.green[0], 50.0f);
    EXPECT_EQ(plt2blk.blue[0], 12.5f);
    // The name is still found after the long numbers, so none of them was cut off and left to be
    // read as the next field.
    EXPECT_EQ(pltcharblk.colornam[0].str(), "Long    ");
}
