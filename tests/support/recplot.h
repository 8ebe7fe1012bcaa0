// A plot on the recording device, its polylines in user units, and the stereonet start-up.
#pragma once

#include <string>
#include <vector>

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
