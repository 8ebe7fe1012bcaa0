// Entry of the stereonet programs: runs the main program and returns the run's status.
#include "runend.h"
#include "tavernolisk.h"

int main() { return run_program(tavernolisk); }
