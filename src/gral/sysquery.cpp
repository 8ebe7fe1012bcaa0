// System queries from Linux information (uname, /proc/cpuinfo, cpufreq, getlogin, the password
// database, local clock).
#include "sysquery.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "fields.h"
#include "textconv.h"

namespace {

// Builds short texts about the processor, system version, host, login and local time. The text
// functions ask through the hooks in g_answers, and a null hook means the machine_ function that
// reads Linux; hardinfo and osversion go through gestalt, c8time and c10date through now. The
// machine's Gestalt answers come from one linuxinfo, filled at the first query and then kept,
// which gestalt_linux decodes by selector. A change of g_answers acts on the next query, since
// nothing obtained from a hook is stored.
sysanswers g_answers;
// Read by fixed_clock. The clock hook is a plain function pointer with no room for data, so the
// fixed time has to live beside it.
systime g_fixed_time{};

// ---- the machine's own answers ----

std::string read_text(const char* path) {
    // A file that cannot be opened gives an empty text, which machine_info then reads as clock 0,
    // meaning unknown.
    std::ifstream f(path, std::ios::binary);
    if (!f) return {};
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string read_cpuinfo(const std::string& machine);

// Collects the Linux facts at the first call and returns the same object afterwards. A source that
// fails leaves its field empty or 0 and is not tried again, so a later query gives the same
// answer.
const linuxinfo& machine_info() {
    static linuxinfo info;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        struct utsname u;
        if (uname(&u) == 0) {
            info.machine = u.machine;
            info.release = u.release;
        }
        // Has to follow uname: the machine name decides which model key read_cpuinfo looks for
        // before it stops reading.
        info.cpuinfo = read_cpuinfo(info.machine);
        std::string f = read_text("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
        long long khz = 0;
        // The file holds digits and a line end, so the loop stops at the first other character;
        // "2400000\n" gives 2400000 kHz.
        for (char c : f) {
            if (c < '0' || c > '9') break;
            // Stops before the multiplication by ten could pass the range of long long.
            if (khz > LLONG_MAX / 100) break;
            khz = khz * 10 + (c - '0');
        }
        info.maxfreq_khz = khz;
    }
    return info;
}

int machine_gestalt(const char* selector, int& response) {
    return gestalt_linux(selector, response, machine_info());
}

bool machine_host(std::string& name) {
    struct utsname u;
    if (uname(&u) != 0) return false;
    name = u.nodename;
    return true;
}

bool machine_login(std::string& name) {
    // getlogin gives null when the process has no login name, as can happen without a terminal;
    // username then shows blanks.
    const char* s = getlogin();
    if (!s) return false;
    name = s;
    return true;
}

// The real user's entry in the password database, read into a buffer of the size the system
// suggests, grown while the entry does not fit.
bool machine_passwd(std::string& name) {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(suggested > 0 ? size_t(suggested) : 1024);
    struct passwd pw, *found = nullptr;
    int err;
    while ((err = getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found)) == ERANGE &&
           buf.size() < (size_t(1) << 20))
        buf.resize(buf.size() * 2);
    if (err != 0 || !found || !found->pw_name) return false;
    name = found->pw_name;
    return true;
}

void machine_clock(systime& t) {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    time_t secs = tv.tv_sec;
    struct tm tm;
    // If the local time cannot be worked out, the start of 1970 stands in, so the callers still
    // get a valid date.
    if (!localtime_r(&secs, &tm)) {
        t = systime{1970, 1, 1, 0, 0, 0};
        return;
    }
    // struct tm counts years from 1900 and months from 0, while systime holds the calendar
    // numbers.
    t = systime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void fixed_clock(systime& t) { t = g_fixed_time; }

// The single way to a Gestalt answer, for a hook and the machine alike. The response is cleared
// first, so a selector that is not answered leaves 0 unless the answering function wrote
// something.
int gestalt(const char* selector, int& response) {
    response = 0;
    return (g_answers.gestalt ? g_answers.gestalt : machine_gestalt)(selector, response);
}

systime now() {
    systime t{};
    (g_answers.clock ? g_answers.clock : machine_clock)(t);
    return t;
}

// ---- Linux information read as Gestalt answers ----

// Whether cpuinfo has a "key : value" line whose key is one of keys (case kept); value is that
// of the first such line.
bool cpu_line(const std::string& cpuinfo, std::initializer_list<const char*> keys,
              std::string& value) {
    std::istringstream in(cpuinfo);
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first colon, so a value may itself contain colons; lines without one, such
        // as the blank line between processors, are skipped.
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, colon);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        for (const char* k : keys) {
            // The whole key has to match, so "cpu" does not take the line "cpu family". With
            // several keys the order of the lines decides, not the order of the keys.
            if (key == k) {
                size_t v = line.find_first_not_of(" \t", colon + 1);
                // A key with nothing after its colon still counts as found, with an empty value;
                // cpuinfo_block_suffices relies on that difference from a missing key.
                value = v == std::string::npos ? std::string() : line.substr(v);
                return true;
            }
        }
    }
    return false;
}

