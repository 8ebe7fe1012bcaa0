// Numbered units of the run time: unit 5 reads the console, unit 6 writes it, others are files.
#pragma once

#include <string>
#include <string_view>

// ok: a line was read; eof: end of the file or of the console input; error: the unit is not
// open for reading, a read failed, or (console) its output can no longer be written;
// interrupted (console): a signal has asked the run to end (see usignal).
enum class ustat { ok, eof, error, interrupted };

constexpr int kConsoleIn = 5;
constexpr int kConsoleOut = 6;
constexpr int kMaxUnits = 100;  // units are numbered 0 to kMaxUnits - 1

// Writes one line (the text and a newline) on a unit: 6 is the console, other units are the
// files opened on them. A write on a unit that is not open is dropped.
void uwrite(int unit, const char* s, size_t n);
inline void uwrite(int unit, std::string_view s) { uwrite(unit, s.data(), s.size()); }

// Reads one line (without its newline, and without the carriage return of a CR-LF ending) from
// a unit. On the console (unit 5) the console output is flushed first; a failed flush gives
// error and a pending signal interrupted, without reading.
ustat uread(int unit, std::string& line);

// The signal that has asked the run to end, as the run layer records it (0: none). While one is
// set, console reads do not wait and report interrupted. Safe to call in a signal handler.
void usignal(int signo);
int usignalled();
// The descriptor that the run layer's signal handler shuts down both ways when it records a
// signal, so that a call blocked on it returns (-1: none): the window device's connection to its
// X server, which may never answer. Safe to call in a signal handler.
void ucut_on_signal(int fd);
int ucut_on_signal_fd();

// The error number of the first failed write of the console output, or 0 (it is writable).
int uconsole_fault();

// File units. `write` creates or replaces the file at once. `replace` writes a temporary file
// in the file's folder and renames it over the file on a successful uclose, so that a failed
// or interrupted write leaves the old file whole; the new file keeps the old one's permission
// bits, and a symbolic link is written through to the file it names. The temporary is named
// "." + the file's name + "." and six characters, the name cut where the folder takes no name
// that long. A file that may not be written, or that the rename could not replace (another
// user's file in a sticky folder), is refused; errno then tells why, for the file named. A
// character device (such as /dev/null) is written directly by every writing way. A path is used
// exactly as given.
enum class uway { read, write, replace };
bool ufopen(int unit, const std::string& path, uway way);
bool uisopen(int unit);       // a file is open on the unit
std::string upath(int unit);  // the path given when the unit was opened ("" when closed)
bool ufailed(int unit);       // a write on the unit has failed since it was opened
// A written file that a failed uclose kept (see uclose).
struct ukept {
    std::string path;  // the file that holds the whole new content, "" when none is there
    int error = 0;     // the system's reason why it could not replace the file
};
// Closes; false when written data may not have reached the file. For `replace`, a
// temporary whose content is whole but whose rename over the file fails is removed, or, when
// kept is given, kept: under its name without the leading dot where the folder allows it
// (no file is replaced by that), else under its own name; kept tells which (none when the
// temporary is gone, removed by another process), and why.
bool uclose(int unit, ukept* kept = nullptr);
// Closes like uclose, and for `replace` first forces the new content to the disk,
// so that the rename cannot outlive the data in a power failure (small files such as settings).
bool ucommit(int unit);
void uflush(int unit);  // writes out what the unit holds buffered
// Removes the temporary file of every unit still open, leaving the units as they are; safe in a
// signal handler, for a run that exits at once.
void uremove_temporaries();

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is closed, so that no file
// the run opens takes one of them (and its console lines); called first, before anything is opened.
void ustd_descriptors_open();

// One line on standard error.
void uerror(std::string_view msg);
// One line on standard error that begins with the program's name and ": ".
void unotice(std::string_view msg);
// Sets the program's name carried by unotice (by default "tavernolisk").
void uprogname(std::string_view name);

// Console source and sink. By default the process's standard input, output and error; tests use
// memory: the input is the given text, and what is written is collected.
void console_memory(std::string input);
void console_stdio();
std::string console_output();  // console output collected since console_memory
std::string console_errors();  // standard-error lines collected since console_memory
void console_clear_output();

// Test and fuzzing hook: when dir is not empty, every file a unit opens is placed in dir under
// a name made of the path's letters, digits, dots, dashes and underscores.
void units_confine(const std::string& dir);

// Called before a read of the real standard input would block; returns when input is readable,
// when a signal has come, or after at most kConsoleWaitSliceMs (it is then called again).
// The window device uses it to serve its window while the console waits.
void console_set_wait(void (*wait_for_input)(int fd));
// A slice of a console wait, in milliseconds: a signal that comes just before a wait is seen
// this late.
constexpr int kConsoleWaitSliceMs = 200;

// The number of console lines read so far: a change tells that the user has answered since.
unsigned long console_replies();
