// The recording device: a test-only plot device that records every device call as a line of text.
#pragma once

#include <string>
#include <vector>

// One recorded call. line: e.g. "deline n=2 (10.00,20.00) (30.00,40.00)"; x, y: the points of
// deline and depolygon (device units), or the anchor of detext2.
struct devcall {
    std::string line;
    std::vector<float> x, y;
};

// All calls since the last clear, in order.
const std::vector<devcall>& devrec_calls();
// The recorded lines joined, each ending in a newline.
std::string devrec_log();
// The recorded lines.
std::vector<std::string> devrec_lines();
// The lines whose first word (the entry name) is name.
std::vector<std::string> devrec_lines(const std::string& name);
// Forgets every recorded call.
void devrec_clear();
