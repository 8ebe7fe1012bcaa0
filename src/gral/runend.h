// The one way a run ends: by a quit command, a STOP answer, a stop by program, end of input,
// a console gone, or a signal.
#pragma once

#include <string>
#include <string_view>

#include "units.h"

// Thrown by endrun and caught by run_program, so that a test can run a whole dialogue.
struct run_end {
    int status;
};

// Registers a routine that finishes what the run holds open (a plot file, a window) when the
// run ends early. It must not read input. Registering twice has no further effect; more than
// eight routines at a time is a fault of the program, which then aborts with a line on
// standard error.
void atrunend(void (*finish)());
// Withdraws a registered finisher (its work is done).
void atrunend_remove(void (*finish)());

// Ends the run: writes message (if not empty) on standard error after the program's name,
// runs the registered finishers once, writes the lines of the files lost in the run (see
// endrun_note_lost), flushes the console output and unwinds to run_program with status; a
// status 0 (a quit) becomes 1 when a file was lost.
[[noreturn]] void endrun(int status, std::string_view message = {});

// Notes a plot or settings file of the run that could not be saved, by the line (after the
// program's name) that says so; the run writes each such line once on standard error when it
// ends, after its own message and the finishers, which note their losses here too.
void endrun_note_lost(std::string_view line);
// Forgets the files noted as lost (program start).
void endrun_forget_lost();

// End of the console input: ends the run with a message and status 1.
[[noreturn]] void endrun_eof();

// Ends the run for a read that gave no line (st, not ok): a pending signal ends it as
// endrun_if_signalled does, a console whose output cannot be written with status 1, and
// anything else as end of input.
[[noreturn]] void endrun_noline(ustat st);

// Reads one reply line for a dialogue or a pause from any unit; when no line can be read the
// run ends (endrun_noline), so the call always returns with a line.
void ureadline(int unit, std::string& line);

// From now on SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGXCPU are recorded (usignal), to end the
// run where it is noticed (a second one before the run has ended exits at once with 128 + its
// number, leaving no temporary file); one that was ignored when the program started (as under
// nohup) stays ignored. SIGPIPE and SIGXFSZ are ignored, so that a vanished reader of standard
// output and a file grown to the size limit show as failed writes.
void endrun_on_signals();

// The number of a recorded signal that has not yet ended the run, or 0.
int endrun_signal();

// When a recorded signal has not yet ended the run (and the run is not already ending), ends
// it with a message naming the signal and status 128 + its number.
void endrun_if_signalled();

// Runs body and returns the run's exit status (0 when body returns).
int run_program(void (*body)());
