// Helpers of the curve-parameter tests: console runs and fresh records.
#include "curvetest.h"

#include "curveall.h"

std::string capture(const std::function<void()>& f, const std::string& input) {
    return run_console(input, f).out;
}

void fresh() {
    iocom_standard();
    curve_reset();
}
