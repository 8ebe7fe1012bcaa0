// program_reset against the program's start-up state: every named record (the table in the
// maintainer's guide; the docs check keeps this list, the guide's table and the records declared
// in the headers the same) and every file unit, after a plot was opened and each record changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "anglerad.h"
#include "axsymbols.h"
#include "circles.h"
#include "console_run.h"
#include "fixparams.h"
#include "iocom.h"
#include "levels.h"
#include "plotlife.h"
#include "plotrec.h"
#include "projection.h"
#include "runinfo.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "tavernolisk.h"
#include "units.h"
#include "wholerun.h"
#ifdef TAV_DEVICE_PS
#include "psparams.h"
#include "pswrite.h"
#endif
#ifdef TAV_DEVICE_QZ
#include "qzrec.h"
#endif

namespace {

// The window device draws off-screen without a display.
const int kHeadless = unsetenv("DISPLAY");

// a and b hold the same value: the same bytes in every member, whatever the padding between
// members holds (the build has this test only where the compiler can clear padding).
template <class T>
bool same_value(const T& a, const T& b) {
    T x = a, y = b;
    __builtin_clear_padding(&x);
    __builtin_clear_padding(&y);
    return std::memcmp(&x, &y, sizeof(T)) == 0;
}

// A named record and its copy at program start.
struct named_record {
    const char* name;
    bool handles;                    // holds handles of the open plot: changed by it, not scribbled
    std::function<void()> scribble;  // every member changed
    std::function<bool()> at_start;  // the record holds its start-up value
};

// The record's scribble assigns a copy whose bytes are all 0xA5, so that the bytes after the
// last member, which an assignment may leave as they are, stay as the reset's assignment finds
// them.
template <class T>
named_record record_of(const char* name, T& live, bool handles) {
    static_assert(std::is_trivially_copyable_v<T>, "a record is a plain struct");
    auto start = std::make_shared<const T>(live);
    return {name, handles,
            [&live] {
                T scribbled;
                std::memset(static_cast<void*>(&scribbled), 0xA5, sizeof(T));
                live = scribbled;
            },
            [&live, start] { return same_value(live, *start); }};
}
#define TAV_RECORD(r) record_of(#r, r, false)
#define TAV_RECORD_WITH_HANDLES(r) record_of(#r, r, true)

// Every named record of the program and of its device, copied before any test runs.
const std::vector<named_record> kRecords = {
    TAV_RECORD(iocom),
    TAV_RECORD(anglerad),
    TAV_RECORD(trig),
    TAV_RECORD(angleradi),
    TAV_RECORD(anglerads),
    TAV_RECORD(plt1blk),
    TAV_RECORD(plt2blk),
    TAV_RECORD(pltcharblk),
    TAV_RECORD(pltbuff1),
    TAV_RECORD(pfixblock),
    TAV_RECORD(plevblock),
    TAV_RECORD(ptblock),
    TAV_RECORD(sprojtype),
    TAV_RECORD(schmidtparams),
    TAV_RECORD(wulfparams),
    TAV_RECORD(dspaxbk),
    TAV_RECORD(dspgcbk),
    TAV_RECORD(axf),
    TAV_RECORD(cc2dbuff),
    TAV_RECORD(cc3dbuff),
    TAV_RECORD(stefram2),
    TAV_RECORD(runinfo2com),
#ifdef TAV_DEVICE_PS
    TAV_RECORD(psparams),
    TAV_RECORD(psdevstate),
#endif
#ifdef TAV_DEVICE_QZ
    TAV_RECORD_WITH_HANDLES(view),
    TAV_RECORD(windevsize),
#endif
};

// The file units open, but for the console's.
std::vector<int> open_units() {
    std::vector<int> v;
    for (int u = 0; u < 100; ++u)
        if (u != kConsoleIn && u != kConsoleOut && uisopen(u)) v.push_back(u);
    return v;
}

TEST(TAV_RESET_SUITE, SetsEveryRecordAndUnitBackToProgramStart) {
    const scratch_folder scratch;
    ASSERT_FALSE(scratch.path().empty());

    // A plot left open (a plot file on its unit, or a window) and files on the first and the
    // last unit, then every other record changed.
    run_console("\n\n\n", [] {
        iocom_standard();
        ftext<20> name("reset.ps");
        plinit(name, 1);
    });
    EXPECT_TRUE(iocom.lplotopen);
    for (int u : {0, 99}) ASSERT_TRUE(ufopen(u, "unit" + std::to_string(u), uway::write)) << u;
    const std::vector<int> opened = open_units();
    for (const named_record& r : kRecords)
        if (!r.handles) r.scribble();
    for (const named_record& r : kRecords)
        EXPECT_FALSE(r.at_start()) << r.name << " was not changed, so its reset is not tried";

    program_reset();
    for (const named_record& r : kRecords)
        EXPECT_TRUE(r.at_start()) << r.name << " is not back to its start-up value";
    EXPECT_EQ(open_units(), std::vector<int>{}) << "units open before the reset: " << opened.size();
}

}  // namespace
