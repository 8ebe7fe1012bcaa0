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

progresult run_program_file(const std::string& program, const std::string& dir,
                            const std::string& input, const std::vector<std::string>& env,
                            double limit) {
    progresult r;
    const std::string in_path = dir + "/.stdin", err_path = dir + "/.stderr";
    write_file(in_path, input);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int in = open(in_path.c_str(), O_RDONLY);
        int out = open("/dev/null", O_WRONLY);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        unsetenv("DISPLAY");
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return r;
    int wstatus = 0;
    rusage ru{};
    bool killed = false;
    for (;;) {
        pid_t w = wait4(pid, &wstatus, WNOHANG, &ru);
        if (w == pid) break;
        std::chrono::duration<double> t = std::chrono::steady_clock::now() - start;
        if (!killed && t.count() > limit) {
            kill(pid, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.exited = !killed && WIFEXITED(wstatus);
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.maxrss_kb = ru.ru_maxrss;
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
