// Runs a built program as its own process on a file of console input, in a given folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct progresult {
    bool exited = false;  // the process ended by itself within the time limit (no signal, no kill)
    int status = -1;      // its exit status
    bool signalled = false;    // a signal was sent (runplan)
    double seconds = 0;        // wall time from start to end
    long maxrss_kb = 0;        // peak resident memory
    std::string err;           // its standard error
    std::string out;           // its console output (runplan only)
    size_t out_at_signal = 0;  // how much of out had been read when the signal was sent
};

// What happens while a program runs on a plan: its input comes through a pipe that stays open
// (no end of input) and its console output is collected.
struct runplan {
    std::string input;
    // Polled with the console output so far; once it returns true, signo is sent (once).
    std::function<bool(const std::string& out)> signal_when;
    int signo = 0;
    // Polled with the console output so far; once it returns true, the output's reader goes
    // away (the pipe is closed).
    std::function<bool(const std::string& out)> close_output_when;
    // Polled with the console output so far; once it returns true, act runs (once).
    std::function<bool(const std::string& out)> act_when;
    std::function<void()> act;
    // Input given later_delay seconds after act has run or the signal was sent.
    std::string later_input;
    double later_delay = 0;
    // The process starts with these signals ignored (the others that end a run, SIGPIPE and
    // SIGXFSZ at their defaults), under this file-size limit in bytes (0: none), and as an
    // ordinary user (as_ordinary_user) when asked, who runs a copy of the program that lies
    // where that user can reach it, whatever the folders above the build tree allow.
    std::vector<int> ignored;
    unsigned long file_size_limit = 0;
    bool ordinary_user = false;
    // Standard descriptors (0, 1, 2) that the process starts with closed.
    std::vector<int> closed;
};

// Runs program in folder dir with input on its standard input and its console output dropped
// (to /dev/null). env: extra "NAME=value" settings; DISPLAY is removed, so the window device
// draws off-screen. A process still running after limit seconds is killed. closed: standard
// descriptors that the process starts with closed (runplan.closed). A child that cannot start
// the program fails the test with the reason, which is then the result's err.
progresult run_program_file(const std::string& program, const std::string& dir,
                            const std::string& input, const std::vector<std::string>& env = {},
                            double limit = 60, const std::vector<int>& closed = {});

// Runs program in folder dir on a plan; the process is killed after limit seconds.
progresult run_program_plan(const std::string& program, const std::string& dir, const runplan& plan,
                            double limit = 60);

// A new empty folder below the current one.
std::string fresh_dir(const std::string& stem);

// True when text holds a sanitizer report.
bool sanitizer_report(const std::string& text);
