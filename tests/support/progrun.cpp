// Runs a built program as a child process with input from a file and measured time and memory.
#include "progrun.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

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
        pid_t w = wait4(pid, &wstatus, WNOHANG, &ru);
        if (w == pid) break;
        std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
        if (!killed && t.count() > limit) {
            kill(pid, SIGKILL);
            killed = true;
        }
        if (polling) polling = poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(polling ? 1 : 2));
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.exited = !killed && WIFEXITED(wstatus);
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.maxrss_kb = ru.ru_maxrss;
}

// In the child: standard input, output and error from the given descriptors, then those that
// the plan names closed; the folder, the signals, limit and user of the plan, the environment
// without DISPLAY, then the program.
[[noreturn]] void exec_child(const std::string& program, const std::string& dir, int in, int out,
                             int err, const std::vector<std::string>& env, const runplan& plan) {
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    for (int fd : plan.closed) close(fd);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU, SIGPIPE, SIGXFSZ}) signal(s, SIG_DFL);
    for (int s : plan.ignored) signal(s, SIG_IGN);
    rlimit l{};
    if (plan.file_size_limit && getrlimit(RLIMIT_FSIZE, &l) == 0) {
        l.rlim_cur = plan.file_size_limit;
        if (setrlimit(RLIMIT_FSIZE, &l) != 0) _exit(126);
    }
    if (plan.ordinary_user && !become_ordinary_user()) _exit(126);
    unsetenv("DISPLAY");
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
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
    pid_t pid = fork();
    if (pid == 0)
        exec_child(program, dir, open(in_path.c_str(), O_RDONLY), open("/dev/null", O_WRONLY),
                   open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), env, streams);
    if (pid < 0) return r;
    wait_child(pid, limit, r, [] { return false; });
    r.err = read_file(err_path);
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
    pid_t pid = fork();
    if (pid == 0) {
        close(in[1]);
        close(out[0]);
        exec_child(program, dir, in[0], out[1],
                   open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), {}, plan);
    }
    close(in[0]);
    close(out[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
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
    return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

bool sanitizer_report(const std::string& text) {
    return text.find("Sanitizer") != std::string::npos ||
           text.find("runtime error") != std::string::npos;
}
