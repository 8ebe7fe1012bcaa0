// Whole runs of the program on input held in memory, from program start, in a scratch folder.
#pragma once

#include <string>
#include <vector>

// Sets every record of the program and of its device back to program start (program_reset,
// which closes every file unit) and fixes the clock and system answers.
void records_reset();

// Runs the program on input from a fresh start. Returns the run's status, or -1 when the
// program returned without ending its run. out and err receive the console and standard error.
int whole_run(const std::string& input, std::string* out = nullptr, std::string* err = nullptr);

// A new empty folder under base (an absolute path), made the confinement of every unit.
// Returns its path ("" on failure).
std::string scratch_make(const std::string& base);

// Removes every file in the folder dir (not below it).
void scratch_clear(const std::string& dir);

// A scratch folder (scratch_make) below the current folder, made current for the life of the
// object; afterwards its files and the folder are removed, the units are no longer confined and
// the old folder is current again.
class scratch_folder {
public:
    scratch_folder();
    ~scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    // Its path, "" when it could not be made current.
    const std::string& path() const { return dir_; }

private:
    std::string home_, dir_;
};

// The regular files directly in dir.
std::vector<std::string> files_in(const std::string& dir);
