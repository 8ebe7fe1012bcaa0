// Scripted sessions of the whole program.
#include "sessions.h"

#include <sstream>

// Builds console sessions as lists of answers, one per line, and joins them into input text; a
// separate reader counts the points of paths in the resulting plots. Answers are matched to
// prompts by position alone, so an empty string is a bare Return and adding or dropping one shifts
// those after it.
std::vector<std::string> opening(device d, const std::string& file) {
    return {"", d == device::ps ? file : ""};
}

std::string open_answers(const std::string& file) { return joined(opening(device::ps, file)); }

std::vector<std::string> full_session(device d) {
    std::vector<std::string> s = {""};  // the banner's Return
    auto add = [&s](std::initializer_list<std::string> lines) { s.insert(s.end(), lines); };
    auto open = [&](const std::string& file) {
        for (const std::string& l : opening(d, file)) s.push_back(l);
    };
    add({"200"});
    open("first.ps");
    add({"100", "", "300", "", "400", "500", "600", "601", "602", "603"});
    add({"19", "0", "200", "60", "30", "400"});
    add({"20", ""});
    add({"90", "1", "600"});
    open("second.ps");
    add({"19", "2", "10", "", "9999", ""});
    return s;
}

std::string joined(const std::vector<std::string>& lines, size_t count) {
    std::string s;
    // A count beyond the list is cut to its length, so a session can be broken off after any
    // answer.
    for (size_t i = 0; i < count && i < lines.size(); ++i) s += lines[i] + "\n";
    return s;
}

std::string joined(const std::vector<std::string>& lines) { return joined(lines, lines.size()); }

std::vector<int> path_points(const std::string& ps_text) {
    std::vector<int> counts;
    std::istringstream in(ps_text);
    std::string line;
    // -1 means that no path is open. For example newpath, one moveto, two linetos and stroke
    // record 3.
    int n = -1;
    while (std::getline(in, line)) {
        if (line == "newpath") {
            n = 0;
        } else if (n >= 0 &&
                   (line.size() > 7 && (line.compare(line.size() - 6, 6, "moveto") == 0 ||
                                        line.compare(line.size() - 6, 6, "lineto") == 0))) {
            ++n;
        } else if (n >= 0 && (line == "stroke" || line == "fill" || line == "closepath")) {
            counts.push_back(n);
            // Closing the count here keeps a stroke that follows closepath from recording the path
            // twice.
            n = -1;
        }
    }
    return counts;
}
