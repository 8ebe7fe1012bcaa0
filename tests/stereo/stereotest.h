// Helpers of the stereonet tests: expected console lines, a recorded plot, device points in cm.
#pragma once

#include <string>
#include <vector>

#include "console_run.h"

// One console line: a blank, the text, the newline.
std::string L(const std::string& text);
// The menu-frame head naming an 11-character routine name, and the frame tail.
std::string head(const std::string& name11);
std::string tail();
// The error and warning box heads naming an 11-character routine name, and their tails with
// the pause answered.
std::string error_head(const std::string& name11);
std::string error_tail();
std::string warning_head(const std::string& name11);
std::string warning_tail();

// Resets the console record and every record of the stereonet routines, fills the angle
// constants and sets the Schmidt retrograde projection and 40 points per half great circle.
void stereo_fresh();

// Opens a plot on the recording device (colour table, plot opening) with subplot 1 mapping one
// user unit to one centimetre at the page origin, then forgets the recorded calls.
void open_recorded_plot();

// The device polylines recorded since the last clear, in user units of that subplot.
struct polyline {
    std::vector<float> x, y;
};
std::vector<polyline> recorded_polylines();
