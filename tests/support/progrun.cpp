// Runs a built program as a child process with input from a file and measured time and memory.
#include "progrun.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "childstart.h"
#include "console_run.h"

namespace {

// Waits for the child pid to end (killing it after limit seconds); between two looks, poll()
// runs while it returns true, at most every 2 ms. Fills the end of r.
void wait_child(pid_t pid, double limit, progresult& r, const std::function<bool()>& poll) {
    const auto start = std::chrono::steady_clock::now();
    int wstatus = 0;
    rusage ru{};
    bool killed = false;
    bool polling = true;
    for (;;) {
        // WNOHANG makes wait4 return 0 while the child runs, so the loop can check the limit and
        // poll. The usage in ru belongs to this child alone.
        pid_t w = wait4(pid, &wstatus, WNOHANG, &ru);
        if (w == pid) break;
        std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
        // After the kill the loop goes on until wait4 has collected the child; killed prevents a
        // second signal and keeps exited false.
        if (!killed && t.count() > limit) {
            kill(pid, SIGKILL);
            killed = true;
        }
        // Once poll has returned false it is not called again, and the pause grows from 1 to 2 ms.
        if (polling) polling = poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(polling ? 1 : 2));
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.exited = !killed && WIFEXITED(wstatus);
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.maxrss_kb = ru.ru_maxrss;
}

// The folders of the programs' copies, removed when this test program ends.
struct program_copies {
    std::map<std::string, std::string> of;  // program -> its copy
    std::vector<std::string> folders;
    ~program_copies() {
        std::error_code ec;
        for (const std::string& d : folders) std::filesystem::remove_all(d, ec);
    }
};

// The program as a child that becomes the ordinary user runs it. The build tree may lie where
// that user cannot reach (below a folder of mode 700), so the super-user's child runs a copy,
// made once in a folder of its own (mode 755) under the system's temporary folder.
std::string program_for(const std::string& program, bool ordinary_user) {
    if (!ordinary_user || geteuid() != 0) return program;
    static program_copies copies;
    auto found = copies.of.find(program);
    if (found != copies.of.end()) return found->second;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string folder = (fs::temp_directory_path(ec) / "tavprog.XXXXXX").string();
    if (!mkdtemp(folder.data())) return program;  // the start then reports why it fails
    copies.folders.push_back(folder);
    const std::string copy = folder + "/" + fs::path(program).filename().string();
    const auto rx = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                    fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder, rx, ec);
    if (!fs::copy_file(program, copy, ec)) return program;
    fs::permissions(copy, rx, ec);
    return copies.of[program] = copy;
}

// In the child: standard input, output and error from the given descriptors, then those that
// the plan names closed; the plan's user, the folder, the plan's signals and limit, the
// environment without DISPLAY, then the program. A step that fails is reported to the parent.
[[noreturn]] void exec_child(const std::string& program, const std::string& dir, int in, int out,
                             int err, const std::vector<std::string>& env, const runplan& plan,
                             start_report& report) {
    if (in < 0 || out < 0 || err < 0) report.fail("open its standard streams");
    // The user first: the folder is entered as the program's user would.
    if (plan.ordinary_user && !become_ordinary_user()) report.fail("become the ordinary user");
    if (chdir(dir.c_str()) != 0) report.fail("enter its folder");
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    for (int fd : plan.closed) close(fd);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU, SIGPIPE, SIGXFSZ}) signal(s, SIG_DFL);
    for (int s : plan.ignored) signal(s, SIG_IGN);
    rlimit l{};
    if (plan.file_size_limit && getrlimit(RLIMIT_FSIZE, &l) == 0) {
        l.rlim_cur = plan.file_size_limit;
        if (setrlimit(RLIMIT_FSIZE, &l) != 0) report.fail("set the file-size limit");
    }
    unsetenv("DISPLAY");
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    report.fail("run the program", 127);
}

