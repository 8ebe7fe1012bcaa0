// Whole runs of the program on input held in memory, from program start, in a scratch folder.
#pragma once

#include <string>
#include <vector>

// Sets every record of the program and of its device back to program start (program_reset,
// which closes every file unit) and fixes the clock and system answers.
void records_reset();

// Runs the program on input from a fresh start. Returns the run's status, or -1 when the
// program returned without ending its run. out and err receive the console and standard error.
int whole_run(const std::string& input, std::string* out = nullptr, std::string* err = nullptr);

// A new empty folder under base (an absolute path), made the confinement of every unit.
// Returns its path ("" on failure).
std::string scratch_make(const std::string& base);

// Removes every file in the folder dir (not below it).
void scratch_clear(const std::string& dir);

// The regular files directly in dir.
std::vector<std::string> files_in(const std::string& dir);
