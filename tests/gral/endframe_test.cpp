// End-of-run frame: layout, the picture chosen by the seconds, and the picture rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_run.h"
#include "endframe.h"
#include "expect_lines.h"
#include "sysquery.h"

using expect::lines_of;

namespace {

// Characters (UTF-8 code points) of a line.
size_t chars(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are skipped. The section sign is C2 A7:
    // C2 masked with C0 gives C0 and counts, A7 gives 80 and does not, so two bytes make one
    // character.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Runs maintail with the clock held at the given time and returns what it wrote. The date parts
// are constant; the hour, minute and second shape the output, the second also choosing the
// picture.
std::string at_time(int h, int m, int s, ctext name = "tavernolisk", ctext version = "11.5") {
    iocom_standard();
    sys_fixed_time(systime{2013, 1, 1, h, m, s});
    transcript t = run_console("", [&] { maintail(name, version, "2012-05-14"); });
    // The fixed time is global state, so it is taken back before returning; otherwise later tests
    // would run with this clock.
    sys_reset_answers();
    EXPECT_FALSE(t.ended);
    return t.out;
}

// Runs one picture routine by itself. Its output serves as the expected text when the whole frame
// is tested and as the raw rows in the picture tests.
std::string picture_of(void (*pic)()) {
    iocom_standard();
    return run_console("", pic).out;
}

}  // namespace

TEST(EndFrame, WholeFrameWithTetrakisAt12_34_59) {
    const std::string at = " " + std::string(43, '@') + "\n";
    // Three blanks are the picture's one-column prefix plus two more. Such a line stands above and
    // below the picture and is shorter than an empty picture row, which fills the full width.
    const std::string blank = "   \n";
    // Pads a row to the 30 columns of tetrakis behind its one-blank prefix. The subtraction is
    // unsigned, so a row must not be longer than 30.
    auto row = [](const std::string& r) {
        return " " + r + std::string(30 - r.size(), ' ') + "\n";
    };
    // The seconds are 59, so the units digit 9 selects tetrakis. The empty rows at both ends
    // belong to the picture itself and come inside the two short blank lines.
    const std::string expected =
        at + " @ PROGRAM tavernolisk\n @ Version: 11.5\n @ EXECUTION TERMINATED AT: 12:34:59\n @" +
        std::string(42, '-') + "\n" + blank + row("") + row("                     O") +
        row("                   O   O") + row("                 O   O   O") +
        row("               O   O   O   O") + row("") + blank + at;
    EXPECT_EQ(at_time(12, 34, 59), expected);
}

TEST(EndFrame, PictureChosenByUnitsDigitOfSeconds) {
    // Ten digits share nine pictures, because 4 and 9 both give tetrakis. The last three entries
    // show that the tens do not count: 59 acts as 9, 48 as 8 and 13 as 3.
    struct {
        int sec;
        void (*pic)();
    } cases[] = {
        {0, happyface},    {1, sator},        {2, carmag33}, {3, endfun1},  {4, tetrakis},
        {5, tetratemple1}, {6, tetratemple2}, {7, offsetnf}, {8, offsetrf}, {9, tetrakis},
        {59, tetrakis},    {48, offsetrf},    {13, endfun1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sec);
        const std::string out = at_time(12, 35, c.sec);
        const std::string head_end = " @" + std::string(42, '-') + "\n";
        size_t p = out.find(head_end);
        // This must stop the test: with no match, the position plus the length of the dashed line
        // would wrap round to a small offset and compare the wrong text.
        ASSERT_NE(p, std::string::npos);
        const std::string pic = picture_of(c.pic);
        // Everything after the dashed line is compared, so the output must be exactly the picture
        // and the closing line, with nothing between or after them.
        EXPECT_EQ(out.substr(p + head_end.size()), pic + " " + std::string(43, '@') + "\n");
    }
}

TEST(EndFrame, NameTrimmedVersionKeptWhole) {
    // The name loses its blanks on both sides. The version keeps its leading blank, which is why
    // two blanks follow "Version:" below, and the time is written with leading zeros.
    const std::string out = at_time(0, 0, 5, "  plotter  ", " 5.3");
    EXPECT_NE(out.find("\n @ PROGRAM plotter\n"), std::string::npos);
    EXPECT_NE(out.find("\n @ Version:  5.3\n"), std::string::npos);
    EXPECT_NE(out.find("\n @ EXECUTION TERMINATED AT: 00:00:05\n"), std::string::npos);
}

TEST(EndFrame, PicturesHaveTheirPrefixWidthAndBlankLines) {
    // Here rows leaves out the two blank edge lines, and width is counted in characters without
    // the prefix.
    struct {
        void (*pic)();
        int rows, width, prefix;
    } cases[] = {
        {happyface, 18, 40, 4},    {tetrakis, 6, 30, 1},  {tetratemple1, 13, 35, 1},
        {tetratemple2, 18, 36, 1}, {endfun1, 8, 44, 1},   {carmag33, 7, 30, 1},
        {offsetnf, 10, 43, 1},     {offsetrf, 10, 43, 1}, {sator, 5, 30, 1},
    };
    for (const auto& c : cases) {
        auto v = lines_of(picture_of(c.pic));
        // The loop below reads v[1] up to v[rows], so a wrong number of lines has to stop the test
        // before it indexes past the end.
        ASSERT_EQ(int(v.size()), c.rows + 2);
        // An edge line is the prefix plus two blanks: six for happyface with its prefix of 4,
        // three for the pictures with a prefix of 1.
        const std::string edge(size_t(c.prefix + 2), ' ');
        EXPECT_EQ(v.front(), edge);
        EXPECT_EQ(v.back(), edge);
        for (int r = 1; r <= c.rows; ++r) {
            // Width has to be counted in characters and not in bytes, since rows of offsetnf and
            // offsetrf hold section signs of two bytes each. A full row there has 1 + 43 = 44
            // characters but more bytes.
            EXPECT_EQ(chars(v[r]), size_t(c.prefix + c.width)) << v[r];
            EXPECT_EQ(v[r].substr(0, size_t(c.prefix)), std::string(size_t(c.prefix), ' '));
        }
    }
}

TEST(EndFrame, SectionSignsWrittenAsUtf8) {
    const std::string s = "\xC2\xA7";
    auto times = [](const std::string& x, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += x;
        return r;
    };
    auto nf = lines_of(picture_of(offsetnf));
    EXPECT_EQ(nf[7], " " + times(s, 7) + "\\" + std::string(13, '#') + "\\" + std::string(13, '=') +
                         "\\" + std::string(7, '0'));
    EXPECT_EQ(nf[10],
              " " + times(s, 10) + "\\" + times(s, 13) + "\\" + times(s, 13) + "\\" + times(s, 4));
    auto rf = lines_of(picture_of(offsetrf));
    // The slanted picture leans the other way here, but the sum is the same: 5 + 1 + 13 + 1 + 13 +
    // 1 + 9 = 43.
    EXPECT_EQ(rf[9], " " + times(s, 5) + "/" + times(s, 13) + "/" + times(s, 13) + "/" +
                         std::string(9, '#'));
    // Both pictures are scanned byte by byte: a byte 0xA4 is accepted only right after 0xC2, as
    // the second half of a UTF-8 character. Looking at i - 1 relies on the output not starting
    // with that byte; it starts with a blank edge line.
    for (const auto& out : {picture_of(offsetnf), picture_of(offsetrf)})
        for (size_t i = 0; i < out.size(); ++i)
            if (static_cast<unsigned char>(out[i]) == 0xA4) {
                EXPECT_EQ(static_cast<unsigned char>(out[i - 1]), 0xC2) << "bare 0xA4 at " << i;
            }
}

TEST(EndFrame, EndfunRowsKeepBackslashesAndBacktick) {
    auto v = lines_of(picture_of(endfun1));
    // Each doubled backslash in the source is one character on the screen. The row itself has 41
    // characters, so three blanks fill it up to the width of 44.
    EXPECT_EQ(v[2], "        \\|/       @~/ ,. \\~@   o' \\,=./ `o   ");
    EXPECT_EQ(v[6], " |            THAT'S ALL FOLKS !            |");
}

// The rows of every picture as drawn; '$' stands for the section sign.
TEST(EndFrame, EveryPictureRowByRow) {
    struct {
        void (*pic)();
        int width, prefix;
        // Rows are listed without prefix and trailing blanks. An empty string is a real row: for
        // tetrakis it becomes 31 blanks, unlike the edge lines of three.
        std::vector<std::string> rows;
    } cases[] = {
        {happyface,
         40,
         4,
         {"            &&&&&&&&&&&&", "        &&                &&",
          "     &&                      &&", "   &&                          &&",
          "  &&                            &&", " &&                              &&",
          " &        &&&          &&&        &", "&&        &&&          &&&        &&",
          "&&                                &&", "&&                                &&",
          "&&                                &&", " &     &&                  &&     &",
          " &&      &&&            &&&      &&", "  &&        &&&&&&&&&&&&        &&",
          "   &&                          &&", "     &&                      &&",
          "        &&                &&", "            &&&&&&&&&&&&"}},
        {tetrakis,
         30,
         1,
         {"", "                     O", "                   O   O", "                 O   O   O",
          "               O   O   O   O", ""}},
        {tetratemple1,
         35,
         1,
         {"", "                     O", "                  O     O", "               O     O     O",
          "            O     O     O     O", "            ===================",
          "              | |   | |   | |", "              | |   | |   | |",
          "              | |   | |   | |", "              | |   | |   | |",
          "              | |   | |   | |", "           =====================", ""}},
        {tetratemple2,
         36,
         1,
         {"", "                         O", "                      O /   O",
          "                   O   /       O", "                O     /           O",
          "               /     O           / /", "              /   O     O       / /",
          "             / O     O     O   / /", "            O     O     O     O /",
          "            ===================/", "              | |   | |   | | ||",
          "              | |   | |   | | ||===/", "              | |   | |   | |     /",
          "             /| |   | |   | |    /", "            / | |   | |   | |   /",
          "           /===================/", "           =====================", ""}},
        {endfun1,
         44,
         1,
         {"                \\|/ ____ \\|/    -     -",
          "       \\|/       @~/ ,. \\~@   o' \\,=./ `o",
          "      (o -)     /_( \\__/ )_\\     (o o)",
          "|-oo0--(_)--0oo----\\--U-/----oo0--(_)--0oo-|",
          "|                                          |",
          "|            THAT'S ALL FOLKS !            |",
          "|                                          |",
          "|------------------------------------------|"}},
        {carmag33,
         30,
         1,
         {"              -------------", "              | 8 | 1 | 6 |",
          "              |---|---|---|", "              | 3 | 5 | 7 |",
          "              |---|---|---|", "              | 4 | 9 | 2 |",
          "              -------------"}},
        {offsetnf,
         43,
         1,
         {"-+", "&&\\-------------+", "---\\&&&&&&&&&&&&&\\-------------+",
          "0000\\-------------\\&&&&&&&&&&&&&\\----------",
          "=====\\0000000000000\\-------------\\&&&&&&&&&",
          "######\\=============\\0000000000000\\--------",
          "$$$$$$$\\#############\\=============\\0000000",
          "$$$$$$$$\\$$$$$$$$$$$$$\\#############\\======",
          "$$$$$$$$$\\$$$$$$$$$$$$$\\$$$$$$$$$$$$$\\#####",
          "$$$$$$$$$$\\$$$$$$$$$$$$$\\$$$$$$$$$$$$$\\$$$$"}},
        {offsetrf,
         43,
         1,
         {"-------------+", "&&&&&&&&&&&&/-------------+",
          "-----------/&&&&&&&&&&&&&/-------------+", "0000000000/-------------/&&&&&&&&&&&&&/----",
          "=========/0000000000000/-------------/&&&&&",
          "########/=============/0000000000000/------",
          "$$$$$$$/#############/=============/0000000",
          "$$$$$$/$$$$$$$$$$$$$/#############/========",
          "$$$$$/$$$$$$$$$$$$$/$$$$$$$$$$$$$/#########",
          "$$$$/$$$$$$$$$$$$$/$$$$$$$$$$$$$/$$$$$$$$$$"}},
        {sator,
         30,
         1,
         {"                 S A T O R", "                 A R E P O", "                 T E N E T",
          "                 O P E R A", "                 R O T A S"}},
    };
    for (const auto& c : cases) {
        const std::string edge(size_t(c.prefix + 2), ' ');
        std::string expected = edge + "\n";
        for (const std::string& r : c.rows) {
            // The padding is worked out while "$" still stands for the section sign, one byte for
            // one column. Done after the replacement, r.size() would count two bytes per sign and
            // the row would come out too short. The subtraction is unsigned, so no listed row may
            // exceed its width.
            std::string line = std::string(size_t(c.prefix), ' ') + r +
                               std::string(size_t(c.width) - r.size(), ' ');
            // Each pass replaces the first "$" left; the loop ends because the replacement
            // contains none.
            for (size_t p; (p = line.find('$')) != std::string::npos;)
                line.replace(p, 1, "\xC2\xA7");
            expected += line + "\n";
        }
        expected += edge + "\n";
        EXPECT_EQ(picture_of(c.pic), expected);
    }
}
