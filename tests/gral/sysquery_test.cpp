// System queries: the result texts from injected answers, and the Linux information read.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>

#include "expect_lines.h"
#include "sysquery.h"

namespace {

// Gestalt answers of a test: selector -> response; a missing selector does not answer.
std::map<std::string, int> g_table;

// Takes exactly four characters of the selector, so no terminating zero is needed. For a missing
// selector it returns -1 and leaves r untouched; otherwise it sets r and returns 0.
int table_gestalt(const char* sel, int& r) {
    auto it = g_table.find(std::string(sel, 4));
    if (it == g_table.end()) return -1;
    r = it->second;
    return 0;
}

// Installs the given answers, runs one query on a text of N characters and restores the normal
// answers, so that nothing carries over to the next test. The answers travel through g_table
// because table_gestalt has no parameter for them.
template <int N>
std::string run_query(void (*q)(vtext), const std::map<std::string, int>& answers) {
    g_table = answers;
    sysanswers a;
    a.gestalt = table_gestalt;
    sys_set_answers(a);
    // The text starts full of garbage, so any position the query fails to fill shows up in the
    // comparison.
    ftext<N> t("garbage-garbage-garbage-garbage-garbage");
    q(t);
    sys_reset_answers();
    return t.str();
}

}  // namespace

