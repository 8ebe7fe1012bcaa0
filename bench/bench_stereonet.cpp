// The dense standard stereonet end to end: start-up, 1000 points per half great circle, steps of
// 1 degree (command 600, about 361,000 points), closing of the plot file.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdio>

#include "runend.h"
#include "tavernolisk.h"
#include "units.h"
#include "wholerun.h"

namespace {

// Banner, 1000 points per half great circle, both steps 1 degree, command 600 with its plot
// opening (default settings, file name), closing (Return) and fast quit.
const char kSession[] = "\n42\n10\n1000\n99\n70\n1\n80\n1\n600\n\nbench_net.ps\n20\n\n9999\n";

// What command 600 draws with these steps: great circles of dips 0 to 180 (1000 points each)
// and small-circle arcs of half angles 0 to 89 about north and south (999 points each).
constexpr long long kGreatCircles = 181;
constexpr long long kSmallCircles = 180;
constexpr long long kPoints = kGreatCircles * 1000 + kSmallCircles * 999;

void BM_dense_standard_net(benchmark::State& state) {
    long long bytes = 0;
    for (auto _ : state) {
        records_reset();
        console_memory(kSession);
        if (run_program(tavernolisk) != 0) state.SkipWithError("the session did not end normally");
        console_clear_output();
        struct stat st;
        bytes = stat("bench_net.ps", &st) == 0 ? st.st_size : 0;
    }
    console_stdio();
    using C = benchmark::Counter;
    state.counters["points"] = double(kPoints);
    state.counters["time_per_point"] =
        C(double(kPoints), C::kIsIterationInvariantRate | C::kInvert);
    state.counters["circles_per_s"] =
        C(double(kGreatCircles + kSmallCircles), C::kIsIterationInvariantRate);
    state.counters["great_circles_per_s"] = C(double(kGreatCircles), C::kIsIterationInvariantRate);
    state.counters["bytes_written"] = double(bytes);
    state.counters["bytes_per_s"] = C(double(bytes), C::kIsIterationInvariantRate);
    std::remove("bench_net.ps");
}

}  // namespace

BENCHMARK(BM_dense_standard_net)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_MAIN();