// Value of the first "key : value" line of cpuinfo whose key is one of keys, empty when none.
std::string cpu_field(const std::string& cpuinfo, std::initializer_list<const char*> keys) {
    std::string value;
    cpu_line(cpuinfo, keys, value);
    return value;
}

// The keys of the processor's clock, in MHz.
const std::initializer_list<const char*> kClockKeys = {"cpu MHz", "clock", "Clocking"};

// The key of the processor model's name in the family's cpuinfo (none for an unknown family).
const char* model_key(int family) {
    switch (family) {
        case 10: return "model name";
        case 2: return "cpu";
        case 1: return "CPU";
        default: return nullptr;
    }
}

bool starts(const std::string& s, const char* p) { return s.compare(0, std::strlen(p), p) == 0; }

// Leading decimal number of s (digits, optionally a fraction), truncated to an int in
// 1..INT_MAX; false when there is none or it does not fit.
bool leading_int(const std::string& s, int& v) {
    long long n = 0;
    size_t i = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        n = n * 10 + (s[i] - '0');
        // Checked after each digit: n is at most INT_MAX before the next step, so n * 10 fits a
        // long long.
        if (n > INT_MAX) return false;
        ++i;
    }
    // "2400.000" gives 2400, as the loop ends at the point. "0.5" gives 0 and is refused, and v is
    // then left as it was.
    if (i == 0 || n < 1) return false;
    v = int(n);
    return true;
}

// Maps uname's machine name to the "sysa" answer: 10, 2 or 1, and 0 for a name it does not know,
// which gestalt_linux turns into a failure. The four-character test accepts i386 to i686.
int family(const std::string& m) {
    if (m == "x86_64" || m == "i86pc" ||
        (m.size() == 4 && m[0] == 'i' && m[1] >= '3' && m[1] <= '6' && m.compare(2, 2, "86") == 0))
        return 10;
    if (starts(m, "ppc") || starts(m, "powerpc")) return 2;
    if (m == "m68k") return 1;
    return 0;
}

