// The colour table file reader with tab, comma and carriage-return separators.
#include <gtest/gtest.h>

#include "accept_util.h"
#include "units.h"

using namespace plt;

// Reads a colour table whose numbers are split by tabs, commas and line ends, then checks the
// stored colours, the names and the closing report. The file is written first, and its name is
// given as the second scripted answer.
TEST(AcceptColourFile, TabsCarriageReturnsAndEntriesOverSeveralLines) {
    startup();
    write_file("tabs.txt",
               "2 rest of the line\r\n"
               "0\t90\t91\t92\tPaper\r\n"
               "1,\r\n 5, 6,\r\n7 'Dark ink'\r\n"
               "2 1 2 3 \"Sea green\" more\r\n");
    const transcript t = run_console("300\ntabs.txt\n99\n", [] { scolortable(2); });
    EXPECT_FALSE(t.ended);
    // The leading number of the file sets the highest index, so entries 0, 1 and 2 are stored.
    EXPECT_EQ(plt2blk.ncolor, 2);
    EXPECT_EQ(plt2blk.red[0], 90.0f);
    EXPECT_EQ(plt2blk.blue[0], 92.0f);
    EXPECT_EQ(pltcharblk.colornam[0].str(), "Paper   ");
    // This entry runs over three lines: a line end separates numbers just as a comma does.
    EXPECT_EQ(plt2blk.red[1], 5.0f);
    EXPECT_EQ(plt2blk.green[1], 6.0f);
    EXPECT_EQ(plt2blk.blue[1], 7.0f);
    EXPECT_EQ(pltcharblk.colornam[1].str(), "Dark ink");
    EXPECT_EQ(plt2blk.blue[2], 3.0f);
    // Names are held in eight characters: longer ones are cut, shorter ones padded with blanks.
    EXPECT_EQ(pltcharblk.colornam[2].str(), "Sea gree");
    EXPECT_NE(t.out.find(" The nb of colors has been reduced\n"
                         " ==> checking current set up versus new max\n"
                         " ==> checking done\n" +
                         frame_head("scolortable") + " Input file tabs.txt is closed\n" +
                         " Could read up to:   12 DATA\n Actually read   :    2 DATA\n" +
                         frame_tail()),
              std::string::npos);
    EXPECT_EQ(t.out.find("ERROR"), std::string::npos);
    // The unit must be free again once the table has been read.
    EXPECT_FALSE(uisopen(20));
}
