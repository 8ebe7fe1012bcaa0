// Settings file "vekto7_ini.txt": the table, the dialogue, when the file is rewritten, damaged
// files and a file that cannot be replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console_run.h"
#include "device.h"
#include "expect_lines.h"
#include "iocom.h"
#include "plotrec.h"
#include "psparams.h"
#include "pssettings.h"
#include "pstest.h"
#include "units.h"

// Checks the settings file through runs of the plot opening: a test prepares the file, feeds
// console replies to intplinit, then compares the printed table, the psparams values and the file
// text. RecordColumns instead calls the record parser directly. Replies are consumed in order:
// accept or decline the defaults, then after a refusal overlay, copies, layout and flavour, and
// last the plot file name. The openings share the names vekto7_ini.txt and plot.ps, so a test that
// opens twice starts its second opening from the settings its first one saved.
class PsSettings : public PsTest {};

namespace {

const std::string kFile = "vekto7_ini.txt";
// Fourteen columns: overlay in 2-3, copies in 5-7, layout in 9-11 and flavour in 13-14, with 1, 4,
// 8 and 12 as separators. When the file is written, a second line of fourteen blanks follows this
// record.
const std::string kDefaultRecord = "  F   1 P    2";

// Opens a plot with the replies (settings dialogue), choosing plot.ps, and closes the file,
// which then holds the document start alone.
transcript open_plot(const std::string& replies) {
    // The replies must answer exactly the questions asked before the file choice. With one too
    // few, "plot.ps" answers a settings question; with one too many, the leftover reply is taken
    // as the file name.
    transcript t = run_console(replies + "plot.ps\n", [] {
        ftext<50> name("taver_nolisk.ps");
        const int mode = 2;
        intplinit(name, mode);
    });
    // The opening leaves the plot on unit 50, so it is closed before its contents are read below.
    // The values in psparams outlive the close, and callers test them afterwards.
    uclose(50);
    // Ghostscript shows the page of an encapsulated (Illustrator) file at its end.
    const bool ai = psparams.ipstype == 3;
    // An absent or empty plot.ps skips the page check. Otherwise flavour 3 must show one page,
    // with the prelude supplied, and the other flavours none.
    if (!read_file("plot.ps").empty())
        expect_gs_pages("plot.ps", ai ? 1 : 0, ai ? ai_prelude() : "");
    return t;
}

// The settings table lines of a transcript (from the first dashed line to "PostScript =").
lines table(const std::string& out) {
    lines all = expect::lines_of(out), t;
    bool on = false;
    for (const auto& l : all) {
        // The same dashed line also separates the parts inside the table, so meeting it again just
        // leaves the flag set. Output without such a line gives an empty result.
        if (l == " --------------------------------------") on = true;
        if (on) t.push_back(l);
        // Stopping at the flavour line keeps the questions that follow out of the comparison.
        if (on && l.rfind(" PostScript =", 0) == 0) break;
    }
    return t;
}

// Values are given exactly as printed: copies right-aligned in three columns ("  1"), layout and
// flavour by their long names. The version lines are fixed text here and again in
// WholeDialogueTranscript, so a change of heading must be made in both.
lines table_of(const char* overlay, const char* copies, const char* system, const char* flavour) {
    const std::string d = " --------------------------------------";
    return {d,
            " >>> CURRENT VERSION :  8.0         <<<",
            " >>> LAST MODIFIED ON: 19-03-2009   <<<",
            d,
            "          Default Settings:            ",
            d,
            std::string(" Overlay ?  = ") + overlay,
            std::string(" # Copies   = ") + copies,
            std::string(" System     = ") + system,
            std::string(" PostScript = ") + flavour};
}

}  // namespace

TEST_F(PsSettings, MissingFileGivesDefaultsAndIsCreated) {
    transcript t = open_plot("\n");
    EXPECT_EQ(table(t.out), table_of("No", "  1", "Portrait", "NeWS"));
    EXPECT_EQ(count_lines_with(t.out, " " + expect::kPsSettingsWritten), 1);
    EXPECT_EQ(read_file(kFile), kDefaultRecord + "\n" + std::string(14, ' ') + "\n");
    EXPECT_EQ(psparams.ipstype, 2);
    EXPECT_EQ(psparams.cpslayout.str(), "P  ");
    EXPECT_EQ(temporaries_of(".", kFile), lines{});
}

