// Expected console lines written out from their layout: single lines, menu frames, message boxes,
// the dialogues' prompts, and counting and searching in console text. Tests build their
// expectations from these, never by calling the routines they check.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace expect {

inline std::string rep(int n, char c) { return std::string(size_t(n > 0 ? n : 0), c); }

// One console line: a blank, the text, the newline.
inline std::string L(const std::string& text) { return " " + text + "\n"; }

// Lines joined as the console shows them, each ending in a newline.
inline std::string lines(std::initializer_list<std::string> ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\n";
    return s;
}

// The text blank-padded on the right to w characters (never cut).
inline std::string lj(const std::string& s, size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}
// The text blank-padded on the left to w characters (never cut).
inline std::string rj(const std::string& s, size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}
// The integer right-aligned in 12 characters.
inline std::string i12(int v) { return rj(std::to_string(v), 12); }

// The frame and box lines of 43 characters after the leading blank (without the newline).
inline const std::string kDots = " " + std::string(42, '.');
inline const std::string kStars = " " + std::string(43, '*');
inline const std::string kSlashes = " " + std::string(43, '/');
inline const std::string kHitReturn = " ===> HIT RETURN TO CONTINUE";

inline std::string star_line() { return kStars + "\n"; }
inline std::string slash_line() { return kSlashes + "\n"; }
inline std::string dashes() { return " " + rep(43, '-') + "\n"; }
inline std::string dots() { return kDots + "\n"; }
inline std::string pause() { return kHitReturn + "\n"; }

// Menu frame head of a routine (name as passed, 11 characters) and the closing line.
inline std::string frame_head(const std::string& name) {
    return " " + rep(43, '@') + "\n @ subroutine " + name + "\n @" + rep(42, '=') + "\n";
}
inline std::string frame_tail() { return " " + rep(43, '@') + "\n"; }

// "       subroutine " and the name, cut or padded to 35 characters.
inline std::string name_field(const std::string& name) {
    std::string f = "       subroutine " + name;
    f.resize(35, ' ');
    return f;
}

// Error and warning box heads naming a routine (name as passed, 11 characters).
inline std::string error_head(const std::string& name) {
    const std::string side = " ***" + rep(37, ' ') + "***\n";
    return star_line() + star_line() + side + " *** " + name_field(name) + " ***\n" + side +
           " *** " + rep(15, ' ') + "ERROR" + rep(15, ' ') + " ***\n" + side + star_line() +
           star_line();
}
inline std::string warning_head(const std::string& name) {
    return slash_line() + " /// " + name_field(name) + " ///\n /// " + rep(14, ' ') + "WARNING" +
           rep(14, ' ') + " ///\n" + slash_line();
}

// The closing lines of the boxes with their pause.
inline std::string error_tail() { return pause() + star_line(); }
inline std::string warning_tail() { return pause() + slash_line(); }

// A whole warning box without pause: header, the body lines (each given without its leading
// blank), the closing line.
inline std::string warning_box(const std::string& name, const std::vector<std::string>& body) {
    std::string s = warning_head(name);
    for (const std::string& l : body) s += " " + l + "\n";
    return s + slash_line();
}

// The outdated-routine marker: two pyramids of @ around the label (e.g. "OUTDATED    errortail0").
inline std::string outdated(const std::string& label) {
    auto row = [](int blanks) {
        return " " + rep(blanks, ' ') + rep(24 - 2 * blanks, '@') + rep(blanks, ' ') + "\n";
    };
    std::string s;
    for (int b = 0; b <= 10; b += 2) s += row(b);
    s += row(0) + " " + label + "\n" + row(0);
    for (int b = 10; b >= 0; b -= 2) s += row(b);
    return s;
}

