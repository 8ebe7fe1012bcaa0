// Ending the run: finishers, message, unwinding to run_program.
#include "runend.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr int kMaxFinishers = 8;
void (*g_finish[kMaxFinishers])() = {};
bool g_ending = false;
std::vector<std::string> g_lost;  // the lines of the files lost in the run (endrun_note_lost)

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU};

// Records the signal and shuts down the descriptor the unit layer names (ucut_on_signal), so
// that a call blocked on it returns and the run ends where the signal is noticed; a second one
// before the run has ended exits at once, leaving no temporary file behind.
extern "C" void on_signal(int signo) {
    if (usignalled()) {
        uremove_temporaries();
        _exit(128 + signo);
    }
    usignal(signo);  // before the cut: what the cut makes fail sees that a signal did it
    const int fd = ucut_on_signal_fd();
    if (fd >= 0) {
        const int saved = errno;
        shutdown(fd, SHUT_RDWR);
        errno = saved;
    }
}

// The name of an ending signal, for its message.
const char* signal_name(int signo) {
    switch (signo) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        case SIGQUIT: return "SIGQUIT";
        case SIGXCPU: return "SIGXCPU";
        default: return "a signal";
    }
}
}  // namespace

void atrunend(void (*finish)()) {
    for (auto& f : g_finish)
        if (f == finish) return;
    for (auto& f : g_finish)
        if (!f) {
            f = finish;
            return;
        }
    std::fprintf(stderr, "atrunend: more than %d finishers registered\n", kMaxFinishers);
    std::abort();
}

void atrunend_remove(void (*finish)()) {
    for (auto& f : g_finish)
        if (f == finish) f = nullptr;
}

void endrun(int status, std::string_view message) {
    if (!message.empty()) unotice(message);
    if (!g_ending) {
        g_ending = true;
        // Last registered first; each finisher runs once even if it ends the run itself.
        for (int i = kMaxFinishers - 1; i >= 0; --i) {
            void (*f)() = g_finish[i];
            g_finish[i] = nullptr;
            if (!f) continue;
            try {
                f();
            } catch (const run_end&) {
            }
        }
        for (const std::string& line : g_lost) unotice(line);
        if (status == 0 && !g_lost.empty()) status = 1;
        g_lost.clear();
        g_ending = false;
    }
    uflush(kConsoleOut);
    throw run_end{status};
}

void endrun_note_lost(std::string_view line) {
    for (const std::string& l : g_lost)
        if (l == line) return;
    g_lost.emplace_back(line);
}

void endrun_forget_lost() { g_lost.clear(); }

void endrun_eof() { endrun(1, "end of input; the run is ended"); }

void endrun_noline(ustat st) {
    endrun_if_signalled();
    if (st == ustat::error && uconsole_fault())
        endrun(1, std::string("the console output cannot be written (") +
                      std::strerror(uconsole_fault()) + "); the run is ended");
    endrun_eof();
}

void ureadline(int unit, std::string& line) {
    const ustat st = uread(unit, line);
    if (st != ustat::ok) endrun_noline(st);
}

void endrun_on_signals() {
    usignal(0);  // cleared before the handler is in place, so that no signal is lost
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a blocked read returns, so that the signal is noticed
    for (int s : kEndingSignals) {
        struct sigaction start {};  // ignored when the program starts (nohup): left so
        if (sigaction(s, nullptr, &start) == 0 && start.sa_handler == SIG_IGN) continue;
        sigaction(s, &sa, nullptr);
    }
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
}

int endrun_signal() { return g_ending ? 0 : usignalled(); }

void endrun_if_signalled() {
    const int s = endrun_signal();
    if (s) endrun(128 + s, std::string(signal_name(s)) + " received; the run is ended");
}

int run_program(void (*body)()) {
    int status = 0;
    try {
        body();
    } catch (const run_end& e) {
        status = e.status;
    }
    uflush(kConsoleOut);
    return status;
}
