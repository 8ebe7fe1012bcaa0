// The scripted sessions of the robustness tests.
#include "sessions.h"

std::vector<std::string> opening(device d, const std::string& file) {
    // A window session ignores file and answers the window name with an empty line, so both
    // devices give the same number of lines.
    return {"", d == device::ps ? file : ""};
}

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
    // A count beyond the end is held to the lines there are, and a count of 0 gives an empty
    // string.
    std::string s;
    for (size_t i = 0; i < count && i < lines.size(); ++i) s += lines[i] + "\n";
    return s;
}

std::string joined(const std::vector<std::string>& lines) { return joined(lines, lines.size()); }

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search resumes one character after each hit, so overlapping hits count: "aa" occurs
    // twice in "aaa".
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}
