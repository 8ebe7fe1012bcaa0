// Ending the run: finishers, message, unwinding to run_program.
#include "runend.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {
constexpr int kMaxFinishers = 8;
void (*g_finish[kMaxFinishers])() = {};
bool g_ending = false;
volatile sig_atomic_t g_signal = 0;  // recorded by the handler, cleared when a run starts

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Only records the signal; a second one before the run has ended exits at once, leaving no
// temporary file behind.
extern "C" void on_signal(int signo) {
    if (g_signal) {
        uremove_temporaries();
        _exit(128 + signo);
    }
    g_signal = signo;
}

// The name of an ending signal, for its message.
const char* signal_name(int signo) {
    switch (signo) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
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
        g_ending = false;
    }
    uflush(kConsoleOut);
    throw run_end{status};
}

void endrun_eof() { endrun(1, "end of input; the run is ended"); }

void endrun_noline(ustat st) {
    endrun_if_signalled();
    if (st == ustat::error && uconsole_fault())
        endrun(1, std::string("the console output cannot be written (") +
                      std::strerror(uconsole_fault()) + "); the run is ended");
    endrun_eof();
}

void endrun_on_signals() {
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a blocked read returns, so that the signal is noticed
    for (int s : kEndingSignals) sigaction(s, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

int endrun_signal() { return g_ending ? 0 : int(g_signal); }

void endrun_if_signalled() {
    const int s = endrun_signal();
    if (s) endrun(128 + s, std::string(signal_name(s)) + " received; the run is ended");
}

int run_program(void (*body)()) {
    g_signal = 0;
    int status = 0;
    try {
        body();
    } catch (const run_end& e) {
        status = e.status;
    }
    uflush(kConsoleOut);
    return status;
}
