// The scripted sessions of the robustness tests, as lines of console input.
#pragma once

#include <string>
#include <vector>

enum class device { ps, qz };

// Answers of a plot opening: default device settings, then the file name (PostScript) or the
// window name (window device).
std::vector<std::string> opening(device d, const std::string& file);

// A session that opens a plot, draws every kind of figure, pages, closes, opens a second plot,
// draws, and ends with 9999 (the plot files are "first.ps" and "second.ps").
std::vector<std::string> full_session(device d);

// The lines joined, each followed by a newline.
std::string joined(const std::vector<std::string>& lines, size_t count);
std::string joined(const std::vector<std::string>& lines);

// How often part occurs in text.
size_t count_of(const std::string& text, const std::string& part);
