// A private X server for the window tests: Xvfb on a free display number, started, restarted,
// frozen and stopped.
#pragma once

#include <X11/Xlib.h>

#include <string>

// Starts Xvfb with one screen of the given geometry ("1440x900x24") and sets DISPLAY to it;
// false when no server could be started.
bool xvfb_start(const std::string& screen);
// As xvfb_start, on a display number far above the ones servers take as the first free one, so
// that xvfb_restart can have the same number again.
bool xvfb_start_own(const std::string& screen);
// Stops the running server and starts a new one of the given geometry on the same display
// number (a server gone and another come in its place); false when none could be started.
bool xvfb_restart(const std::string& screen);
// Sends the running server a signal: SIGSTOP freezes it (a display that does not answer),
// SIGCONT lets it go on.
void xvfb_signal(int signo);
// Stops the server started by xvfb_start (a frozen one is let go on first).
void xvfb_stop();
// The display name of the running server ("" when none).
std::string xvfb_display();

// The top-level window with the given title on display d, or 0.
Window find_window(Display* d, const char* title);
