// Number fields (integer, fixed-point, exponent, general) and free-format reads of one value.
#pragma once

#include <string>
#include <vector>

#include "ftext.h"
#include "units.h"

// Each field writes exactly w characters at out (no terminator) and returns w. A number that
// does not fit shows as w asterisks; a NaN in a real field as "NaN", an infinity as "INF" or
// "-INF", right-aligned.
int fld_i(char* out, int w, int v);           // integer, right-aligned
int fld_f(char* out, int w, int d, float x);  // fixed-point, d decimals ("0.50", "12.")
int fld_e(char* out, int w, int d, float x);  // exponent: "0.", d digits, "E", sign, 2 digits
int fld_g(char* out, int w, int d, float x);  // general form with d significant digits
int fld_l(char* out, int w, int flag);        // "T" or "F", right-aligned

// The same fields as strings, for console lines.
std::string fi(int v, int w);
std::string ff(float x, int w, int d);
std::string fe(float x, int w, int d);
std::string fg(float x, int w, int d);
std::string fl(int flag, int w);

// Free-format read of the first value of a text: values are separated by blanks (a tab or a
// carriage return counts as one) or commas, a slash ends the values. `value` a value was read;
// `none` the text holds no value; `bad` the first value is not a number of the kind (or outside
// its range).
enum class freeval { value, none, bad };
freeval free_int(ctext text, int& v);
freeval free_real(ctext text, float& v);
// A character that separates free-format values: a blank, a tab, a carriage return or a comma.
bool free_separator(char c);

// One value of a record read from a file unit; quoted: it stood in apostrophes or quotes.
struct listitem {
    std::string text;
    bool quoted = false;
};

// Free-format read of one record of count values from a file unit: starts on a new line, takes
// values (separated by blanks, commas, tabs or carriage returns; a quoted text is one value) from
// as many lines as needed and skips the rest of the last line. eof when the file ends first.
ustat list_read(int unit, int count, std::vector<listitem>& items);

// The value as an integer or a real; false when it is quoted or not a number of the kind.
bool list_int(const listitem& item, int& v);
bool list_real(const listitem& item, float& v);
