// Plotting records: zero at program start and arrays stored with the first index fastest.
#include <gtest/gtest.h>

#include "plotrec.h"

TEST(Records, ZeroAtStartAndFirstIndexFastest) {
    const plt1blk_t p1{};
    const pltcharblk_t pc{};
    EXPECT_EQ(p1.isub, 0);
    EXPECT_EQ(pc.subplotitle[34].str(), std::string(20, '\0'));
    EXPECT_EQ(pc.colornam[12].str(), std::string(8, '\0'));
    plt1blk_t p{};
    p.cmtode1(2, 1) = 5.0f;  // stored second: (1,1), (2,1), (1,2), (2,2)
    EXPECT_EQ((&p.cmtode[0][0])[1], 5.0f);
    p.ustocm1(1, 2, 3) = 7.0f;  // (1,2,3) lies 0 + 2*1 + 4*2 elements after (1,1,1)
    EXPECT_EQ((&p.ustocm[0][0][0])[10], 7.0f);
    p.us0tocm1(2, 35) = 9.0f;
    EXPECT_EQ((&p.us0tocm[0][0])[69], 9.0f);
}
