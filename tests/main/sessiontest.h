// Helpers of the whole-program tests: a session on scripted input, the plot file's paths.
#pragma once

#include <string>
#include <vector>

#include "console_run.h"

// Runs the program from a fresh start on input, with fixed clock and system answers.
transcript session(const std::string& input);

// Answers of the plot opening: default device settings, then the file name.
std::string open_answers(const std::string& file);

// Points of each stroked path of a PostScript plot file, in file order.
std::vector<int> path_points(const std::string& ps_text);

// The console lines of a transcript.
