// Console and file units over stdio, with an in-memory console for tests.
#include "units.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "runend.h"

namespace {

constexpr size_t kMaxLine = 65536;  // longer input lines are cut; the rest is consumed
constexpr int kMaxUnits = 100;

struct file_unit {
    FILE* f = nullptr;
    std::string path;
    std::string real;   // the file as opened (confined path, or the temporary of `replace`)
    std::string target; // `replace`: the file the temporary goes over
    uway way = uway::read;
    bool failed = false;
};

file_unit g_files[kMaxUnits];
std::string g_confine;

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
    std::string in;        // memory input
    size_t pos = 0;
    std::string out;       // memory output
    std::string err;       // memory standard error
    // real standard input, read through our own buffer so the wait hook knows when it is empty
    char buf[8192];
    size_t bpos = 0, blen = 0;
    bool at_eof = false;
    void (*wait)(int) = nullptr;
} g_con;

file_unit* file_of(int unit) {
    if (unit < 0 || unit >= kMaxUnits || unit == kConsoleIn || unit == kConsoleOut) return nullptr;
    return &g_files[unit];
}

// Next byte of the real standard input, or -1 at its end.
int stdin_byte() {
    if (g_con.bpos < g_con.blen) return (unsigned char)g_con.buf[g_con.bpos++];
    if (g_con.at_eof) return -1;
    for (;;) {
        if (g_con.wait) g_con.wait(0);
        ssize_t k = ::read(0, g_con.buf, sizeof g_con.buf);
        if (k > 0) {
            g_con.bpos = 1;
            g_con.blen = size_t(k);
            return (unsigned char)g_con.buf[0];
        }
        if (k < 0 && errno == EINTR) continue;
        g_con.at_eof = true;
        return -1;
    }
}

// One console line; false at end of input with nothing read.
bool console_line(std::string& line) {
    line.clear();
    if (g_con.memory) {
        if (g_con.pos >= g_con.in.size()) return false;
        size_t nl = g_con.in.find('\n', g_con.pos);
        size_t end = nl == std::string::npos ? g_con.in.size() : nl;
        line.assign(g_con.in, g_con.pos, std::min(end - g_con.pos, kMaxLine));
        g_con.pos = nl == std::string::npos ? end : nl + 1;
        return true;
    }
    int c = stdin_byte();
    if (c < 0) return false;
    while (c >= 0 && c != '\n') {
        if (line.size() < kMaxLine) line.push_back(char(c));
        c = stdin_byte();
    }
    return true;
}

void console_put(const char* s, size_t n) {
    if (g_con.memory) {
        g_con.out.append(s, n);
        g_con.out.push_back('\n');
    } else {
        std::fwrite(s, 1, n, stdout);
        std::fputc('\n', stdout);
    }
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
}

ustat uread(int unit, std::string& line) {
    if (unit == kConsoleIn) {
        uflush(kConsoleOut);
        if (!console_line(line)) endrun_eof();
        return ustat::ok;
    }
    line.clear();
    file_unit* u = file_of(unit);
    if (!u || !u->f || u->way != uway::read) return ustat::error;
    int c = std::fgetc(u->f);
    if (c == EOF) return std::ferror(u->f) ? ustat::error : ustat::eof;
    while (c != EOF && c != '\n') {
        if (line.size() < kMaxLine) line.push_back(char(c));
        c = std::fgetc(u->f);
    }
    return std::ferror(u->f) ? ustat::error : ustat::ok;
}

void ureadline(int unit, std::string& line) {
    if (uread(unit, line) != ustat::ok) endrun_eof();
}

bool ufopen(int unit, const std::string& path, uway way) {
    file_unit* u = file_of(unit);
    if (!u || path.empty()) return false;
    if (u->f) uclose(unit);
    std::string real = g_confine.empty() ? path : confined(path);
    std::string target;
    if (way == uway::replace) {
        target = real;
        real += ".tmp";
    }
    // Only regular files are read, and a pipe or socket is never opened (it could block the
    // run); written output may also go to a character device such as /dev/null.
    struct stat st;
    const std::string& existing = way == uway::replace ? target : real;
    if (stat(existing.c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
        (way == uway::read || !S_ISCHR(st.st_mode)))
        return false;
    FILE* f = std::fopen(real.c_str(), way == uway::read ? "rb" : "wb");
    if (!f) return false;
    if (fstat(fileno(f), &st) != 0 || (way == uway::read && !S_ISREG(st.st_mode)) ||
        S_ISDIR(st.st_mode)) {
        std::fclose(f);
        if (way == uway::replace) std::remove(real.c_str());
        return false;
    }
    if (way != uway::read) std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
    u->f = f;
    u->path = path;
    u->real = real;
    u->target = target;
    u->way = way;
    u->failed = false;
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

bool uclose(int unit) {
    file_unit* u = file_of(unit);
    if (!u || !u->f) return false;
    bool ok = !u->failed && !std::ferror(u->f);
    if (u->way != uway::read && std::fflush(u->f) != 0) ok = false;
    if (u->way == uway::replace && ok && fsync(fileno(u->f)) != 0) ok = false;
    if (std::fclose(u->f) != 0) ok = false;
    if (u->way == uway::replace) {
        if (ok && std::rename(u->real.c_str(), u->target.c_str()) != 0) ok = false;
        if (!ok) std::remove(u->real.c_str());
    }
    *u = file_unit{};
    return ok;
}

void uflush(int unit) {
    if (unit == kConsoleOut) {
        if (!g_con.memory) std::fflush(stdout);
        return;
    }
    file_unit* u = file_of(unit);
    if (u && u->f && u->way != uway::read && std::fflush(u->f) != 0) u->failed = true;
}

void uerror(std::string_view msg) {
    if (g_con.memory) {
        g_con.err.append(msg.data(), msg.size());
        g_con.err.push_back('\n');
        return;
    }
    std::fflush(stdout);
    std::fwrite(msg.data(), 1, msg.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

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