// A processor without a name of its own falls back to its family, as 77 does to i86, and an
// unknown family gives "CPU?". mclk is in MHz and pclk in Hz. From 1000 MHz on, mclk is shown in
// GHz with one decimal, so 2667 gives 2.7GHz while 999 stays in MHz. The clock part has six
// characters at most: 12000 would be "12.0GHz" and loses its last letter.
TEST(SysQuery, HardinfoFromGestaltAnswers) {
    struct {
        std::map<std::string, int> answers;
        const char* result;
    } cases[] = {
        {{}, "CPU?-?MHz"},
        {{{"sysa", 10}, {"cput", 77}, {"pclk", 2000000000}}, "i86-2.0GHz"},
        {{{"sysa", 2}, {"cput", 0x10C}, {"mclk", 450}}, "PPC7400-450MHz"},
        {{{"sysa", 10}, {"cput", 0x69353836}, {"mclk", 2400}}, "Core-i2-2.4GHz"},
        {{{"sysa", 10}, {"cput", 0x78EA4FBC}, {"mclk", 2667}}, "Core-i2-2.7GHz"},
        {{{"sysa", 10}, {"cput", 0x5490B78C}, {"mclk", 999}}, "Core-i5-999MHz"},
        {{{"sysa", 10}, {"mclk", 1000}}, "i86-1.0GHz"},
        {{{"sysa", 10}, {"mclk", 12000}}, "i86-12.0GH"},
        {{{"sysa", 1}, {"cput", 1}, {"mclk", 33}}, "68K-33MHz"},
        {{{"sysa", 1}, {"cput", 0}, {"mclk", 16}}, "M68000-16MHz"},
        {{{"sysa", 2}, {"cput", 0x107}, {"pclk", 733000000}}, "PPC603ev-733MHz"},
        {{{"sysa", 7}, {"mclk", 100}}, "CPU?-100MHz"},
        // 999999999 Hz is 1e9 in single precision: 1000 MHz, cut to six characters.
        {{{"sysa", 7}, {"pclk", 999999999}}, "CPU?-1000MH"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run_query<15>(hardinfo, c.answers), expect::lj(c.result, 15));
    // A text of 10 characters cuts "PPC604ev-450MHz" after the first digit of the clock.
    EXPECT_EQ(run_query<10>(hardinfo, {{"sysa", 2}, {"cput", 0x10A}, {"mclk", 450}}), "PPC604ev-4");
}

// With all three version parts the name is MacOSX. for major version 10 and MacOS for others. If
// one part is missing, the combined sysv answer is used instead and printed in hexadecimal, so
// 0x1068 gives 1068. It has room for four digits, and 0x12345 needs five, which gives four stars.
// With neither source the result is "MacOS?".
TEST(SysQuery, OsversionFromGestaltAnswers) {
    struct {
        std::map<std::string, int> answers;
        const char* result;
    } cases[] = {
        {{{"sys1", 10}, {"sys2", 6}, {"sys3", 8}}, "MacOSX.6.8"},
        {{{"sys1", 10}, {"sys2", 10}, {"sys3", 5}}, "MacOSX.10.5"},
        {{{"sys1", 11}, {"sys2", 2}, {"sys3", 3}}, "MacOS11.2.3"},
        {{{"sys1", 9}, {"sys2", 2}, {"sys3", 2}}, "MacOS9.2.2"},
        {{{"sys1", 10}, {"sys2", 6}, {"sysv", 0x1068}}, "MacOS_1068"},
        {{{"sys1", 10}, {"sysv", 0xABC}}, "MacOS_ABC"},
        {{{"sysv", 0x12345}}, "MacOS_****"},
        {{{"sys1", 10}, {"sys2", 6}}, "MacOS?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run_query<13>(osversion, c.answers), expect::lj(c.result, 13));
}

namespace {
// Name and success flag that fake_name hands out, to the host query and the login query alike.
std::string g_name;
bool g_ok = true;
bool fake_name(std::string& n) {
    n = g_name;
    return g_ok;
}
}  // namespace

TEST(SysQuery, HostAndLoginCutOrBlank) {
    sysanswers a;
    a.host = fake_name;
    a.login = a.passwd = fake_name;
    sys_set_answers(a);
    ftext<35> host("x");
    g_name = std::string(40, 'h');
    g_ok = true;
    hostname(host);
    EXPECT_EQ(host.str(), std::string(35, 'h'));
    g_name = "";
    hostname(host);
    EXPECT_EQ(host.str(), std::string(35, ' '));
    g_ok = false;
    hostname(host);
    EXPECT_EQ(host.str(), expect::lj("Macintosh", 35));

    ftext<10> user("x");
    g_name = "abcdefghijkl";
    g_ok = true;
    username(user);
    EXPECT_EQ(user.str(), "abcdefghij");
    g_ok = false;
    username(user);
    EXPECT_EQ(user.str(), std::string(10, ' '));
    sys_reset_answers();
}

namespace {
// The answers of the login record and of the password database: a name, or none (nullptr).
const char* g_login_answer;
const char* g_passwd_answer;
bool answer(const char* a, std::string& n) {
    if (!a) return false;
    n = a;
    return true;
}
bool fake_login(std::string& n) { return answer(g_login_answer, n); }
bool fake_passwd(std::string& n) { return answer(g_passwd_answer, n); }
}  // namespace

// The login record names the user; without it (or with an empty name) the password database
// does; blanks only when neither gives a name.
TEST(SysQuery, UserNameFromTheLoginRecordThenThePasswordDatabase) {
    struct {
        const char *login, *passwd, *result;
    } cases[] = {
        {"logged", "entry", "logged    "}, {nullptr, "entry", "entry     "},
        {"", "entry", "entry     "},      {"logged", nullptr, "logged    "},
        {nullptr, nullptr, "          "}, {nullptr, "", "          "},
        {"", "", "          "},
    };
    sysanswers a;
    a.login = fake_login;
    a.passwd = fake_passwd;
    sys_set_answers(a);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.login ? c.login : "(none)") << " "
                                        << (c.passwd ? c.passwd : "(none)"));
        g_login_answer = c.login;
        g_passwd_answer = c.passwd;
        ftext<10> user("xxxxxxxxxx");
        username(user);
        EXPECT_EQ(user.str(), c.result);
    }
    sys_reset_answers();
}

// Without a login record the machine's password database names the real user.
TEST(SysQuery, MachinePasswordDatabaseNamesTheRealUser) {
    const struct passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    sysanswers a;
    g_login_answer = nullptr;
    a.login = fake_login;
    sys_set_answers(a);
    ftext<35> user("x");
    username(user);
    sys_reset_answers();
    EXPECT_EQ(user.str(), expect::lj(pw->pw_name, 35));
}

