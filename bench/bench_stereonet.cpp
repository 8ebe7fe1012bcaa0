// The dense standard stereonet end to end: start-up, 1000 points per half great circle, steps of
// 1 degree (command 600, about 361,000 points), closing of the plot file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "anglerad.h"
#include "axsymbols.h"
#include "circles.h"
#include "iocom.h"
#include "plotrec.h"
#include "projection.h"
#include "psparams.h"
#include "pswrite.h"
#include "runend.h"
#include "runinfo.h"
#include "runpoint.h"
#include "stereoframe.h"
#include "sysquery.h"
#include "tavernolisk.h"
#include "units.h"

namespace {

// Banner, 1000 points per half great circle, both steps 1 degree, command 600 with its plot
// opening (default settings, file name), closing (Return) and fast quit.
const char kSession[] =
    "\n42\n10\n1000\n99\n70\n1\n80\n1\n600\n\nbench_net.ps\n20\n\n9999\n";

void fresh_state() {
    iocom = {};
    runinfo2com = {};
    anglerad = {};
    sprojtype = {};
    schmidtparams = {};
    wulfparams = {};
    dspgcbk = {};
    dspaxbk = {};
    stefram2 = {};
    ptblock = {};
    plt1blk = {};
    plt2blk = {};
    psparams = {};
    psdevstate = {};
}

void BM_dense_standard_net(benchmark::State& state) {
    sys_fixed_answers();
    long long points = 0;
    for (auto _ : state) {
        fresh_state();
        console_memory(kSession);
        int status = run_program(tavernolisk);
        if (status != 0) state.SkipWithError("the session did not end normally");
        console_clear_output();
        // Points drawn: 181 half great circles of 1000 points, 180 arcs of 999 points.
        points = 181LL * 1000 + 180LL * 999;
    }
    console_stdio();
    state.counters["points"] = double(points);
    // Wall time per drawn point, end to end.
    state.counters["time_per_point"] = benchmark::Counter(
        double(points), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::remove("bench_net.ps");
}

}  // namespace

BENCHMARK(BM_dense_standard_net)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_MAIN();
