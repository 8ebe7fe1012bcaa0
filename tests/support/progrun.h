// Runs a built program as its own process on a file of console input, in a given folder.
#pragma once

#include <string>
#include <vector>

struct progresult {
    bool exited = false;   // the process ended by itself within the time limit (no signal, no kill)
    int status = -1;       // its exit status
    double seconds = 0;    // wall time from start to end
    long maxrss_kb = 0;    // peak resident memory
    std::string err;       // its standard error
};

// Runs program in folder dir with input on its standard input and its console output dropped.
// env: extra "NAME=value" settings; DISPLAY is removed, so the window device draws off-screen.
// A process still running after limit seconds is killed.
progresult run_program_file(const std::string& program, const std::string& dir,
                            const std::string& input, const std::vector<std::string>& env = {},
                            double limit = 60);

// A new empty folder below the current one.
std::string fresh_dir(const std::string& stem);

// True when text holds a sanitizer report.
bool sanitizer_report(const std::string& text);
