// Entry of the stereonet programs: runs the main program and returns the run's status.
#include "runend.h"
#include "units.h"
#include "tavernolisk.h"

int main() {
    uprogname("tavernolisk");
    endrun_on_signals();
    return run_program(tavernolisk);
}
