// The stereonet program: start-up, main menu loop, drawing commands and end of the run.
#pragma once

// Runs the whole program; the run ends through endrun (quit commands, STOP answers, end of input).
void tavernolisk();

// Every record of the program back to program start: the device's, then each library's.
// Lets one process run the program more than once (tests, fuzzing, benchmarks).
void program_reset();