// c8time fills 8 characters and c10date 10, and whatever follows in a longer text stays as it was,
// here the # signs. Single digits get a leading zero.
TEST(SysQuery, TimeAndDateWriteOnlyTheirCharacters) {
    sys_fixed_time(systime{2013, 1, 1, 0, 0, 5});
    ftext<12> t("############");
    c8time(t);
    EXPECT_EQ(t.str(), "00:00:05####");
    ftext<11> d("###########");
    c10date(d);
    EXPECT_EQ(d.str(), "2013-01-01#");
    // Second 60, as in a leap second, is printed as it is and does not roll over into the next
    // day.
    sys_fixed_time(systime{2012, 12, 31, 23, 59, 60});
    c8time(t);
    c10date(d);
    EXPECT_EQ(t.str(), "23:59:60####");
    EXPECT_EQ(d.str(), "2012-12-31#");
    sys_reset_answers();
}

TEST(SysQuery, FixedAnswersForWholeRuns) {
    sys_fixed_answers();
    ftext<15> cpu;
    ftext<13> os;
    ftext<35> host;
    ftext<10> user, date;
    ftext<8> time;
    hardinfo(cpu);
    osversion(os);
    hostname(host);
    username(user);
    c10date(date);
    c8time(time);
    // The texts are filled by now, so the normal answers can come back before the comparisons.
    sys_reset_answers();
    EXPECT_EQ(cpu.str(), "Core-i5-2.4GHz ");
    EXPECT_EQ(os.str(), "MacOSX.6.8   ");
    EXPECT_EQ(host.str(), expect::lj("testhost", 35));
    EXPECT_EQ(user.str(), "tester    ");
    EXPECT_EQ(date.str(), "2012-05-14");
    EXPECT_EQ(time.str(), "09:05:07");
}

// Checks how Linux data is turned into Gestalt responses. Release 6.1.0 gives sys1 to sys3 as 6, 1
// and 0 and sysv as 0x0610, the major number in the upper byte and one hexadecimal digit each for
// the others.
TEST(SysQuery, LinuxInformationAsGestaltAnswers) {
    linuxinfo x86;
    x86.machine = "x86_64";
    x86.release = "6.1.0-18-amd64";
    x86.cpuinfo =
        "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU "
        "@ 1.60GHz\ncpu MHz\t\t: 1800.123\n";
    // A copy keeps machine x86_64; the fields that matter are replaced below.
    linuxinfo amd = x86;
    amd.cpuinfo = "model name\t: AMD EPYC 7B13\n";  // no MHz field
    amd.maxfreq_khz = 3500000;                      // 3.5 GHz: beyond a 32-bit response
    // With no third number, sys3 does not answer, while sysv takes 0 in its place: 0x0650.
    amd.release = "6.5";
    linuxinfo amd2 = amd;
    // 2000000 kHz are 2000000000 Hz, which still fits below the 32-bit limit of 2147483647, so
    // pclk answers here.
    amd2.maxfreq_khz = 2000000;
    linuxinfo ppc;
    ppc.machine = "ppc";
    ppc.cpuinfo = "processor\t: 0\ncpu\t\t: 7400, altivec supported\nclock\t\t: 450.000000MHz\n";
    linuxinfo m68k;
    m68k.machine = "m68k";
    m68k.cpuinfo = "CPU:\t\t68030\nClocking:\t25.0MHz\n";
    linuxinfo arm;
    arm.machine = "aarch64";

    constexpr int kNone = -1;  // the query does not answer
    struct {
        const linuxinfo& info;
        const char* sel;
        int response;
    } cases[] = {
        {x86, "sysa", 10},    {x86, "cput", 0x5490B78C}, {x86, "mclk", 1800},
        {x86, "pclk", kNone}, {x86, "sys1", 6},          {x86, "sys2", 1},
        {x86, "sys3", 0},     {x86, "sysv", 0x0610},     {x86, "xxxx", kNone},
        {amd, "cput", kNone}, {amd, "mclk", kNone},      {amd, "pclk", kNone},
        {amd, "sys3", kNone}, {amd, "sysv", 0x0650},     {amd2, "pclk", 2000000000},
        {ppc, "sysa", 2},     {ppc, "cput", 0x10C},      {ppc, "mclk", 450},
        {ppc, "sys1", kNone}, {m68k, "sysa", 1},         {m68k, "cput", 3},
        {m68k, "mclk", 25},   {arm, "sysa", kNone},      {arm, "cput", kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.info.machine << " " << c.sel);
        // r starts at a value that none of the cases expects, so a response that is not written
        // cannot pass for a right one.
        int r = 12345;
        const int status = gestalt_linux(c.sel, r, c.info);
        if (c.response == kNone) {
            EXPECT_NE(status, 0);
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(r, c.response);
        }
    }
}

