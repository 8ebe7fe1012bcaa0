// Entry of the stereonet programs: runs the main program and returns the run's status.
#include "runend.h"
#include "tavernolisk.h"
#include "units.h"

int main() {
    ustd_descriptors_open();
    uprogname("tavernolisk");
    endrun_on_signals();
    return run_program(tavernolisk);
}
