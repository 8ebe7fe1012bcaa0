// File opening on a unit (opef2) over the unit layer, with the console file-choosing dialog.
#include "fileopen.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "boxes.h"
#include "dialogs.h"
#include "fields.h"
#include "frames.h"
#include "iocom.h"
#include "runend.h"
#include "textconv.h"
#include "units.h"

namespace {

// s without leading and trailing blanks.
std::string strip_blanks(std::string s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The way a status opens a file (trailing blanks dropped, any case): "old" reads, any other
// status replaces the file.
uway status_way(ctext status) {
    int n = status.n;
    while (n > 0 && status[n - 1] == ' ') --n;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(lower(status[i]));
    return s == "old" ? uway::read : uway::replace;
}

// The last path that could not be opened and why: the system's error number, or 0 for a file
// that is not a regular one. Empty when no path was tried (a cancelled dialog).
struct open_failure {
    std::string path;
    int error = 0;
};
open_failure g_failure;

// Opens path on unit: an existing readable regular file for reading; otherwise a regular file
// (or none yet) that is written through a temporary file and replaces it when closed. Anything
// else (a directory, a device, a pipe, which could block the open) is refused before it is
// opened.
bool open_path(int unit, const std::string& path, uway way) {
    g_failure = {};
    if (path.empty()) return false;
    g_failure.path = path;
    if (path.find('\0') != std::string::npos) {
        g_failure.error = EINVAL;
        return false;
    }
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        g_failure.error = S_ISDIR(st.st_mode) ? EISDIR : 0;
        return false;
    }
    errno = 0;
    if (ufopen(unit, path, way)) return true;
    g_failure.error = errno;
    return false;
}

// The name line of a failed open, then the reason when a path was tried. The name is the
// caller's (all its characters), or in the dialog way the path typed there, if any.
void failure_lines(ctext fname, bool dialog) {
    const bool tried = !g_failure.path.empty();
    uwrite(iocom.iuout, " COULD NOT OPEN FILE " + (dialog && tried ? g_failure.path : fname.str()));
    if (tried)
        uwrite(iocom.iuout, std::string(" ") + (g_failure.error ? std::strerror(g_failure.error)
                                                                : "Not a regular file"));
}

}  // namespace

bool unitopen(const int& unit, ctext path, ctext status) {
    const uway way = status_way(status);
    if (path.n == 0 || path[0] == '\0') {
        // The file-choosing dialog: one console line names the file; an empty one cancels.
        std::string line;
        ureadline(kConsoleIn, line);
        return open_path(unit, strip_blanks(line), way);
    }
    return open_path(unit, strip_blanks(path.str()), way);
}

void unitname(const int& unit, vtext name) { name.assign(upath(unit)); }

void opef2(vtext fname, ctext descr, const int& unit, ctext status, const int& flag) {
    static const idtriple kId{"opef2      ", " 3.8", "24-08-2005"};
    const bool dialog = flag == 0 && iocom.iuin == kConsoleIn;
    const bool prompt = flag == 0 && !dialog;
    for (;;) {
        const std::string d = trimmed(descr).str();
        submenuhead(kId);
        uwrite(iocom.iuout, " OPENING " + d + " FILE");
        menutail();
        ftext<40> question(d + " file name");

        bool ok;
        if (dialog) {
            uwrite(iocom.iuout, " Choose " + trimmed(question).str());
            ok = unitopen(unit, ctext("", 0), status);
            if (ok) {
                unitname(unit, fname);
                return;
            }
        } else {
            if (prompt) {
                int ierr = 0;
                inchardef(fname, question, fname, ierr);
            }
            ok = unitopen(unit, fname, status);
            if (ok) return;
        }

        if (flag == 1) {
            errorhead(kId);
            failure_lines(fname, dialog);
            uwrite(iocom.iuout, " for unit = " + fi(unit, 4));
            uwrite(iocom.iuout, " ===> STOPPING EXECUTION");
            errortail00();
            endrun(2, "run stopped");
        }
        warninghead(kId);
        failure_lines(fname, dialog);
        uwrite(iocom.iuout, " ===> RETRYING");
        // The silent way reads nothing of its own: without the box's pause it would retry at
        // once, for ever; the pause lets the user make the file openable first.
        if (!dialog && !prompt && !iocom.lpause) boxpause();
        warningtail00();
    }
}
