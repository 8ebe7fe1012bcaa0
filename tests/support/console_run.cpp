// In-memory console runs for transcript tests.
#include "console_run.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "iocom.h"
#include "runend.h"
#include "units.h"

namespace {

// Each test process works in a fresh folder of its own, so tests that run at the same time never
// share the files they write (plot files, settings files), and nothing lands in the source tree.
class scratch_folder : public ::testing::Environment {
public:
    void SetUp() override {
        char* cwd = getcwd(nullptr, 0);
        if (cwd) home_ = cwd;
        std::free(cwd);
        std::string tmpl = (std::filesystem::temp_directory_path() / "tavtest.XXXXXX").string();
        if (mkdtemp(tmpl.data()) && chdir(tmpl.c_str()) == 0) dir_ = tmpl;
        // An ordinary user's child may pass through it to the folders a test gives it.
        if (!dir_.empty()) chmod(dir_.c_str(), 0711);
    }
    void TearDown() override {
        if (dir_.empty()) return;
        if (!home_.empty() && chdir(home_.c_str()) != 0) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string home_, dir_;
};

::testing::Environment* const g_scratch = ::testing::AddGlobalTestEnvironment(new scratch_folder);

}  // namespace

void iocom_standard() {
    iocom = {};
    iocom.iuin = 5;
    iocom.iuout = 6;
    iocom.iuerrin = 5;
    iocom.iuerrout = 6;
    iocom.lpause = 1;
    iocom.lwito[0] = 1;
    iocom.lwito[1] = 1;
    iocom.lwito[2] = 0;
}

transcript run_console(const std::string& input, const std::function<void()>& body) {
    transcript t;
    console_memory(input);
    try {
        body();
    } catch (const run_end& e) {
        t.status = e.status;
        t.ended = true;
    }
    t.out = console_output();
    t.err = console_errors();
    console_stdio();
    return t;
}

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

std::vector<std::string> folder_names(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> temporaries_of(const std::string& dir, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& n : folder_names(dir))
        if (n.rfind("." + name + ".", 0) == 0) found.push_back(n);
    return found;
}

file_size_limit::file_size_limit(unsigned long bytes) {
    rlimit l{};
    getrlimit(RLIMIT_FSIZE, &l);
    cur_ = l.rlim_cur;
    max_ = l.rlim_max;
    signal(SIGXFSZ, SIG_IGN);
    l.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &l);
}

file_size_limit::~file_size_limit() {
    rlimit l{rlim_t(cur_), rlim_t(max_)};
    setrlimit(RLIMIT_FSIZE, &l);
    signal(SIGXFSZ, SIG_DFL);
}

namespace {
constexpr uid_t kNobody = 65534;
}  // namespace

uid_t ordinary_uid() { return geteuid() == 0 ? kNobody : geteuid(); }

bool become_ordinary_user() {
    if (geteuid() != 0) return true;
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 &&
           geteuid() == kNobody;
}

std::string as_ordinary_user(const std::function<std::string()>& body) {
    int link[2];
    if (pipe(link) != 0) return "child: no pipe";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(link[0]);
        const std::string result =
            become_ordinary_user()
                ? body()
                : std::string("child: could not become the ordinary user: ") + std::strerror(errno);
        for (size_t done = 0; done < result.size();) {
            const ssize_t k = write(link[1], result.data() + done, result.size() - done);
            if (k <= 0) _exit(2);
            done += size_t(k);
        }
        _exit(0);
    }
    close(link[1]);
    std::string result;
    char b[4096];
    ssize_t k;
    while (child > 0 && (k = read(link[0], b, sizeof b)) > 0) result.append(b, size_t(k));
    close(link[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return "child: not started";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child: ended with status " + std::to_string(status);
    return result;
}
