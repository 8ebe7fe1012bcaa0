// Free-format reads: splitting lines into values and converting them to integers and reals.
#include "listread.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

bool separator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// Appends the values of one line to items, up to count of them.
void split_line(const std::string& line, int count, std::vector<listitem>& items) {
    size_t i = 0;
    const size_t n = line.size();
    while (i < n && int(items.size()) < count) {
        while (i < n && separator(line[i])) ++i;
        if (i >= n) break;
        listitem item;
        const char q = line[i];
        if (q == '\'' || q == '"') {
            // Quoted text: a doubled quote stands for one; an unclosed text ends with the line.
            item.quoted = true;
            ++i;
            while (i < n) {
                if (line[i] == q) {
                    if (i + 1 < n && line[i + 1] == q) {
                        item.text += q;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item.text += line[i++];
            }
        } else {
            while (i < n && !separator(line[i])) item.text += line[i++];
        }
        items.push_back(std::move(item));
    }
}

}  // namespace

ustat list_read(int unit, int count, std::vector<listitem>& items) {
    items.clear();
    std::string line;
    while (int(items.size()) < count) {
        const ustat st = uread(unit, line);
        if (st != ustat::ok) return st;
        split_line(line, count, items);
    }
    return ustat::ok;
}

bool list_int(const listitem& item, int& v) {
    const std::string& s = item.text;
    if (item.quoted || s.empty()) return false;
    size_t i = 0;
    bool neg = false;
    if (s[0] == '+' || s[0] == '-') neg = s[i++] == '-';
    if (i >= s.size()) return false;
    long long acc = 0;
    for (; i < s.size(); ++i) {
        if (!digit(s[i])) return false;
        acc = acc * 10 + (s[i] - '0');
        if (acc > 2147483648LL) return false;
    }
    if (neg) acc = -acc;
    if (acc > 2147483647LL || acc < -2147483648LL) return false;
    v = int(acc);
    return true;
}

bool list_real(const listitem& item, float& v) {
    std::string s = item.text;
    if (item.quoted || s.empty()) return false;
    // Sign, digits with at most one point (at least one digit), optional exponent e or d.
    size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    int digits = 0;
    while (i < s.size() && digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        s[i] = 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        int edigits = 0;
        while (i < s.size() && digit(s[i])) ++i, ++edigits;
        if (edigits == 0) return false;
    }
    if (i != s.size()) return false;
    errno = 0;
    const float x = std::strtof(s.c_str(), nullptr);
    if (!std::isfinite(x)) return false;
    v = x;
    return true;
}
