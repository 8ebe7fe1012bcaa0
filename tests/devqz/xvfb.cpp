// A private X server for the window tests: Xvfb on a free display number, started and stopped.
#include "xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
pid_t g_pid = 0;
std::string g_display;
}  // namespace

bool xvfb_start(const std::string& screen) {
    if (g_pid) return true;
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return false;
    }
    g_pid = pid;
    g_display = ":" + number;
    setenv("DISPLAY", g_display.c_str(), 1);
    return true;
}

void xvfb_stop() {
    if (!g_pid) return;
    kill(g_pid, SIGTERM);
    waitpid(g_pid, nullptr, 0);
    g_pid = 0;
    g_display.clear();
}

std::string xvfb_display() { return g_display; }
