// Helpers of the whole-program tests: a session on scripted input, the plot file's paths.
#include "sessiontest.h"

#include <sstream>

#include "tavernolisk.h"
#include "wholerun.h"

// Runs the whole program on scripted answers and measures its plot output. The records are reset
// before the console run, so a session does not start from what an earlier one left behind.
transcript session(const std::string& input) {
    records_reset();
    return run_console(input, [] { tavernolisk(); });
}

std::string open_answers(const std::string& file) { return "\n" + file + "\n"; }

std::vector<int> path_points(const std::string& ps_text) {
    std::vector<int> counts;
    std::istringstream in(ps_text);
    std::string line;
    int n = -1;
    while (std::getline(in, line)) {
        if (line == "newpath") {
            // The length test comes first because size() - 6 is unsigned and would wrap on a short
            // line.
            n = 0;
        } else if (n >= 0 && (line.size() > 7 && (line.compare(line.size() - 6, 6, "moveto") == 0 ||
                                                  line.compare(line.size() - 6, 6, "lineto") == 0))) {
            ++n;
        } else if (n >= 0 && (line == "stroke" || line == "fill" || line == "closepath")) {
            counts.push_back(n);
            // Back to -1, so closepath followed by stroke adds one count, not two.
            n = -1;
        }
    }
    return counts;
}

