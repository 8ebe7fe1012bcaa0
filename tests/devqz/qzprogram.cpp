// tavernolisk_qz as a process on pipes: answers go in, the console and standard error come out.
#include "qzprogram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>

#include "childstart.h"

namespace {
double since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

qzprogram::~qzprogram() {
    if (pid_ > 0 && !reap(false)) {
        kill(pid_, SIGKILL);
        reap(true);
    }
    for (int fd : {in_, out_, err_})
        if (fd >= 0) close(fd);
}

bool qzprogram::start(const char* path, const std::string& dir) {
    ::signal(SIGPIPE, SIG_IGN);  // the program may end before it has read all its input
    // Input, console and standard error, read and write ends; not inherited by other processes
    // the test starts (an X server), which would hold the input open.
    int fds[6] = {-1, -1, -1, -1, -1, -1};
    bool piped = pipe2(fds, O_CLOEXEC) == 0 && pipe2(fds + 2, O_CLOEXEC) == 0 &&
                 pipe2(fds + 4, O_CLOEXEC) == 0;
    start_report report;
    pid_ = piped ? fork() : -1;
    if (pid_ == 0) {
        if (!dir.empty() && chdir(dir.c_str()) != 0) report.fail("enter its folder");
        dup2(fds[0], 0);
        dup2(fds[3], 1);
        dup2(fds[5], 2);
        // The signals that end a run at their defaults and none held back, whatever this
        // process was started with (nohup, a blocked mask).
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU, SIGPIPE, SIGXFSZ})
            ::signal(s, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execl(path, path, static_cast<char*>(nullptr));
        report.fail("run the program", 127);
    }
    for (int k : {0, 3, 5})
        if (fds[k] >= 0) close(fds[k]);
    const std::string why = pid_ > 0 ? report.read() : "";
    if (pid_ < 0 || !why.empty()) {
        for (int k : {1, 2, 4})
            if (fds[k] >= 0) close(fds[k]);
        if (!why.empty()) {
            errors = std::string("could not start ") + path + " in " + (dir.empty() ? "." : dir) + ": " + why;
            ADD_FAILURE() << errors;
            reap(true);
        }
        return false;
    }
    in_ = fds[1];
    out_ = fds[2];
    err_ = fds[4];
    return true;
}

void qzprogram::say(const std::string& s) {
    if (in_ >= 0 && write(in_, s.data(), s.size()) != ssize_t(s.size())) close_input();
}

void qzprogram::close_input() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

size_t qzprogram::count(const std::string& what) const {
    size_t n = 0;
    for (size_t p = console.find(what); p != std::string::npos; p = console.find(what, p + 1)) ++n;
    return n;
}

// Reads what is there of the console and standard error, waiting at most timeout_ms for it;
// false when both are at their end.
bool qzprogram::read_some(int timeout_ms) {
    pollfd p[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (out_ < 0 && err_ < 0) return false;
    if (poll(p, 2, timeout_ms) <= 0) return true;
    std::string* to[2] = {&console, &errors};
    int* fd[2] = {&out_, &err_};
    for (int i = 0; i < 2; ++i) {
        if (!p[i].revents) continue;
        char buf[4096];
        ssize_t k = read(*fd[i], buf, sizeof buf);
        if (k > 0) {
            to[i]->append(buf, size_t(k));
        } else {
            close(*fd[i]);
            *fd[i] = -1;
        }
    }
    return true;
}

bool qzprogram::await(const std::string& what, size_t n) {
    const auto start = std::chrono::steady_clock::now();
    while (count(what) < n) {
        if (since(start) > 30 || !read_some(200)) return count(what) >= n;
    }
    usleep(300000);
    return true;
}

void qzprogram::read_for(double seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (since(start) < seconds && read_some(20) && !reap(false)) {
    }
}

void qzprogram::signal(int signo) {
    if (pid_ > 0) kill(pid_, signo);
}

// Collects the program's end (waiting for it when wait is set); true once it has ended.
bool qzprogram::reap(bool wait) {
    if (pid_ <= 0) return true;
    int st = 0;
    if (waitpid(pid_, &st, wait ? 0 : WNOHANG) != pid_) return false;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    pid_ = 0;
    return true;
}

bool qzprogram::ends_within(double limit) {
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    while (!(ended = reap(false)) && since(start) < limit)
        if (!read_some(10)) usleep(10000);
    waited_ = since(start);
    if (!ended) {
        kill(pid_, SIGKILL);
        reap(true);
        status_ = -1;
    }
    // The rest of what it wrote: both pipes are at their end once it is gone.
    const auto gone = std::chrono::steady_clock::now();
    while (read_some(100) && since(gone) < 2) {
    }
    return ended;
}

int qzprogram::finish() {
    close_input();
    ends_within(60);
    return status_;
}