// Finds the "cput" code from the model line of cpuinfo. False means an unlisted model; hardinfo
// then keeps the family name, so an x86 processor without a match shows as "i86".
bool model_code(const linuxinfo& info, int& code) {
    switch (family(info.machine)) {
        case 10: {
            std::string name = cpu_field(info.cpuinfo, {model_key(10)});
            // The marketing name is searched anywhere in the line, because maker and model number
            // surround it.
            if (name.find("Core(TM) i5") != std::string::npos) {
                code = 0x5490B78C;
                return true;
            }
            if (name.find("Core(TM)2") != std::string::npos ||
                name.find("Core(TM) 2") != std::string::npos ||
                name.find("Core 2") != std::string::npos) {
                code = 0x69353836;  // 'i586'
                return true;
            }
            return false;
        }
        case 2: {
            std::string cpu = cpu_field(info.cpuinfo, {model_key(2)});
            // Keeps the first word: "7455, altivec supported" becomes "7455". Without a separator
            // find_first_of gives npos and substr keeps the whole text.
            cpu = cpu.substr(0, cpu.find_first_of(", \t"));
            static const struct {
                const char* name;
                int code;
            } ppc[] = {
                {"601", 0x101},   {"603", 0x103},  {"604", 0x104},     {"603e", 0x106},
                {"603ev", 0x107}, {"750", 0x108},  {"740/750", 0x108}, {"604e", 0x109},
                {"604ev", 0x10A}, {"7400", 0x10C}, {"7450", 0x110},    {"7455", 0x111},
            };
            // Compared whole, not by prefix, since "603" also begins "603e" and "603ev", which
            // have codes of their own.
            for (const auto& p : ppc)
                if (cpu == p.name) {
                    code = p.code;
                    return true;
                }
            return false;
        }
        case 1: {
            std::string cpu = cpu_field(info.cpuinfo, {model_key(1)});
            static const struct {
                const char* name;
                int code;
            } m68[] = {{"68000", 0}, {"68020", 2}, {"68030", 3}, {"68040", 4}};
            // A prefix is enough here, as no name in this table begins another.
            for (const auto& p : m68)
                if (starts(cpu, p.name)) {
                    code = p.code;
                    return true;
                }
            return false;
        }
        default: return false;
    }
}

// Major, minor and revision of a kernel release "6.1.0-18-amd64"; how many were found.
int release_numbers(const std::string& rel, int (&n)[3]) {
    size_t i = 0;
    int found = 0;
    while (found < 3) {
        // A part has to start with a digit, so "6.1.0-18-amd64" gives 6, 1, 0 and "6.1-rc2" stops
        // after two. Entries of n not found keep the caller's values.
        if (i >= rel.size() || rel[i] < '0' || rel[i] > '9') break;
        long long v = 0;
        while (i < rel.size() && rel[i] >= '0' && rel[i] <= '9') {
            // v stops growing once it reaches 100000, so it stays below 1000000 and fits an int;
            // the remaining digits are still stepped over.
            if (v < 100000) v = v * 10 + (rel[i] - '0');
            ++i;
        }
        n[found++] = int(v);
        if (i >= rel.size() || rel[i] != '.') break;
        ++i;
    }
    return found;
}

// Hexadecimal digits of v in a field of 4 characters; four asterisks when it needs more.
std::string hex4(int v) {
    // The upper limit keeps the output at four digits; shorter numbers get leading blanks, which
    // osversion trims.
    if (v < 0 || v > 0xFFFF) return "****";
    char b[8];
    std::snprintf(b, sizeof b, "%4X", unsigned(v));
    return b;
}

// The text of /proc/cpuinfo that the answers read. Each field is taken from its first line,
// so the first processor block serves when it holds every field looked up; the later blocks,
// one per processor, take time to make and are read only when it does not.
std::string read_cpuinfo(const std::string& machine) {
    const int fd = open("/proc/cpuinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    bool first_block_seen = false;
    char buf[1024];  // small reads: the kernel makes only the blocks asked for
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        // A signal that interrupts the read is no end of file, so the read is tried again; other
        // errors end the loop with the text gathered so far.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, size_t(n));
        // Reached after the first block proved insufficient: from then on the loop just collects
        // to the end of the file.
        if (first_block_seen) continue;
        // A blank line ends a processor's block. The search covers the whole text, so a pair of
        // line ends split between two reads is found too.
        const size_t end = text.find("\n\n");
        if (end == std::string::npos) continue;
        first_block_seen = true;
        // The + 1 keeps the line end of the block's last line.
        std::string first = text.substr(0, end + 1);
        if (cpuinfo_block_suffices(machine, first)) {
            text = first;
            break;
        }
    }
    close(fd);
    return text;
}

}  // namespace

