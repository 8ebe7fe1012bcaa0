// A private X server for the window tests: Xvfb on a free display number, started, restarted,
// frozen and stopped.
#include "xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {
pid_t g_pid = 0;
int g_number = -1;  // display number of the running server, or of the last one stopped
std::string g_display;

// Starts Xvfb on the display number given, or on the first free one when number is negative.
bool start_on(int number, const std::string& screen) {
    if (g_pid) return true;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    // The command line is made before the fork: the child only execs.
    const std::string fd = std::to_string(fds[1]), display = ":" + std::to_string(number);
    std::vector<const char*> argv{"Xvfb"};
    if (number >= 0) argv.push_back(display.c_str());
    for (const char* a :
         {"-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset"})
        argv.push_back(a);
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);   // the server goes with a test that dies
        if (getppid() != parent) _exit(1);  // the test died before that took effect
        fcntl(fds[1], F_SETFD, 0);          // the end the server writes its number to
        int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 2);
        execvp("Xvfb", const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string digits;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        digits.push_back(c);
    }
    close(fds[0]);
    if (digits.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return false;
    }
    g_pid = pid;
    g_number = std::stoi(digits);
    g_display = ":" + digits;
    setenv("DISPLAY", g_display.c_str(), 1);
    return true;
}
}  // namespace

bool xvfb_start(const std::string& screen) { return start_on(-1, screen); }

bool xvfb_start_own(const std::string& screen) {
    // Numbers from 1000 on, spread by process so that tests running at once rarely meet.
    const int first = 1000 + int(getpid() % 5000);
    for (int k = 0; k < 50; ++k)
        if (start_on(first + 97 * k, screen)) return true;
    return false;
}

bool xvfb_restart(const std::string& screen) {
    const int number = g_number;
    xvfb_stop();
    return number >= 0 && start_on(number, screen);
}

void xvfb_signal(int signo) {
    if (g_pid) kill(g_pid, signo);
}

void xvfb_stop() {
    if (!g_pid) return;
    kill(g_pid, SIGCONT);
    kill(g_pid, SIGTERM);
    waitpid(g_pid, nullptr, 0);
    g_pid = 0;
    g_display.clear();
}

std::string xvfb_display() { return g_display; }

Window find_window(Display* d, const char* title) {
    Window root, parent, *kids = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n)) return 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(d, kids[i], &name) && name) {
            if (std::string(name) == title) found = kids[i];
            XFree(name);
        }
    }
    if (kids) XFree(kids);
    return found;
}
