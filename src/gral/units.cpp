// Console and file units over stdio, with an in-memory console for tests.
#include "units.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr size_t kMaxLine = 65536;  // longer input lines are cut; the rest is consumed
// The write buffer of a unit: written files go out in pieces of this size (larger pieces cost
// the kernel less per byte; beyond this the gain is lost in the buffer's own page faults).
constexpr size_t kWriteBuffer = size_t(1) << 18;
// A temporary that goes over an existing file is sent to disk by the file system at the rename
// that replaces the file, so that a crash cannot leave the name without either content. Its
// writing is started as it grows instead, every this many bytes: the disk then works while the
// program computes the rest, and at the rename only the last part is still to be written.
constexpr size_t kWritebackStep = size_t(2) << 20;

struct file_unit {
    FILE* f = nullptr;
    std::string path;
    std::string real;    // the file as opened (confined path, or the temporary file)
    std::string target;  // written through a temporary file: the file it goes over, else ""
    uway way = uway::read;
    bool failed = false;
    bool durable = false;  // uclose forces the temporary's content to disk before the rename
    // The stream's buffer while a written file is open; freed by uclose only, so that a stream
    // still open when the program exits keeps it for the final flush.
    char* buffer = nullptr;
    bool replaces = false;  // a temporary going over an existing file (see kWritebackStep)
    size_t unstarted = 0;   // bytes written since the writing was last started
    off_t started = 0;      // the bytes of the file whose writing has been started
};

file_unit g_files[kMaxUnits];
// The temporary file of each unit in a form a signal handler may read (see uremove_temporaries).
struct temporary_name {
    char path[4096];
    volatile sig_atomic_t set;
} g_temporaries[kMaxUnits];
std::string g_confine;
std::string g_progname = "tavernolisk";
volatile sig_atomic_t g_signal = 0;   // see usignal
volatile sig_atomic_t g_cut_fd = -1;  // see ucut_on_signal

std::string confined(const std::string& path) {
    std::string name;
    for (char c : path) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-' || c == '_';
        if (keep && name.size() < 40) name.push_back(c);
    }
    if (name.empty() || name == "." || name == "..") name = "f";
    return g_confine + "/" + name;
}

struct console_t {
    bool memory = false;
    std::string in;  // memory input
    size_t pos = 0;
    std::string out;  // memory output
    std::string err;  // memory standard error
    // real standard input, read through our own buffer so the wait hook knows when it is empty
    char buf[8192];
    size_t bpos = 0, blen = 0;
    bool at_eof = false;
    std::string partial;  // the start of a line whose reading a signal interrupted
    int out_fault = 0;    // errno of the first failed write of standard output
    void (*wait)(int) = nullptr;
} g_con;

unsigned long g_replies = 0;  // console lines read

file_unit* file_of(int unit) {
    if (unit < 0 || unit >= kMaxUnits || unit == kConsoleIn || unit == kConsoleOut) return nullptr;
    return &g_files[unit];
}

// A line read: cut to kMaxLine, without the carriage return of a CR-LF ending.
void line_end(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxLine) line.resize(kMaxLine);
}

constexpr int kEnd = -1;          // stdin_byte: end of input
constexpr int kInterrupted = -2;  // stdin_byte: a signal asks the run to end

// Waits until the real standard input is readable (or at its end); false when a signal asks
// the run to end first. The wait is cut into slices, so that a signal arriving between the
// look at it and the wait cannot leave the run blocked.
bool stdin_ready() {
    for (;;) {
        if (g_signal) return false;
        if (g_con.wait) g_con.wait(0);
        if (g_signal) return false;
        pollfd p{0, POLLIN, 0};
        if (poll(&p, 1, g_con.wait ? 0 : kConsoleWaitSliceMs) > 0) return true;
    }
}

// Next byte of the real standard input, kEnd at its end, or kInterrupted.
int stdin_byte() {
    if (g_con.bpos < g_con.blen) return (unsigned char)g_con.buf[g_con.bpos++];
    if (g_con.at_eof) return kEnd;
    for (;;) {
        if (!stdin_ready()) return kInterrupted;
        ssize_t k = ::read(0, g_con.buf, sizeof g_con.buf);
        if (k > 0) {
            g_con.bpos = 1;
            g_con.blen = size_t(k);
            return (unsigned char)g_con.buf[0];
        }
        if (k < 0 && errno == EINTR) continue;
        g_con.at_eof = true;
        return kEnd;
    }
}