int gestalt_linux(const char* selector, int& response, const linuxinfo& info) {
    // Takes at most four characters and stops at a null, so the selector need not be
    // null-terminated after its fourth character.
    const std::string sel(selector, strnlen(selector, 4));
    if (sel == "sysa") {
        int f = family(info.machine);
        if (f == 0) return -1;
        response = f;
        return 0;
    }
    if (sel == "cput") return model_code(info, response) ? 0 : -1;
    if (sel == "mclk") {
        std::string mhz = cpu_field(info.cpuinfo, kClockKeys);
        return leading_int(mhz, response) ? 0 : -1;
    }
    if (sel == "pclk") {
        long long hz = info.maxfreq_khz * 1000;
        // Hertz has to fit an int, so 2147483 kHz is the highest clock answered; 0 means unknown.
        if (info.maxfreq_khz <= 0 || info.maxfreq_khz > INT_MAX / 1000) return -1;
        response = int(hz);
        return 0;
    }
    if (sel == "sys1" || sel == "sys2" || sel == "sys3") {
        int n[3] = {0, 0, 0};
        // The last character picks the part: "sys2" gives index 1, which needs at least two
        // numbers in the release.
        int k = sel[3] - '1';
        if (release_numbers(info.release, n) <= k) return -1;
        response = n[k];
        return 0;
    }
    if (sel == "sysv") {
        int n[3] = {0, 0, 0};
        if (release_numbers(info.release, n) < 2 || n[0] > 99 || n[1] > 9 || n[2] > 9) return -1;
        // One hexadecimal digit for each decimal digit: 6.1.0 gives 0x0610 and 10.6.8 gives
        // 0x1068. The limits above keep each part in its digits, and a missing revision counts as
        // 0.
        response = ((n[0] / 10) << 12) | ((n[0] % 10) << 8) | (n[1] << 4) | n[2];
        return 0;
    }
    return -1;
}

// Must look for every cpuinfo field that gestalt_linux reads. A new field there needs a test here
// too, or read_cpuinfo may drop the later text that holds it. An unknown family has no model key,
// so the clock alone decides.
bool cpuinfo_block_suffices(const std::string& machine, const std::string& block) {
    std::string value;
    const char* model = model_key(family(machine));
    return cpu_line(block, kClockKeys, value) && (!model || cpu_line(block, {model}, value));
}

// Starts from the family name, replaces it with the model name if one is found, then appends the
// clock. A failed query leaves a coarser text or a question mark, so the result always has both
// parts.
void hardinfo(vtext text) {
    ftext<8> cpu;
    ftext<6> speed;
    int r = 0;
    if (gestalt("sysa", r) == 0)
        cpu = r == 1 ? "68K" : r == 2 ? "PPC" : r == 10 ? "i86" : "CPU?";
    else
        cpu = "CPU?";

    static const struct {
        int code;
        const char* name;
    } models[] = {
        {0, "M68000"},           {2, "M68020"},           {3, "M68030"},
        {4, "M68040"},           {0x101, "PPC601"},       {0x103, "PPC603"},
        {0x104, "PPC604"},       {0x106, "PPC603e"},      {0x107, "PPC603ev"},
        {0x108, "PPC750"},       {0x109, "PPC604e"},      {0x10A, "PPC604ev"},
        {0x10C, "PPC7400"},      {0x110, "PPC7450"},      {0x111, "PPC7455"},
        {0x69353836, "Core-i2"}, {0x78EA4FBC, "Core-i2"}, {0x5490B78C, "Core-i5"},
    };
    // Success is judged by the returned status, not by r, because 0 is a valid code (M68000).
    if (gestalt("cput", r) == 0) {
        for (const auto& m : models)
            if (m.code == r) {
                cpu = ctext(m.name, int(std::strlen(m.name)));
                break;
            }
    }

    // "mclk" answers in MHz and is preferred; "pclk", in Hz, is asked when that fails. 2400 gives
    // "2.4GHz" and 800 gives "800MHz".
    if (gestalt("mclk", r) == 0) {
        if (r >= 1000)
            speed = trimmed(ff(float(r) / 1000.0f, 4, 1)).str() + "GHz";
        else
            speed = trimmed(fi(r, 4)).str() + "MHz";
    } else if (gestalt("pclk", r) == 0) {
        if (r >= 1000000000)
            speed = trimmed(ff(float(r) / 1e9f, 4, 1)).str() + "GHz";
        else
            speed = trimmed(fi(int(float(r) / 1e6f), 4)).str() + "MHz";
    } else {
        speed = "?MHz";
    }
    text.assign(trimmed(cpu).str() + "-" + trimmed(speed).str());
}

