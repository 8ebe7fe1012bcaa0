// Test helpers of the plotting core: fresh records, the start-up of the plot state, a plot
// opened on the recording device, and the new-page menu; the shared expected lines come with it.
#pragma once

#include <string>
#include <vector>

#include "anglerad.h"
#include "console_run.h"
#include "devrec.h"
#include "expect_lines.h"
#include "fields.h"
#include "iocom.h"
#include "plotcore.h"
#include "plotrec.h"

namespace plt {

using namespace expect;

// Everything zero as at program start; the console record as start-up sets it; no pauses.
inline void fresh() {
    plot_reset();
    iocom_standard();
    iocom.lpause = 0;
    devrec_clear();
}

// The main program's start-up: angle constants, the colour table and subplots 1 to 3
// (8, 3 and 7 cm per user unit about (10.5, 12.0) cm).
inline void startup() {
    fresh();
    run_console("", [] {
        trigoset();
        scolortable(5);
        const float scale[3] = {8.0f, 3.0f, 7.0f};
        for (int k = 1; k <= 3; ++k) {
            int sub = k;
            ssubplot(sub, 1);
            float x0 = 10.5f, y0 = 12.0f, xx = scale[k - 1], xy = 0, yx = 0, yy = scale[k - 1];
            sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        }
    });
}

// Start-up, then a plot opened with mode 2; the device log is cleared afterwards.
inline void open_plot() {
    startup();
    run_console("", [] {
        ftext<50> name("plot.ps");
        plinit(name, 2);
    });
    devrec_clear();
}

// Runs body on the given console input and returns its console output.
template <class F>
std::string out_of(const std::string& input, F body) {
    return run_console(input, body).out;
}

// The new-page dialogue's menu, before its question.
inline std::string newpage_menu() {
    return frame_head("newpage    ") +
           " IT IS SUGGESTED TO CLEAR THE PLOT\n You can:\n"
           " clear the window / add a page to the file ..0\n"
           " close the window / file and open a new one .1\n"
           " append to the current window / file ........2\n" +
           frame_tail();
}

}  // namespace plt