// One console line: ok, eof at end of input with nothing read, or interrupted (what was read
// of the line is kept for the next call).
ustat console_line(std::string& line) {
    line.clear();
    if (g_signal) return ustat::interrupted;
    if (g_con.memory) {
        if (g_con.pos >= g_con.in.size()) return ustat::eof;
        size_t nl = g_con.in.find('\n', g_con.pos);
        size_t end = nl == std::string::npos ? g_con.in.size() : nl;
        line.assign(g_con.in, g_con.pos, std::min(end - g_con.pos, kMaxLine + 1));
        g_con.pos = nl == std::string::npos ? end : nl + 1;
        line_end(line);
        return ustat::ok;
    }
    std::string& part = g_con.partial;
    for (;;) {
        int c = stdin_byte();
        if (c == kInterrupted) return ustat::interrupted;
        if (c == kEnd && part.empty()) return ustat::eof;
        if (c == kEnd || c == '\n') break;
        if (part.size() <= kMaxLine) part.push_back(char(c));
    }
    line.swap(part);
    part.clear();
    line_end(line);
    return ustat::ok;
}

// Notes a failed write of standard output: its reader is gone, or it cannot be written.
void stdout_failed() {
    if (!g_con.out_fault) g_con.out_fault = errno ? errno : EIO;
}

void console_put(const char* s, size_t n) {
    if (g_con.memory) {
        g_con.out.append(s, n);
        g_con.out.push_back('\n');
    } else if (!g_con.out_fault) {
        if (std::fwrite(s, 1, n, stdout) != n || std::fputc('\n', stdout) == EOF) stdout_failed();
    }
}

// The folder part of path, up to and with its last slash ("" when it has none), and the name.
void split_path(const std::string& path, std::string& folder, std::string& name) {
    const size_t cut = path.rfind('/') + 1;  // 0 without a slash
    folder = path.substr(0, cut);
    name = path.substr(cut);
}

// The process may pass the rule of sticky folders (the capability the system asks for).
bool passes_sticky_rule() {
    __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &head, data) != 0) return geteuid() == 0;
    return (data[CAP_TO_INDEX(CAP_FOWNER)].effective & CAP_TO_MASK(CAP_FOWNER)) != 0;
}

// The folder part that split_path gives, as a path of its own ("." for none).
const char* folder_path(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

// A rename over the existing file target in folder would be refused: in a sticky folder only the
// file's owner, the folder's owner and a process with the capability for it may replace a file.
bool rename_refused(const std::string& target, const std::string& folder) {
    struct stat file, dir;
    if (lstat(target.c_str(), &file) != 0 || stat(folder_path(folder), &dir) != 0) return false;
    const uid_t me = geteuid();
    return (dir.st_mode & S_ISVTX) && file.st_uid != me && dir.st_uid != me &&
           !passes_sticky_rule();
}

// The template of the temporary file for the file name in folder: "." + name + ".XXXXXX", the
// name cut (between two characters) where that is longer than the folder takes; false, with
// errno, when the name itself is too long.
bool temporary_template(const std::string& folder, const std::string& name, std::string& temp) {
    long longest = pathconf(folder_path(folder), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    if (name.size() > size_t(longest)) {
        errno = ENAMETOOLONG;
        return false;
    }
    const std::string tail = ".XXXXXX";
    size_t keep = name.size();
    if (1 + keep + tail.size() > size_t(longest)) {
        keep = size_t(longest) > 1 + tail.size() ? size_t(longest) - 1 - tail.size() : 0;
        while (keep > 0 && (name[keep] & 0xC0) == 0x80) --keep;  // not inside a UTF-8 character
    }
    temp = folder + "." + name.substr(0, keep) + tail;
    return true;
}

// Keeps the temporary file temp that could not be renamed over its file: under its name without
// the leading dot, when no file has that name and the folder allows it; returns where it is, ""
// when it is not there (another process has removed it).
std::string keep_temporary(const std::string& temp) {
    std::string folder, name;
    split_path(temp, folder, name);
    const std::string shown = folder + name.substr(1);
    const bool renamed =
        renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, shown.c_str(), RENAME_NOREPLACE) == 0;
    const std::string& kept = renamed ? shown : temp;
    struct stat st;
    return lstat(kept.c_str(), &st) == 0 ? kept : std::string();
}

// The file a write of path goes to: a symbolic link is followed to the file it names (a link
// to nothing is replaced itself).
std::string written_file(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string r = resolved;
    std::free(resolved);
    return r;
}

// Gives a written stream the buffer of its unit (when there is one), before anything is written.
void use_buffer(FILE* f, char* buffer) {
    if (f && buffer) std::setvbuf(f, buffer, _IOFBF, kWriteBuffer);
}

// Opens a temporary file in the folder of target for `replace`; old is the status of the file
// that target names, null when there is none. A file that may not be written is not replaced
// either, nor one that the rename at the close could not replace (errno tells why). The temporary
// is created new and private, then given old's permission bits (or those of a new file) and the
// buffer; its path goes into temp.
FILE* open_temporary(const std::string& target, const struct stat* old, std::string& temp,
                     char* buffer) {
    if (old && access(target.c_str(), W_OK) != 0) return nullptr;
    std::string folder, name;
    split_path(target, folder, name);
    if (rename_refused(target, folder)) {
        errno = EPERM;
        return nullptr;
    }
    if (!temporary_template(folder, name, temp)) return nullptr;
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        // A folder that takes no new name though the file is in it (such as /proc): the file
        // cannot be replaced, and the system says so of a rename over it.
        if (errno == ENOENT && old) errno = EPERM;
        return nullptr;
    }
    mode_t mode;
    if (old) {
        mode = old->st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    FILE* f = fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
    use_buffer(f, buffer);
    if (!f) {
        close(fd);
        std::remove(temp.c_str());
    }
    return f;
}

// Starts the writing to disk of the unit's whole pages not yet started (the last page still
// grows); a file system that cannot is left to write them in its own time.
void start_writeback(file_unit& u) {
    static const long asked = sysconf(_SC_PAGESIZE);
    static const off_t page = asked > 0 ? asked : 4096;
    u.unstarted = 0;
    if (std::fflush(u.f) != 0) {
        u.failed = true;
        return;
    }
    const off_t end = ftello(u.f) / page * page;
    if (end > u.started &&
        sync_file_range(fileno(u.f), u.started, end - u.started, SYNC_FILE_RANGE_WRITE) == 0)
        u.started = end;
}

}  // namespace

