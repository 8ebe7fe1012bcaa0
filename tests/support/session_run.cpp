// A session of the whole program from a fresh start, as a transcript (kept apart from the
// scripted sessions, which run no program code).
#include "sessions.h"
#include "tavernolisk.h"
#include "wholerun.h"

transcript session(const std::string& input) {
    records_reset();
    return run_console(input, [] { tavernolisk(); });
}
