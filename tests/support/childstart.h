// Why a child process could not start its program: the child reports the step that failed and
// the system's reason through a pipe that the program's start closes.
#pragma once

#include <string>

class start_report {
public:
    start_report();  // the pipe, closed on exec
    ~start_report();
    start_report(const start_report&) = delete;
    start_report& operator=(const start_report&) = delete;

    // In the child: reports errno for the step (a text made before the fork) and ends the child
    // with status.
    [[noreturn]] void fail(const char* step, int status = 126);
    // In the parent after the fork: waits until the child has started its program or failed;
    // "" when it started, else "step: reason".
    std::string read();

private:
    int fds_[2] = {-1, -1};
};
