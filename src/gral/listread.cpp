// Free-format reads of records from a file unit, converted by the fields' free-format reads.
#include "fields.h"

namespace {

// Appends the values of one line to items, up to count of them.
void split_line(const std::string& line, int count, std::vector<listitem>& items) {
    size_t i = 0;
    const size_t n = line.size();
    while (i < n && int(items.size()) < count) {
        while (i < n && free_separator(line[i])) ++i;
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
            while (i < n && !free_separator(line[i])) item.text += line[i++];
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
    return !item.quoted && free_int(ctext(item.text), v) == freeval::value;
}

bool list_real(const listitem& item, float& v) {
    return !item.quoted && free_real(ctext(item.text), v) == freeval::value;
}
