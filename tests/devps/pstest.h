// Helpers of the PostScript device tests: a folder per test, plot files opened by hand,
// a small colour table (the Compressed prologue and the Ghostscript prelude for Illustrator 88
// files are in gs_check.h).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_run.h"
#include "expect_lines.h"
#include "ftext.h"
#include "gs_check.h"

using expect::count_lines_with;
using expect::dots;
using expect::L;

using lines = std::vector<std::string>;

// Every test runs in a folder of its own (tests of one program run in parallel), left again
// at the end.
class PsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string home_;
};

// Resets the records, sets colours 1 black, 2 50 % red, 8 80 % grey with the colour flag on and
// colour 1 recorded, and opens path on unit kPsUnit as the plot file of the flavour (no path open,
// page 1, the flavour's font table, text size 14.175 points, font 1).
void ps_open_by_hand(const std::string& path, int flavour);

// Closes unit kPsUnit, runs the fragment through Ghostscript after the prelude of its flavour
// (no error, no page) and returns the lines of the file.
std::vector<std::string> ps_close_lines(const std::string& path);
// The same without Ghostscript, for fragments that are not valid PostScript on their own.
std::vector<std::string> ps_close_lines_raw(const std::string& path);

// The lines of a file.
std::vector<std::string> file_lines(const std::string& path);

// Runs a plot file through Ghostscript (after prelude, when given): no error and the pages.
void expect_gs_pages(const std::string& path, int pages, const std::string& prelude = "");

// The Ghostscript prelude of a file opened by hand in the flavour ("" for NeWS).
std::string prelude_of(int flavour);

// Opens a plot through intplinit with the console replies (settings, then the file name).
transcript open_with(const std::string& replies, vtext name, int mode = 2);
