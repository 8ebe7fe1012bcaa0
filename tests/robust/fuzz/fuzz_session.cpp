// Fuzz target: the whole program on arbitrary console input, its files in a scratch folder.
// A plot file that is not whole and sound (see plot_fault) is reported as a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "plotcheck.h"
#include "wholerun.h"

namespace {
std::string g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    unsetenv("DISPLAY");  // the window device draws off-screen
    const char* tmp = std::getenv("TMPDIR");
    g_dir = scratch_make(tmp && *tmp ? tmp : "/tmp");
    if (g_dir.empty()) {
        std::fprintf(stderr, "fuzz_session: no scratch folder\n");
        std::abort();
    }
    std::atexit([] {
        scratch_clear(g_dir);
        rmdir(g_dir.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    scratch_clear(g_dir);
    const int status = whole_run(std::string(reinterpret_cast<const char*>(data), size));
    if (status < 0) {
        std::fprintf(stderr, "fuzz_session: the program returned without ending its run\n");
        std::abort();
    }
    for (const std::string& f : faulty_plots(g_dir)) {
        std::fprintf(stderr, "fuzz_session: faulty plot file %s\n", f.c_str());
        std::abort();
    }
    return 0;
}
