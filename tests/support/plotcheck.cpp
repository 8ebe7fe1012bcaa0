// The judgement of a plot file's text: finite numbers and ordered page and trailer comments;
// an overlay is judged as drawn onto a plot of its flavour.
#include "plotcheck.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "gs_check.h"
#include "wholerun.h"

// Judges a plot in one pass with two jobs. Structure comments are collected as marks and checked
// as one sequence when "%%EOF" arrives; the other lines are scanned token by token for numbers
// that are not finite. The first fault ends the reading and comes back as a sentence. For an
// overlay, a generated prologue chosen by its second line is put in front first, and the folder
// scan does this for each file that starts like a plot or an overlay.
std::string plot_fault(const std::string& text) {
    // The page and trailer comments of the document being read, in order.
    enum kind { page, end_page, page_trailer, trailer, pages, atend };
    struct mark {
        kind k;
        long a, b;  // the numbers of "%%Page: a b" or "%%Pages: a"
    };
    std::vector<mark> doc;
    // The next integer from p on; false when there is none.
    auto number = [](const char*& p, long& v) {
        char* end = nullptr;
        // strtol skips leading blanks and leaves end at p when it finds no digits. Moving p on
        // lets two calls in a row read both numbers of "%%Page:   1   1".
        v = std::strtol(p, &end, 10);
        const bool got = end != p;
        p = end;
        return got;
    };
    // The order of one document's marks: "" when it holds.
    auto document_fault = [&]() -> std::string {
        // i walks the marks in the expected order, and a mark left over at the end is a fault. For
        // example atend, page 1 1, end_page, page 2 2, end_page, trailer, pages 2 is accepted with
        // ended at 2.
        size_t i = 0;
        long ended = 0;  // pages ended so far
        const bool announced = !doc.empty() && doc[0].k == atend;
        if (announced) ++i;
        auto page_at = [&](size_t k) {
            return k < doc.size() && doc[k].k == page && doc[k].a == ended + 1 &&
                   doc[k].b == ended + 1;
        };
        // The first page comment may be missing; the document then starts directly with the end of
        // its page.
        if (i < doc.size() && doc[i].k == page) {
            if (!page_at(i)) return "a page comment numbered out of order";
            ++i;
        }
        // An end_page counts as a page break only when a page follows it directly, so the last
        // page's end is left for the test below. ended goes up before page_at is asked, because
        // page_at expects the number ended + 1.
        while (i + 1 < doc.size() && doc[i].k == end_page && doc[i + 1].k == page) {
            ++ended;
            if (!page_at(i + 1)) return "a page comment numbered out of order";
            i += 2;
        }
        if (i >= doc.size() || (doc[i].k != end_page && doc[i].k != page_trailer))
            return "a document whose last page is not ended";
        ++ended;
        ++i;
        if (i >= doc.size() || doc[i].k != trailer)
            return "a document without its trailer after the last page";
        ++i;
        // A count in the trailer is optional unless "(atend)" promised one, but when present it
        // must match.
        if (i < doc.size() && doc[i].k == pages) {
            if (doc[i].a != ended) return "a page count that is not the number of pages";
            ++i;
        } else if (announced) {
            return "a page count announced for the trailer and missing there";
        }
        if (i != doc.size()) return "page or trailer comments after the trailer";
        return "";
    };

    int depth = 0;  // nesting of the PostScript string being read, across lines
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        const std::string line = text.substr(pos, nl - pos);
        // When the last line has no newline, pos lands one past the end of the text, which also
        // ends the loop.
        pos = nl + 1;
        // Inside an open string a line starting with "%%" is string text, so it goes to the scan
        // below.
        if (depth == 0 && line.compare(0, 2, "%%") == 0) {
            long a = 0, b = 0;
            if (line == "%%EOF") {
                // The marks are judged before doc is cleared. At the end of the text, marks still
                // in doc therefore mean that no "%%EOF" closed them.
                const std::string f = document_fault();
                if (!f.empty()) return f;
                if (pos < text.size()) return "lines after \"%%EOF\"";
                doc.clear();
            } else if (line == "%%End Page") {
                doc.push_back({end_page, 0, 0});
            } else if (line == "%%PageTrailer") {
                doc.push_back({page_trailer, 0, 0});
            } else if (line == "%%Trailer") {
                doc.push_back({trailer, 0, 0});
            } else if (line.compare(0, 8, "%%Pages:") == 0) {
                if (line.find("(atend)") != std::string::npos) {
                    // document_fault looks for the announcement at index 0 only, so it has to be
                    // the first mark.
                    if (!doc.empty()) return "a page count announced after the first page";
                    doc.push_back({atend, 0, 0});
                } else {
                    const char* p = line.c_str() + 8;
                    if (!number(p, a)) return "a page count without a number";
                    doc.push_back({pages, a, 0});
                }
            } else if (line.compare(0, 7, "%%Page:") == 0) {
                const char* p = line.c_str() + 7;
                if (!number(p, a) || !number(p, b)) return "a page comment without its numbers";
                doc.push_back({page, a, b});
            }
            continue;
        }
        // Number positions: the tokens outside strings, names and comments.
        for (size_t i = 0; i < line.size();) {
            const char c = line[i];
            if (depth > 0) {
                // A backslash takes the next character with it, so "\)" does not close the string.
                // At the end of a line i just runs past the size and depth carries over.
                if (c == '\\')
                    ++i;
                else if (c == '(')
                    ++depth;
                else if (c == ')')
                    --depth;
                ++i;
                continue;
            }
            if (c == '%') break;
            if (c == '(') {
                ++depth;
                ++i;
                continue;
            }
            // strchr also matches the terminating zero, so a zero byte in the text counts as a
            // separator.
            if (std::strchr(" \t\r\f)<>[]{}", c)) {
                ++i;
                continue;
            }
            // Starting at i + 1 keeps a leading slash in the token: "/inf" is read as one name and
            // skipped, while "2/inf" splits into a number and a name.
            size_t j = i + 1;
            while (j < line.size() && !std::strchr(" \t\r\f()<>[]{}/%", line[j])) ++j;
            std::string token = line.substr(i, j - i);
            i = j;
            if (token[0] == '/') continue;  // a name
            // With the sign removed and letters lowered, "-NaN" becomes "nan". Only whole tokens
            // match, so an operator such as "info" passes.
            if (token[0] == '+' || token[0] == '-') token.erase(0, 1);
            for (char& t : token) t = char(t >= 'A' && t <= 'Z' ? t - 'A' + 'a' : t);
            if (token == "nan" || token == "inf" || token == "infinity")
                return "a number that is not finite: " + line;
        }
    }
    // The size test comes first because size() - 6 would wrap around for a shorter text.
    if (!doc.empty() || text.size() < 6 || text.compare(text.size() - 6, 6, "%%EOF\n") != 0)
        return "no \"%%EOF\" at the end";
    return "";
}