// In the parent: whether the child started the program; a test whose child did not fails with
// the reason, which is also the run's standard error.
bool started(start_report& report, const std::string& program, const std::string& dir,
             progresult& r) {
    const std::string why = report.read();
    if (why.empty()) return true;
    r.err = "could not start " + program + " in " + dir + ": " + why;
    ADD_FAILURE() << r.err;
    return false;
}

}  // namespace

progresult run_program_file(const std::string& program, const std::string& dir,
                            const std::string& input, const std::vector<std::string>& env,
                            double limit, const std::vector<int>& closed) {
    progresult r;
    runplan streams;
    streams.closed = closed;
    const std::string in_path = dir + "/.stdin", err_path = dir + "/.stderr";
    write_file(in_path, input);
    start_report report;
    pid_t pid = fork();
    if (pid == 0)
        exec_child(program, dir, open(in_path.c_str(), O_RDONLY), open("/dev/null", O_WRONLY),
                   open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), env, streams,
                   report);
    if (pid < 0) return r;
    const bool ran = started(report, program, dir, r);
    wait_child(pid, limit, r, [] { return false; });
    if (ran) r.err = read_file(err_path);
    return r;
}

progresult run_program_plan(const std::string& program, const std::string& dir, const runplan& plan,
                            double limit) {
    progresult r;
    signal(SIGPIPE, SIG_IGN);  // the program may end before it has read all its input
    const std::string err_path = dir + "/.stderr";
    int in[2], out[2];
    if (pipe(in) != 0) return r;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return r;
    }
    const std::string run = program_for(program, plan.ordinary_user);
    start_report report;
    pid_t pid = fork();
    if (pid == 0) {
        close(in[1]);
        close(out[0]);
        exec_child(run, dir, in[0], out[1],
                   open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), {}, plan, report);
    }
    close(in[0]);
    close(out[1]);
    if (pid < 0 || !started(report, run, dir, r)) {
        close(in[1]);
        close(out[0]);
        if (pid > 0) wait_child(pid, limit, r, [] { return false; });
        return r;
    }
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string input = plan.input;
    size_t written = 0;
    int out_fd = out[0];
    bool acted = false, later = false;
    std::chrono::steady_clock::time_point since;  // when act ran or the signal was sent
    wait_child(pid, limit, r, [&] {
        if (!later && (acted || r.signalled) &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count() >=
                plan.later_delay) {
            input += plan.later_input;
            later = true;
        }
        while (written < input.size()) {
            ssize_t k = write(in[1], input.data() + written, input.size() - written);
            if (k <= 0) break;
            written += size_t(k);
        }
        char b[65536];
        ssize_t k;
        while (out_fd >= 0 && (k = read(out_fd, b, sizeof b)) > 0) r.out.append(b, size_t(k));
        if (out_fd >= 0 && plan.close_output_when && plan.close_output_when(r.out)) {
            close(out_fd);
            out_fd = -1;
        }
        if (!acted && plan.act && plan.act_when && plan.act_when(r.out)) {
            plan.act();
            acted = true;
            since = std::chrono::steady_clock::now();
        }
        if (!r.signalled && plan.signo && plan.signal_when && plan.signal_when(r.out)) {
            kill(pid, plan.signo);
            r.signalled = true;
            r.out_at_signal = r.out.size();
            since = std::chrono::steady_clock::now();
        }
        return true;
    });
    char b[65536];
    ssize_t k;
    while (out_fd >= 0 && (k = read(out_fd, b, sizeof b)) > 0) r.out.append(b, size_t(k));
    if (out_fd >= 0) close(out_fd);
    close(in[1]);
    r.err = read_file(err_path);
    return r;
}

std::string fresh_dir(const std::string& stem) {
    std::string tmpl = stem + "XXXXXX";
    // mkdtemp writes the chosen name over the X characters in tmpl itself; a failure gives "".
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

bool sanitizer_report(const std::string& text) {
    return text.find("Sanitizer") != std::string::npos ||
           text.find("runtime error") != std::string::npos;
}
