// A private X server for the window tests: Xvfb on a free display number, started and stopped.
#pragma once

#include <string>

// Starts Xvfb with one screen of the given geometry ("1440x900x24") and sets DISPLAY to it;
// false when no server could be started.
bool xvfb_start(const std::string& screen);
// Stops the server started by xvfb_start.
void xvfb_stop();
// The display name of the running server ("" when none).
std::string xvfb_display();
