// Runs a dialogue or a whole program on console input held in memory.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct transcript {
    int status = 0;      // 0 when the body returned; otherwise the status the run ended with
    bool ended = false;  // the run was ended (endrun) rather than returning
    std::string out;     // console output
    std::string err;     // standard-error lines
};

// Sets the console record as the program's start-up does, without printing.
void iocom_standard();

// Runs body with the console reading input; collects what it writes.
transcript run_console(const std::string& input, const std::function<void()>& body);

// Reads a whole file; "" when it cannot be read.
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& text);
// The names in a folder, hidden ones included (not "." and ".."), sorted.
std::vector<std::string> folder_names(const std::string& dir);
// The temporary files that a file named name is written to in dir before it replaces the file:
// the names in dir beginning with "." + name + ".", sorted.
std::vector<std::string> temporaries_of(const std::string& dir, const std::string& name);

// Files written by the process may not grow beyond bytes while the object lives (a full disk);
// SIGXFSZ is ignored meanwhile, as the program's entry ignores it, so that a write beyond the
// limit fails instead (a test in the process does not run that entry).
class file_size_limit {
public:
    explicit file_size_limit(unsigned long bytes);
    ~file_size_limit();
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

private:
    unsigned long long cur_ = 0, max_ = 0;
};

// Permissions bind an ordinary user, not the super-user: a test that needs them to runs its
// files through a child that is such a user, the process's own or, for the super-user, nobody.
// Makes the calling process that user, without the super-user's groups and rights; false when
// it cannot.
bool become_ordinary_user();
// The user id of that user.
uid_t ordinary_uid();
// Runs body in a child process as that user and returns what body returned, or a text that
// begins with "child:" when the child could not run it or did not end normally. The child's
// own test checks are not seen: body reports through its result.
std::string as_ordinary_user(const std::function<std::string()>& body);