// The first processor block of cpuinfo stands for the whole text only when it gives the same
// answers: it holds the model and clock fields of the machine's family.
TEST(SysQuery, FirstProcessorBlockStandsForTheWholeCpuinfo) {
    const std::string block0 =
        "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU "
        "@ 1.60GHz\ncpu MHz\t\t: 1800.123\n";
    const std::string block1 =
        "processor\t: 1\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU "
        "@ 1.60GHz\ncpu MHz\t\t: 2400.000\n";
    struct {
        const char* machine;
        // rest follows the block in the full text. Where the block suffices on a machine with
        // several processors, rest gives another clock, such as 2400 against 1800, so an answer
        // taken from the wrong block would be noticed.
        std::string block, rest;
        bool suffices;
    } cases[] = {
        {"x86_64", block0, block1, true},
        {"x86_64", "processor\t: 0\nmodel name\t: AMD EPYC 7B13\n",  // no clock in the block
         "processor\t: 1\ncpu MHz\t\t: 2450.000\n", false},
        {"x86_64", "processor\t: 0\ncpu MHz\t\t: 1800.123\n", block1, false},  // no model
        {"ppc", "processor\t: 0\ncpu\t\t: 7400, altivec supported\nclock\t\t: 450.000000MHz\n",
         "processor\t: 1\ncpu\t\t: 7450\nclock\t\t: 1000.000000MHz\n", true},
        {"m68k", "CPU:\t\t68030\nClocking:\t25.0MHz\n", "Memory:\t\t4096K\n", true},
        {"aarch64", "processor\t: 0\nBogoMIPS\t: 48.00\n", "Hardware\t: board\n", false},
    };
    for (const auto& c : cases) {
        // The inner parentheses make ": " + c.block a std::string first. Without them two plain
        // character pointers would be added, which does not compile.
        SCOPED_TRACE(c.machine + (": " + c.block));
        EXPECT_EQ(cpuinfo_block_suffices(c.machine, c.block), c.suffices);
        // A block that lacks a needed field may answer differently from the whole text, so there
        // is nothing to compare.
        if (!c.suffices) continue;
        linuxinfo whole, first;
        whole.machine = first.machine = c.machine;
        whole.cpuinfo = c.block + "\n" + c.rest;
        first.cpuinfo = c.block;
        for (const char* sel : {"sysa", "cput", "mclk"}) {
            // Both start from the same value, so a selector that neither text answers still
            // compares equal.
            int a = 12345, b = 12345;
            EXPECT_EQ(gestalt_linux(sel, a, whole), gestalt_linux(sel, b, first)) << sel;
            EXPECT_EQ(a, b) << sel;
        }
    }
}

// Runs on the answers of the real machine, which differ from one machine to the next, so it checks
// the form and not the values. The hyphen and the "MacOS" prefix are there even when nothing is
// known, as in "CPU?-?MHz" and "MacOS?".
TEST(SysQuery, MachineAnswersFillTheirTexts) {
    sys_reset_answers();
    ftext<15> cpu;
    ftext<13> os;
    ftext<10> time;
    hardinfo(cpu);
    osversion(os);
    time = "##########";
    c8time(time);
    EXPECT_NE(cpu.str().find('-'), std::string::npos);
    EXPECT_EQ(os.str().compare(0, 5, "MacOS"), 0);
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
    EXPECT_EQ(time.str().substr(8), "##");
    // Unused positions must be blanks; a zero character would mean that a C string end got into
    // the text.
    for (char c : cpu.str() + os.str()) EXPECT_NE(c, '\0');
}
