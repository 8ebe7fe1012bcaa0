// Numbered units of the run time: unit 5 reads the console, unit 6 writes it, others are files.
#pragma once

#include <string>
#include <string_view>

enum class ustat { ok, eof, error };

constexpr int kConsoleIn = 5;
constexpr int kConsoleOut = 6;

// Writes one line (the text and a newline) on a unit: 6 is the console, other units are the
// files opened on them. A write on a unit that is not open is dropped.
void uwrite(int unit, const char* s, size_t n);
inline void uwrite(int unit, std::string_view s) { uwrite(unit, s.data(), s.size()); }

// Reads one line (without its newline) from a unit. On the console (unit 5) the console output
// is flushed first, and end of input ends the run, so the call returns only with a line.
// On a file unit: ok, eof at the end of the file, error when the unit is not open for reading.
ustat uread(int unit, std::string& line);

// Reads one reply line for a dialogue or a pause from any unit: at the end of input or a failed
// read the run ends (endrun_eof), so the call always returns with a line.
void ureadline(int unit, std::string& line);

// File units. `write` creates or replaces the file at once. `replace` writes a temporary file
// beside it and renames it over the file on a successful uclose, so that a failed or
// interrupted write leaves the old file whole. A path is used exactly as given.
enum class uway { read, write, replace };
bool ufopen(int unit, const std::string& path, uway way);
bool uisopen(int unit);             // a file is open on the unit
std::string upath(int unit);        // the path given when the unit was opened ("" when closed)
bool ufailed(int unit);             // a write on the unit has failed since it was opened
bool uclose(int unit);              // closes; false when written data may not have reached the file
void uflush(int unit);              // writes out what the unit holds buffered

// One line on standard error.
void uerror(std::string_view msg);

// Console source and sink. By default the process's standard input, output and error; tests use
// memory: the input is the given text, and what is written is collected.
void console_memory(std::string input);
void console_stdio();
std::string console_output();   // console output collected since console_memory
std::string console_errors();   // standard-error lines collected since console_memory
void console_clear_output();

// Test and fuzzing hook: when dir is not empty, every file a unit opens is placed in dir under
// a name made of the path's letters, digits, dots, dashes and underscores.
void units_confine(const std::string& dir);

// Called before a read of the real standard input would block; returns when input is readable.
// The window device uses it to serve its window while the console waits.
void console_set_wait(void (*wait_for_input)(int fd));
