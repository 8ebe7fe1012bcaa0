// Whole sessions of the window program in memory (off-screen): a STOP or the end of input with
// the window open disposes of it, and a settings file that cannot be written is reported.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>

#include "console_run.h"
#include "expect_lines.h"
#include "qzrec.h"
#include "sessions.h"
#include "wholerun.h"

namespace {

// The window device draws off-screen without a display.
const int kHeadless = unsetenv("DISPLAY");

std::string qz_open() { return joined(opening(device::qz, "")); }

TEST(QzStop, StopAnswerWithTheWindowOpenDisposesOfIt) {
    std::string out, err;
    int status =
        whole_run("\n200\n" + qz_open() + "600\n13\ny\n0\n0\n0\n0\n0\n0\n\n\n", &out, &err);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find(expect::kCannotInvert), std::string::npos) << out;
    EXPECT_NE(out.find(expect::kQzOpening), std::string::npos);
    EXPECT_EQ(view.qzwindow, nullptr);
    EXPECT_EQ(view.qzcontext, nullptr);
}

TEST(QzStop, EndOfInputWithTheWindowOpenDisposesOfIt) {
    std::string out, err;
    int status = whole_run("\n200\n" + qz_open() + "19\n0\n400\n", &out, &err);
    EXPECT_NE(status, 0);
    EXPECT_NE(err.find(expect::kEndOfInput), std::string::npos);
    EXPECT_EQ(view.qzwindow, nullptr);
}

// A scale of 1e38 (coordinates infinite or not a number) draws nets without a box or a fault.
TEST(QzExtremeScale, HugeScaleDrawsWithoutAFault) {
    std::string out, err;
    int status = whole_run("\n200\n" + qz_open() + "13\ny\n\n\n1e38\n\n\n1e38\n600\n601\n9999\n\n",
                           &out, &err);
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    EXPECT_EQ(view.qzwindow, nullptr);
}

TEST(QzWriteFault, UnwritableSettingsFileIsReportedAndTheOldOneKeptWhole) {
    const char* file = "wendo1_ini_u.txt";
    const std::string old = " 2 0\n \n";
    write_file(file, old);
    std::string out, err;
    int status;
    {
        file_size_limit none(0);
        // New settings: page set-up 1, aliasing 1, the error box's pause, the window name.
        status = whole_run("\n200\nn\n1\n1\n\n\n9999\n\n", &out, &err);
    }
    EXPECT_EQ(status, 1);  // the quit of a run whose settings are lost
    const std::string lost = expect::notice(expect::settings_lost("wendo1_ini_u.txt"));
    EXPECT_TRUE(expect::ends_with(err, lost)) << err;
    EXPECT_EQ(read_file(file), old);
    EXPECT_NE(out.find(expect::error_word()), std::string::npos) << out;
    EXPECT_NE(out.find("Could not write the settings file wendo1_ini_u.txt"), std::string::npos)
        << out;
    EXPECT_EQ(out.find(expect::kQzSettingsWritten), std::string::npos);
    std::remove(file);
}

}  // namespace
