// Scripted sessions of the whole program: answers as lines of console input, a session run
// from a fresh start, and the stroked paths of a plot file.
#pragma once

#include <string>
#include <vector>

#include "console_run.h"

enum class device { ps, qz };

// Answers of a plot opening: default device settings, then the file name (PostScript) or the
// window name (window device).
std::vector<std::string> opening(device d, const std::string& file);
// The same for the PostScript device as text: a Return, then the file name.
std::string open_answers(const std::string& file);

// A session that opens a plot, draws every kind of figure, pages, closes, opens a second plot,
// draws, and ends with 9999 (the plot files are "first.ps" and "second.ps").
std::vector<std::string> full_session(device d);

// The lines joined, each followed by a newline.
std::string joined(const std::vector<std::string>& lines, size_t count);
std::string joined(const std::vector<std::string>& lines);

// Runs the program from a fresh start on input, with fixed clock and system answers.
transcript session(const std::string& input);

// Points of each stroked path of a PostScript plot file, in file order.
std::vector<int> path_points(const std::string& ps_text);