TEST_F(PsSettings, AcceptedSettingsFromTheFileAreNotRewritten) {
    const std::string text = "  T   3 LA4  3\nkept as it is\n";
    write_file(kFile, text);
    transcript t = open_plot("y\n");
    EXPECT_EQ(table(t.out), table_of("Yes", "  3", "Landscape A4", "Illustrator v.2 = 88"));
    EXPECT_EQ(t.out.find(expect::kPsSettingsWritten), std::string::npos);
    EXPECT_EQ(read_file(kFile), text);
    EXPECT_EQ(psparams.ipstype, 3);
    EXPECT_EQ(psparams.cpslayout.str(), "LA4");
}

// Flavour 9 becomes 2 in the table and in psparams only. The record still counts as readable, so
// the correction alone does not cause a rewrite and the 9 stays in the file.
TEST_F(PsSettings, FlavourOutOfRangeIsNews) {
    write_file(kFile, "  F   1 LUS  9\n");
    transcript t = open_plot("\n");
    EXPECT_EQ(table(t.out), table_of("No", "  1", "Landscape US Letter", "NeWS"));
    EXPECT_EQ(read_file(kFile), "  F   1 LUS  9\n");  // read, accepted: left alone
    EXPECT_EQ(psparams.ipstype, 2);
}

// Records that cannot be read: defaults, and the file is replaced even when they are accepted.
TEST_F(PsSettings, DamagedFilesAreReplaced) {
    const std::string cases[] = {
        "",                  // empty file
        "\n",                // empty record
        "  X",               // short, and not a logical value
        "  X   1 P    2\n",  // not a logical value
        "  F   a P    2\n",  // letters in the copies
        "  F   1 P   2x\n",  // letters in the flavour
        std::string("\x00\xff\x01garbage\x7f\x80 binary", 20),
    };
    for (const auto& c : cases) {
        write_file(kFile, c);
        transcript t = open_plot("\n");
        EXPECT_EQ(table(t.out), table_of("No", "  1", "Portrait", "NeWS")) << c;
        EXPECT_EQ(count_lines_with(t.out, " " + expect::kPsSettingsWritten), 1) << c;
        EXPECT_EQ(read_file(kFile), kDefaultRecord + "\n" + std::string(14, ' ') + "\n") << c;
    }
}