void uwrite(int unit, const char* s, size_t n) {
    if (unit == kConsoleOut) {
        console_put(s, n);
        return;
    }
    file_unit* u = file_of(unit);
    if (!u || !u->f || u->way == uway::read) return;
    if (std::fwrite(s, 1, n, u->f) != n || std::fputc('\n', u->f) == EOF) u->failed = true;
    if (u->replaces && (u->unstarted += n + 1) >= kWritebackStep) start_writeback(*u);
}

ustat uread(int unit, std::string& line) {
    if (unit == kConsoleIn) {
        uflush(kConsoleOut);
        if (g_con.out_fault) {
            line.clear();
            return ustat::error;
        }
        const ustat st = console_line(line);
        if (st == ustat::ok) ++g_replies;
        return st;
    }
    line.clear();
    file_unit* u = file_of(unit);
    if (!u || !u->f || u->way != uway::read) return ustat::error;
    int c = std::fgetc(u->f);
    if (c == EOF) return std::ferror(u->f) ? ustat::error : ustat::eof;
    while (c != EOF && c != '\n') {
        if (line.size() <= kMaxLine) line.push_back(char(c));
        c = std::fgetc(u->f);
    }
    line_end(line);
    return std::ferror(u->f) ? ustat::error : ustat::ok;
}

void usignal(int signo) { g_signal = signo; }
int usignalled() { return g_signal; }
void ucut_on_signal(int fd) { g_cut_fd = fd; }
int ucut_on_signal_fd() { return g_cut_fd; }

int uconsole_fault() { return g_con.out_fault; }

