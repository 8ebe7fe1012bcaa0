// Ending the run: finishers, message, unwinding to run_program.
#include "runend.h"

#include "units.h"

namespace {
constexpr int kMaxFinishers = 8;
void (*g_finish[kMaxFinishers])() = {};
bool g_ending = false;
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
    if (!message.empty()) uerror(message);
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

void endrun_eof() { endrun(1, "tavernolisk: end of input; the run is ended"); }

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