// Blanks in the number fields are ignored; the separating columns are not read. A record shorter
// than 14 characters is read filled with blanks.
TEST_F(PsSettings, RecordColumns) {
    struct {
        const char* record;
        bool ok;
        int overlay, copies;
        const char* layout;
        int flavour;
    } cases[] = {
        {"  F   1 P    2", true, 0, 1, "P  ", 2},
        {" .T  12 LUS 1 ", true, 1, 12, "LUS", 1},
        {"  t 1 2 LA4 3 ", true, 1, 12, "LA4", 3},
        {"  F     P     ", true, 0, 0, "P  ", 2},
        {"  F  -5 P    2 and more", true, 0, -5, "P  ", 2},
        {"x Fx  1xP  x 2", true, 0, 1, "P  ", 2},
        {"  F   1 P    0", true, 0, 1, "P  ", 2},
        {"  F   1 P   -1", true, 0, 1, "P  ", 2},
        {"  T   3 LA4 3", true, 1, 3, "LA4", 3},  // the flavour one column early
        {"  F   1 P    ", true, 0, 1, "P  ", 2},  // no flavour column
        {"  T   2 LUS", true, 1, 2, "LUS", 2},
        {" .t  12", true, 1, 12, "   ", 2},
        {"  F", true, 0, 0, "   ", 2},
        {"", false, 0, 0, "", 0},
        {"   ", false, 0, 0, "", 0},
        {"  Y   1 P", false, 0, 0, "", 0},
        {"  T   a", false, 0, 0, "", 0},
        {"    1 1 P    2", false, 0, 0, "", 0},
        {"  F  1- P    2", false, 0, 0, "", 0},
        {"  F   + P    2", false, 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        pssettings_t s = pssettings_default();
        ASSERT_EQ(pssettings_parse(std::string(c.record), s), c.ok) << c.record;
        if (!c.ok) continue;
        EXPECT_EQ(s.overlay, c.overlay) << c.record;
        EXPECT_EQ(s.ncopies, c.copies) << c.record;
        EXPECT_EQ(s.layout.str(), c.layout) << c.record;
        EXPECT_EQ(s.flavour, c.flavour) << c.record;
    }
}

TEST_F(PsSettings, DialogueUpdatesTheFile) {
    transcript t = open_plot("n\ny\n3\nlus\n1\n");
    EXPECT_EQ(read_file(kFile), "  T   3 LUS  1\n" + std::string(14, ' ') + "\n");
    EXPECT_NE(t.out.find(" Page orientation...Command\n Portrait.................P\n"
                         " Landscape US Letter....LUS\n Landscape A4...........LA4\n"),
              std::string::npos);
    EXPECT_NE(t.out.find(" choose Postscript type\n Compressed             1\n"
                         " NeWS                   2\n Illustrator v.2 = 88   3\n"),
              std::string::npos);
    EXPECT_NE(t.out.find("       Updating Default Settings:      \n " + std::string(39, '-') +
                         "\n"),
              std::string::npos);
    // The next opening shows the saved settings and, accepted, leaves the file alone.
    t = open_plot("\n");
    EXPECT_EQ(table(t.out), table_of("Yes", "  3", "Landscape US Letter", "Compressed"));
    EXPECT_EQ(t.out.find(expect::kPsSettingsWritten), std::string::npos);
}

// The whole opening dialogue with changed settings, line for line, up to the file choice.
TEST_F(PsSettings, WholeDialogueTranscript) {
    transcript t = open_plot("n\ny\n2\nLus\nla4\n1\n");
    const std::string at(43, '@'), eq = "@" + std::string(42, '='), dots(42, '.'), dash(38, '-');
    const lines head = {" " + at, " @ subroutine intplinit  ", " " + eq};
    lines want = head;
    for (const char* l :
         {" --------------------------------------", " >>> CURRENT VERSION :  8.0         <<<",
          " >>> LAST MODIFIED ON: 19-03-2009   <<<", " --------------------------------------",
          "          Default Settings:            ", " --------------------------------------",
          " Overlay ?  = No", " # Copies   =   1", " System     = Portrait", " PostScript = NeWS"})
        want.push_back(l);
    // The lines of console text, added to want.
    auto add = [&](const std::string& text) {
        for (const std::string& l : expect::lines_of(text)) want.push_back(l);
    };
    want.push_back(" " + at);
    add(expect::yesno("(dex7qt) Use default settings ?", "Yes", "No "));
    want.insert(want.end(), head.begin(), head.end());
    want.push_back("        Updating Default Settings:      ");
    want.push_back(" " + std::string(39, '-'));
    add(expect::yesno("(dex7qt) Is this an overlay?", "No ", "Yes"));
    add(expect::int_def("(dex7qt) number of copies:", 1, 2));
    const lines menu = {" Page orientation...Command", " Portrait.................P",
                        " Landscape US Letter....LUS", " Landscape A4...........LA4"};
    auto ask_layout = [&](const std::string& def, const std::string& reply) {
        want.insert(want.end(), menu.begin(), menu.end());
        add(expect::text_def("(dex7qt) command", def, reply, 0));
    };
    ask_layout("P", "Lus");
    want.push_back(" Unknown command ==> Asking again");
    ask_layout("Lus", "la4");
    for (const char* l : {" choose Postscript type", " Compressed             1",
                          " NeWS                   2", " Illustrator v.2 = 88   3"})
        want.push_back(l);
    add(expect::int_vin_def("your choice", 2, 1, 3, 1));
    want.insert(want.end(), head.begin(), head.end());
    const lines rest = {" " + expect::kPsSettingsWritten,
                        " " + at,
                        " " + at,
                        " @ subroutine opef2      ",
                        " " + eq,
                        " OPENING postcript plot FILE",
                        " " + at,
                        " " + expect::kPsChooseFile};
    want.insert(want.end(), rest.begin(), rest.end());
    EXPECT_EQ(expect::lines_of(t.out), want);
    EXPECT_EQ(read_file(kFile), "  T   2 LA4  1\n" + std::string(14, ' ') + "\n");
}

// A rejected flavour is asked again; the value and the default are one variable.
TEST_F(PsSettings, RejectedFlavourIsAskedAgain) {
    // Reply 5 is refused and becomes the default. Of the three blank lines, one accepts that 5 and
    // is refused again; the other two are used up by the wait after each refusal. The 3 then ends
    // the loop, giving two refusals and two questions with default 5.
    transcript t = open_plot("n\nn\n1\nP\n5\n\n\n\n3\n");
    EXPECT_EQ(psparams.ipstype, 3);
    EXPECT_EQ(count_lines_with(t.out, " outside [1,3]"), 2);
    EXPECT_EQ(count_lines_with(t.out, " Default =            5"), 2);
}

// A word starting with p in either case gives portrait, as "pz" shows, whereas the landscape codes
// must be complete: "l" and "A4" are both refused. Return keeps the LUS read from the file.
TEST_F(PsSettings, LayoutReplies) {
    struct {
        const char* replies;
        const char* layout;
        int unknown;
    } cases[] = {
        {"lus\n", "LUS", 0},      {"la4\n", "LA4", 0},        {"LA4\n", "LA4", 0},
        {"Portrait\n", "P  ", 0}, {"pz\n", "P  ", 0},         {"\n", "LUS", 0},
        {"Lus\nP\n", "P  ", 1},   {"l\nA4\nla4\n", "LA4", 2},
    };
    for (const auto& c : cases) {
        // The file is reset for each case because the previous one has saved its own layout, which
        // would change the default that an empty reply selects.
        write_file(kFile, "  F   1 LUS  2\n");
        transcript t = open_plot(std::string("n\nn\n1\n") + c.replies + "2\n");
        EXPECT_EQ(psparams.cpslayout.str(), c.layout) << c.replies;
        EXPECT_EQ(count_lines_with(t.out, " Unknown command ==> Asking again"), c.unknown)
            << c.replies;
        // The menu is shown once for the first question and once more per refusal.
        EXPECT_EQ(count_lines_with(t.out, " Page orientation...Command"), c.unknown + 1)
            << c.replies;
        // Offset 8 with length 3 is the layout field, columns 9-11 of the record.
        EXPECT_EQ(read_file(kFile).substr(8, 3), c.layout) << c.replies;
    }
}

// The copies field has three columns, so 5000 is stored as 999 and -700 as -99, the minus sign
// taking one of them.
TEST_F(PsSettings, CopiesBeyondTheFieldAreStoredAtItsBound) {
    open_plot("n\nn\n5000\nP\n1\n");
    EXPECT_EQ(read_file(kFile).substr(0, 14), "  F 999 P    1");
    open_plot("n\nn\n-700\nP\n1\n");
    EXPECT_EQ(read_file(kFile).substr(0, 14), "  F -99 P    1");
}

// The settings file goes through the unit layer like every file, so it lands where the unit
// layer places files.
TEST_F(PsSettings, SettingsFileFollowsTheUnitLayer) {
    ASSERT_EQ(mkdir("box", 0755), 0);
    units_confine("box");
    transcript t = open_plot("\n");
    units_confine("");
    EXPECT_EQ(count_lines_with(t.out, " " + expect::kPsSettingsWritten), 1);
    EXPECT_EQ(read_file("box/" + kFile), kDefaultRecord + "\n" + std::string(14, ' ') + "\n");
    EXPECT_EQ(read_file(kFile), "");
}

// A settings file that cannot be replaced (here a folder holds its name): an error box, the old
// entry untouched, no temporary file left, and the plot still opens.
TEST_F(PsSettings, UnwritableFileIsReportedAndTheOpeningGoesOn) {
    ASSERT_EQ(mkdir(kFile.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((kFile + "/inside").c_str(), 0755), 0);
    transcript t = run_console("\n\nplot.ps\n", [] {
        ftext<50> name("p");
        const int mode = 2;
        intplinit(name, mode);
    });
    EXPECT_FALSE(t.ended);
    EXPECT_NE(t.out.find(expect::error_word()), std::string::npos);
    EXPECT_NE(t.out.find(" Could not write the settings file vekto7_ini.txt\n" +
                         expect::L(expect::kSettingsNotSaved)),
              std::string::npos);
    EXPECT_EQ(t.out.find(expect::kPsSettingsWritten), std::string::npos);
    EXPECT_EQ(table(t.out), table_of("No", "  1", "Portrait", "NeWS"));
    EXPECT_TRUE(uisopen(50));
    uclose(50);
    struct stat st;
    ASSERT_EQ(stat(kFile.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(temporaries_of(".", kFile), lines{});
    EXPECT_EQ(file_lines("plot.ps")[0], "%!");
    expect_gs_pages("plot.ps", 0);
}

// A settings file name that is a symbolic link which loops, leads through a file that is not a
// folder or to a name too long is neither read nor replaced: the defaults are shown, the error
// box says the settings are not saved, the plot opens, and the link stays as it was.
TEST_F(PsSettings, LinkThatCannotBeFollowedIsNeitherReadNorReplaced) {
    write_file("afile", "  T   3 LA4  3\n");
    const std::string too_long(300, 'n');
    const std::string targets[] = {kFile, "afile/x", too_long};
    const std::string box = expect::error_head("intplinit  ") +
                            " Could not write the settings file vekto7_ini.txt\n" +
                            expect::L(expect::kSettingsNotSaved) +
                            expect::error_tail() + expect::frame_head("opef2      ") +
                            " OPENING postcript plot FILE\n" + expect::frame_tail() +
                            expect::L(expect::kPsChooseFile);
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        std::remove(kFile.c_str());
        ASSERT_EQ(symlink(target.c_str(), kFile.c_str()), 0);
        transcript t = run_console("\n\nplot.ps\n", [] {
            ftext<50> name("p");
            const int mode = 2;
            intplinit(name, mode);
        });
        EXPECT_FALSE(t.ended);
        EXPECT_EQ(table(t.out), table_of("No", "  1", "Portrait", "NeWS"));
        const size_t at = t.out.find(expect::error_head("intplinit  "));
        ASSERT_NE(at, std::string::npos) << t.out;
        EXPECT_EQ(t.out.substr(at), box);
        EXPECT_TRUE(uisopen(50));
        uclose(50);
        char held[512] = {};
        EXPECT_EQ(readlink(kFile.c_str(), held, sizeof held - 1), ssize_t(target.size()));
        EXPECT_EQ(held, target);
        EXPECT_EQ(temporaries_of(".", kFile), lines{});
        expect_gs_pages("plot.ps", 0);
    }
    std::remove(kFile.c_str());
    EXPECT_EQ(read_file("afile"), "  T   3 LA4  3\n");
}

// A settings file that was read is written back when the defaults are declined, even unchanged.
TEST_F(PsSettings, DeclinedDefaultsRewriteTheFile) {
    write_file("vekto7_ini.txt", "  F   1 P    2\nsecond line\n");
    ftext<50> name("x");
    transcript t = open_with("n\n\n\n\n\nplot.ps\n", name);
    uclose(50);
    EXPECT_EQ(count_lines_with(t.out, " " + expect::kPsSettingsWritten), 1);
    EXPECT_EQ(read_file("vekto7_ini.txt"), "  F   1 P    2\n" + std::string(14, ' ') + "\n");
    EXPECT_NE(t.out.find(" Default = P\n ichar =  32 => use default value\n New value = P  \n"),
              std::string::npos);
    expect_gs_pages("plot.ps", 0);
}
