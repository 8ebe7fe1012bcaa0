// Free-format (list-directed) reads of values from a file unit.
#pragma once

#include <string>
#include <vector>

#include "units.h"

// One value of a record as it stands in the file; quoted: it was enclosed in ' or ".
struct listitem {
    std::string text;
    bool quoted = false;
};

// Reads one record of count values: starts on a new line, takes values (separated by blanks or
// commas; a text in apostrophes or quotation marks is one value) from as many lines as needed
// and skips the rest of the last line. eof when the file ends first, error when it can't be read.
ustat list_read(int unit, int count, std::vector<listitem>& items);

// Conversions of one value; false when it is not a number of the kind (or out of range).
bool list_int(const listitem& item, int& v);
bool list_real(const listitem& item, float& v);