void osversion(vtext text) {
    int v[3] = {0, 0, 0};
    bool all = gestalt("sys1", v[0]) == 0;
    // The query stands before && all, so it runs even after an earlier failure.
    all = gestalt("sys2", v[1]) == 0 && all;
    all = gestalt("sys3", v[2]) == 0 && all;
    if (all) {
        // Major version 10 is written as X, so 10.6.8 becomes "MacOSX.6.8", while 6.1.0 gives
        // "MacOS6.1.0".
        std::string major = v[0] == 10 ? "X" : trimmed(fi(v[0], 4)).str();
        text.assign("MacOS" + major + "." + trimmed(fi(v[1], 4)).str() + "." +
                    trimmed(fi(v[2], 4)).str());
        return;
    }
    int r = 0;
    // Serves a release with fewer than three numbers: "6.1" packs to 0x610 and shows as
    // "MacOS_610".
    if (gestalt("sysv", r) == 0)
        text.assign("MacOS_" + trimmed(hex4(r)).str());
    else
        text.assign("MacOS?");
}

void hostname(vtext text) {
    text.blank();
    std::string name;
    if (!(g_answers.host ? g_answers.host : machine_host)(name)) {
        text.assign("Macintosh");
        return;
    }
    text.assign(name);
}

void username(vtext text) {
    text.blank();
    // The login record where there is one; without it (containers, su, cron, remote shells)
    // the password database names the real user.
    for (auto query : {g_answers.login ? g_answers.login : machine_login,
                       g_answers.passwd ? g_answers.passwd : machine_passwd}) {
        std::string name;
        if (query(name) && !name.empty()) {
            text.assign(name);
            return;
        }
    }
}

namespace {

// Writes the first n characters of s at the start of text (no more than the text holds).
void put_start(vtext text, const char* s, int n) {
    for (int i = 0; i < n && i < text.n; ++i) text[i] = s[i];
}

// Two decimal digits of v (0..99; others are reduced to their last two digits).
void two(char* out, int v) {
    v = v < 0 ? 0 : v % 100;
    out[0] = char('0' + v / 10);
    out[1] = char('0' + v % 10);
}

}  // namespace

void c8time(vtext text) {
    systime t = now();
    char b[8];
    two(b, t.hour);
    b[2] = ':';
    two(b + 3, t.minute);
    b[5] = ':';
    two(b + 6, t.second);
    put_start(text, b, 8);
}

void c10date(vtext text) {
    systime t = now();
    char b[10];
    // Keeps the year to four digits, so that two gets its halves in range: 2012 is written as 20
    // and 12.
    int y = t.year < 0 ? 0 : t.year % 10000;
    two(b, y / 100);
    two(b + 2, y % 100);
    b[4] = '-';
    two(b + 5, t.month);
    b[7] = '-';
    two(b + 8, t.day);
    put_start(text, b, 10);
}

void sys_set_answers(const sysanswers& answers) { g_answers = answers; }

// Default members are null, which sends the queries back to the machine_ functions, the clock
// included.
void sys_reset_answers() { g_answers = sysanswers{}; }

void sys_fixed_time(const systime& t) {
    g_fixed_time = t;
    g_answers.clock = fixed_clock;
}

void sys_fixed_answers() {
    sysanswers a;
    a.gestalt = [](const char* sel, int& r) -> int {
        static const struct {
            const char* sel;
            int r;
        } table[] = {
            {"sysa", 10}, {"cput", 0x5490B78C}, {"mclk", 2400},
            {"sys1", 10}, {"sys2", 6},          {"sys3", 8},
        };
        for (const auto& e : table)
            if (std::strncmp(sel, e.sel, 4) == 0) {
                r = e.r;
                return 0;
            }
        return -1;
    };
    a.host = [](std::string& n) {
        n = "testhost";
        return true;
    };
    a.login = a.passwd = [](std::string& n) {
        n = "tester";
        return true;
    };
    sys_set_answers(a);
    sys_fixed_time(systime{2012, 5, 14, 9, 5, 7});
}
