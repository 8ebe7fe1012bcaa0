// tavernolisk_qz as a process on pipes: answers go in, the console and standard error come out.
#pragma once

#include <sys/types.h>

#include <string>

class qzprogram {
public:
    qzprogram() = default;
    ~qzprogram();  // a program still running is killed
    qzprogram(const qzprogram&) = delete;
    qzprogram& operator=(const qzprogram&) = delete;

    // Starts the program in folder dir (the current one when empty), with this process's
    // environment (DISPLAY as set) and the signals that end a run at their defaults; false when
    // it could not, and the test then fails with the reason, which errors holds.
    bool start(const char* path, const std::string& dir = "");
    // Writes answers to the program's input.
    void say(const std::string& s);
    // Ends the program's input.
    void close_input();
    // How often what appears in the console so far.
    size_t count(const std::string& what) const;
    // Reads the console until `what` has appeared n times; false after 30 seconds. The program
    // then waits for its input, and has shown its window (given a moment to copy it).
    bool await(const std::string& what, size_t n);
    // Reads the console and standard error for the given seconds (or until the program ends).
    void read_for(double seconds);
    void signal(int signo);
    // Waits for the program's end for at most limit seconds, reading what it writes; true when
    // it ended by itself in that time (status() then holds its exit status), else it is killed.
    bool ends_within(double limit);
    int status() const { return status_; }
    // Seconds the last ends_within waited.
    double waited() const { return waited_; }
    // Ends the input, reads all the program writes and waits for its end: the exit status, or
    // -1 when it did not exit (killed when it has not ended within a minute).
    int finish();

    std::string console;  // its standard output
    std::string errors;   // its standard error

private:
    bool read_some(int timeout_ms);
    bool reap(bool wait);
    pid_t pid_ = 0;
    int in_ = -1, out_ = -1, err_ = -1;
    int status_ = -1;
    double waited_ = 0;
};