// The frowning face of the stop dialogues: a blank line, 18 rows after four blanks, a blank line.
inline std::string sorryface() {
    static const char* const rows[18] = {
        "            &&&&&&&&&&&&",
        "        &&                &&",
        "     &&                      &&",
        "   &&                          &&",
        "  &&                            &&",
        " &&                              &&",
        " &        &&&          &&&        &",
        "&&        &&&          &&&        &&",
        "&&                                &&",
        "&&                                &&",
        "&&                                &&",
        " &          &&&&&&&&&&&&          &",
        " &&      &&&            &&&      &&",
        "  &&   &&                  &&   &&",
        "   &&                          &&",
        "     &&                      &&",
        "        &&                &&",
        "            &&&&&&&&&&&&",
    };
    std::string s = rep(6, ' ') + "\n";
    for (const char* r : rows) {
        std::string line = rep(4, ' ') + r;
        line.resize(44, ' ');
        s += line + "\n";
    }
    return s + rep(6, ' ') + "\n";
}

// Dialogues answered so that a value is taken: the prompt between dotted lines, and the echo.

// The echo of a taken number, right-aligned in 12 characters, and the closing dotted line.
inline std::string echo12(const std::string& v) {
    return " New value =  " + rj(v, 12) + "\n" + dots();
}

// A yes/no question answered once: question, default and answer words ("Yes" or "No ").
inline std::string yesno(const std::string& question, const std::string& dflt,
                         const std::string& answer) {
    return dots() + " " + question + " ?\n Enter (0/1)(n/y)(N/Y)\n" +
           " or return for default value or h for help\n Default = " + dflt +
           "\n New value =  " + answer + "\n" + dots();
}
// inintegdef: value v taken.
inline std::string int_def(const std::string& q, int def, int v) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + i12(def) +
           "\n New value =  " + i12(v) + "\n" + dots();
}
// inintegvindef: value v taken.
inline std::string int_vin_def(const std::string& q, int def, int lo, int hi, int v) {
    return dots() + " Enter " + q + "\n inside  [" + std::to_string(lo) + "," + std::to_string(hi) +
           "]\n or return for default value\n Default = " + i12(def) + "\n New value =  " + i12(v) +
           "\n" + dots();
}
// inrealvindef: the range and default fields as the dialogue prints them, echo field (12 characters).
inline std::string real_vin_def(const std::string& q, const std::string& range,
                                const std::string& def, const std::string& echo) {
    return dots() + " Enter " + q + "\n inside  [" + range + "]\n or return for default value\n" +
           " Default = " + def + "\n New value =  " + echo + "\n" + dots();
}
// inrealdef: default and echo fields (12 characters each).
inline std::string real_def(const std::string& q, const std::string& def, const std::string& echo) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + def +
           "\n New value =  " + echo + "\n" + dots();
}
// inchardef answered with an empty line (the default taken, ichar 32) or with a text: the
// default shown trimmed, the echo padded to the text's width.
inline std::string text_def(const std::string& q, const std::string& def, const std::string& answer,
                            size_t width) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + def + "\n" +
           (answer.empty() ? " ichar =  32 => use default value\n" : "") +
           " New value = " + lj(answer.empty() ? def : answer, width) + "\n" + dots();
}
// inchar1 answered with Return: the question, an empty echo.
inline std::string return_prompt(const std::string& q) {
    return dots() + " Enter " + q + "\n New value =  \n" + dots();
}
// The old-style menu choice "your choice" with default 99, answered with a number: the question
// padded to 35 characters, no echo.
inline std::string menu_choice() {
    return dots() + " Enter " + lj("your choice", 35) + "\n or return for default value\n" +
           " Default =           99\n" + dots();
}

// Counting and searching in console text.

// The lines of a text, without their newlines.
inline std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> v;
    size_t p = 0;
    while (p < s.size()) {
        size_t nl = s.find('\n', p);
        if (nl == std::string::npos) nl = s.size();
        v.push_back(s.substr(p, nl - p));
        p = nl + 1;
    }
    return v;
}

// How often part occurs in text (overlapping occurrences counted).
inline size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// True when text ends with end.
inline bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The lines of text that contain what.
inline int count_lines_with(const std::string& text, const std::string& what) {
    int n = 0;
    for (const auto& l : lines_of(text))
        if (l.find(what) != std::string::npos) ++n;
    return n;
}

// True when the lines follow one another somewhere in out (each line without its newline).
inline bool has_block(const std::string& out, const std::vector<std::string>& ls) {
    std::string block;
    for (const std::string& l : ls) block += l + "\n";
    return out.find(block) != std::string::npos;
}

}  // namespace expect