bool ufopen(int unit, const std::string& path, uway way) {
    file_unit* u = file_of(unit);
    if (!u || path.empty()) return false;
    if (u->f) uclose(unit);
    std::string real = g_confine.empty() ? path : confined(path);
    std::string target;
    // Only regular files are read, and a pipe or socket is never opened (it could block the
    // run); written output may also go to a character device such as /dev/null, directly.
    struct stat st;
    const bool exists = stat(real.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return false;  // such as a name too long or a folder shut
    if (exists && !S_ISREG(st.st_mode) && (way == uway::read || !S_ISCHR(st.st_mode))) return false;
    const bool direct = way == uway::read || way == uway::write || (exists && S_ISCHR(st.st_mode));
    // Without the memory for it a written stream keeps a buffer of its own choosing.
    std::unique_ptr<char[]> buffer(way == uway::read ? nullptr
                                                     : new (std::nothrow) char[kWriteBuffer]);
    FILE* f;
    if (direct) {
        f = std::fopen(real.c_str(), way == uway::read ? "rb" : "wb");
        use_buffer(f, buffer.get());
    } else {
        target = written_file(real);
        f = open_temporary(target, exists ? &st : nullptr, real, buffer.get());
    }
    if (!f) return false;
    if (fstat(fileno(f), &st) != 0 || (way == uway::read && !S_ISREG(st.st_mode)) ||
        S_ISDIR(st.st_mode)) {
        std::fclose(f);
        if (!target.empty()) std::remove(real.c_str());
        return false;
    }
    if (!target.empty() && real.size() < sizeof g_temporaries[unit].path) {
        std::memcpy(g_temporaries[unit].path, real.c_str(), real.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);  // the name is whole before it is set
        g_temporaries[unit].set = 1;
    }
    u->f = f;
    u->buffer = buffer.release();
    u->path = path;
    u->real = real;
    u->target = target;
    u->way = way;
    u->failed = false;
    u->replaces = !target.empty() && exists;
    return true;
}

bool uisopen(int unit) {
    if (unit == kConsoleIn || unit == kConsoleOut) return true;
    file_unit* u = file_of(unit);
    return u && u->f;
}

std::string upath(int unit) {
    file_unit* u = file_of(unit);
    return u && u->f ? u->path : std::string();
}

bool ufailed(int unit) {
    file_unit* u = file_of(unit);
    return u && u->f && (u->failed || std::ferror(u->f));
}

bool ucommit(int unit) {
    file_unit* u = file_of(unit);
    if (!u || !u->f) return false;
    u->durable = true;
    return uclose(unit);
}

bool uclose(int unit, ukept* kept) {
    file_unit* u = file_of(unit);
    if (!u || !u->f) return false;
    const bool temporary = !u->target.empty();
    bool ok = !u->failed && !std::ferror(u->f);
    if (u->way != uway::read && std::fflush(u->f) != 0) ok = false;
    if (temporary && ok && u->durable && fsync(fileno(u->f)) != 0) ok = false;
    if (std::fclose(u->f) != 0) ok = false;
    if (temporary) {
        const bool whole = ok;
        ok = ok && std::rename(u->real.c_str(), u->target.c_str()) == 0;
        const int why = errno;
        if (!ok && whole && kept) {
            g_temporaries[unit].set = 0;  // a signal from now on leaves it
            kept->error = why;
            kept->path = keep_temporary(u->real);
        } else if (!ok) {
            std::remove(u->real.c_str());
        }
        g_temporaries[unit].set = 0;
    }
    delete[] u->buffer;
    *u = file_unit{};
    return ok;
}

void uremove_temporaries() {
    for (temporary_name& t : g_temporaries)
        if (t.set) unlink(t.path);
}

void uflush(int unit) {
    if (unit == kConsoleOut) {
        if (!g_con.memory && !g_con.out_fault && std::fflush(stdout) != 0) stdout_failed();
        return;
    }
    file_unit* u = file_of(unit);
    if (u && u->f && u->way != uway::read && std::fflush(u->f) != 0) u->failed = true;
}

void ustd_descriptors_open() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int got = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (got >= 0 && got != fd) {  // a lower one is still closed (/dev/null failed there)
            dup2(got, fd);
            close(got);
        }
    }
}

void uerror(std::string_view msg) {
    if (g_con.memory) {
        g_con.err.append(msg.data(), msg.size());
        g_con.err.push_back('\n');
        return;
    }
    uflush(kConsoleOut);
    std::fwrite(msg.data(), 1, msg.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void unotice(std::string_view msg) {
    std::string line = g_progname;
    line += ": ";
    line += msg;
    uerror(line);
}

void uprogname(std::string_view name) { g_progname = name; }

void console_memory(std::string input) {
    g_con.memory = true;
    g_con.in = std::move(input);
    g_con.pos = 0;
    g_con.out.clear();
    g_con.err.clear();
}

void console_stdio() { g_con.memory = false; }
std::string console_output() { return g_con.out; }
std::string console_errors() { return g_con.err; }
void console_clear_output() { g_con.out.clear(); }
void units_confine(const std::string& dir) { g_confine = dir; }
void console_set_wait(void (*wait_for_input)(int)) { g_con.wait = wait_for_input; }
unsigned long console_replies() { return g_replies; }