// compare stops at the end of the text, so one shorter than 14 characters is simply unequal.
bool is_overlay(const std::string& text) { return text.compare(0, 14, "% Ready to go\n") == 0; }

int overlay_flavour(const std::string& text) {
    const size_t a = text.find('\n');
    if (a == std::string::npos) return 2;
    const size_t b = text.find('\n', a + 1);
    // Without a second newline, b is npos and the rest of the text is taken as the line.
    const std::string line = text.substr(a + 1, b == std::string::npos ? b : b - a - 1);
    return line.size() > 4 && line.compare(line.size() - 4, 4, " slw") == 0 ? 1 : 2;
}

// Both bases promise the page count with "(atend)" and open page 1. The overlay placed after them
// therefore has to end that page and bring a trailer with the count. Flavour 1 also gets the macro
// lines, which an overlay uses without defining.
std::string overlay_base(int flavour) {
    const std::string colour = " 0.000  0.000  0.000 setrgbcolor\n";
    const std::string start = "% Ready to go\n%%Page:   1   1\n";
    if (flavour != 1)
        return "%!\n% Initialize coordinate system and scales\n%%Pages: (atend)\n"
               "%%BoundingBox: 0 0 595 842\n" +
               colour + start;
    std::string base = "%!\n%%Pages: (atend)\n%%BoundingBox: 0 0 595 842\n%% Define macros etc\n";
    for (const std::string& m : compressed_prologue()) base += m + "\n";
    return base + "% Initialize coordinate system and scales\n" + colour + start;
}

std::string plot_as_shown(const std::string& text) {
    return is_overlay(text) ? overlay_base(overlay_flavour(text)) + text : text;
}

std::vector<std::string> faulty_plots(const std::string& dir) {
    std::vector<std::string> bad;
    for (const std::string& f : files_in(dir)) {
        std::ifstream in(f, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Files that begin in neither way, such as captured input or error text, are passed over.
        if (text.compare(0, 2, "%!") != 0 && !is_overlay(text)) continue;
        const std::string fault = plot_fault(plot_as_shown(text));
        if (!fault.empty()) bad.push_back(f + ": " + fault);
    }
    return bad;
}
