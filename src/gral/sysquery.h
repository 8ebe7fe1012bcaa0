// System queries: processor, system version, host, login, local time and date as short texts,
// answered from Linux's own information, with hooks that replace every answer for a whole run.
#pragma once

#include <string>

#include "ftext.h"

void hardinfo(vtext text);   // processor and clock, "Core-i5-2.4GHz"; whole text filled
void osversion(vtext text);  // system version, "MacOS6.1.0"; whole text filled
void hostname(vtext text);   // host name, "Macintosh" when the query fails; whole text filled
void username(vtext text);   // user name (login record, else password database, else blanks)
void c8time(vtext text);     // "hh:mm:ss" in the first 8 characters (at least 8)
void c10date(vtext text);    // "yyyy-mm-dd" in the first 10 characters (at least 10)

// Local calendar date and clock time.
struct systime {
    int year, month, day;      // 4-digit year, 1..12, 1..31
    int hour, minute, second;  // 0..23, 0..59, 0..60
};

// The answers the queries are built from. A null member takes the machine's own answer.
struct sysanswers {
    // Gestalt-style query of a 4-character selector ("sysa", "cput", "mclk", "pclk", "sys1",
    // "sys2", "sys3", "sysv"): returns 0 and sets response when it answers, non-zero otherwise.
    int (*gestalt)(const char* selector, int& response) = nullptr;
    bool (*host)(std::string& name) = nullptr;   // false: the query failed
    bool (*login)(std::string& name) = nullptr;  // the login record's; false: there is none
    // The name of the real user id in the password database; false: there is none.
    bool (*passwd)(std::string& name) = nullptr;
    void (*clock)(systime& t) = nullptr;         // the current local time
};

// Replaces the answers for the whole program (tests, deterministic transcripts).
void sys_set_answers(const sysanswers& answers);
// Back to the machine's own answers.
void sys_reset_answers();
// Fixes the clock at the given local time; the other answers stay as they are.
void sys_fixed_time(const systime& t);
// Fixes every answer: 2012-05-14 09:05:07, host "testhost", user "tester", processor
// "Core-i5-2.4GHz", system "MacOSX.6.8".
void sys_fixed_answers();

// The machine's own Gestalt-style answer from Linux information: machine is uname's machine
// field, cpuinfo the text of /proc/cpuinfo, release the kernel release, maxfreq_khz the
// processor's highest clock in kHz (0 when unknown). Returns 0 and sets response when it answers.
struct linuxinfo {
    std::string machine, cpuinfo, release;
    long long maxfreq_khz = 0;
};
int gestalt_linux(const char* selector, int& response, const linuxinfo& info);
// Whether the first processor block of cpuinfo gives gestalt_linux every answer that the whole
// text gives on the machine (it holds every field looked up there).
bool cpuinfo_block_suffices(const std::string& machine, const std::string& block);
