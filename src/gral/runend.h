// The one way a run ends: by a quit command, a STOP answer, a stop by program or end of input.
#pragma once

#include <string_view>

// Thrown by endrun and caught by run_program, so that a test can run a whole dialogue.
struct run_end {
    int status;
};

// Registers a routine that finishes what the run holds open (a plot file, a window) when the
// run ends early. It must not read input. Registering twice has no further effect.
void atrunend(void (*finish)());
// Withdraws a registered finisher (its work is done).
void atrunend_remove(void (*finish)());

// Ends the run: writes message (if not empty) on standard error, runs the registered
// finishers once, flushes the units and unwinds to run_program with status.
[[noreturn]] void endrun(int status, std::string_view message = {});

// End of the console input: ends the run with a message and status 1.
[[noreturn]] void endrun_eof();

// Runs body and returns the run's exit status (0 when body returns).
int run_program(void (*body)());
