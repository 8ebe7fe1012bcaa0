// Whole runs from program start in memory, the scratch folder, plot checks.
#include "wholerun.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runend.h"
#include "sysquery.h"
#include "tavernolisk.h"
#include "units.h"

// Runs the program inside the test process on a console held in memory, and manages a scratch
// folder that confines its file units. Each run starts by resetting the records, and its end
// arrives as a run_end exception carrying the status.
void records_reset() {
    program_reset();
    sys_fixed_answers();
}

int whole_run(const std::string& input, std::string* out, std::string* err) {
    records_reset();
    console_memory(input);
    int status = -1;
    try {
        tavernolisk();
    } catch (const run_end& e) {
        status = e.status;
    }
    // Both texts are taken before the console is set up anew.
    if (out) *out = console_output();
    if (err) *err = console_errors();
    console_memory("");
    console_stdio();
    return status;
}

std::string scratch_make(const std::string& base) {
    std::string tmpl = base + "/runXXXXXX";
    if (!mkdtemp(tmpl.data())) return {};
    units_confine(tmpl);
    return tmpl;
}

std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> v;
    DIR* d = opendir(dir.c_str());
    if (!d) return v;
    while (dirent* e = readdir(d)) {
        std::string p = dir + "/" + e->d_name;
        struct stat st;
        // lstat does not follow links, so a symbolic link is not listed and scratch_clear leaves
        // it.
        if (lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) v.push_back(p);
    }
    closedir(d);
    return v;
}

void scratch_clear(const std::string& dir) {
    for (const std::string& f : files_in(dir)) unlink(f.c_str());
}

scratch_folder::scratch_folder() {
    if (char* cwd = getcwd(nullptr, 0)) {
        home_ = cwd;
        free(cwd);
    }
    if (home_.empty()) return;
    dir_ = scratch_make(home_);
    // If the folder cannot be entered, everything is undone and dir_ emptied, which makes the
    // destructor do nothing.
    if (!dir_.empty() && chdir(dir_.c_str()) != 0) {
        units_confine("");
        rmdir(dir_.c_str());
        dir_.clear();
    }
}

scratch_folder::~scratch_folder() {
    if (dir_.empty()) return;
    units_confine("");
    // The files go first because rmdir removes only an empty folder.
    scratch_clear(dir_);
    if (chdir(home_.c_str()) == 0) rmdir(dir_.c_str());
}
