// The console record: unit numbers, plot and command-file flags, pause flag, output levels.
#pragma once

struct iocom_t {
    int iuin;       // standard input unit (5)
    int iuout;      // standard output unit (6)
    int iuerrin;    // error input unit (5): pauses and stop-or-resume answers
    int iuerrout;   // error output unit (6): box headers and closing lines
    int lplotopen;  // 1 while a plot is open; plinit sets it, plend clears it
    int lcmdopen;   // 1 when commands come from a command file (never, in this system)
    int lpause;     // 1: boxes pause for Return
    int lwito[3];   // output levels 1..3 (minimum, more, maximum); use lwito1(k)
    int& lwito1(int k) { return lwito[k - 1]; }
};

inline iocom_t iocom{};

// The general library's records back to program start: every file unit but the console's is
// closed and iocom is cleared (the start-up fills it again).
void gral_reset();
