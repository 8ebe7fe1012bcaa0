// The start report of a child process: errno and the failed step through a close-on-exec pipe.
#include "childstart.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

start_report::start_report() {
    if (pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
}

start_report::~start_report() {
    for (int fd : fds_)
        if (fd >= 0) close(fd);
}

void start_report::fail(const char* step, int status) {
    const int err = errno;
    if (fds_[1] >= 0) {
        // One write, well below the pipe's atomic size: the parent reads it whole.
        char b[512];
        std::memcpy(b, &err, sizeof err);
        const size_t n = strnlen(step, sizeof b - sizeof err);
        std::memcpy(b + sizeof err, step, n);
        if (write(fds_[1], b, sizeof err + n) < 0) _exit(status);
    }
    _exit(status);
}

std::string start_report::read() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
    if (fds_[0] < 0) return {};
    char b[512];
    ssize_t k;
    do k = ::read(fds_[0], b, sizeof b);
    while (k < 0 && errno == EINTR);
    close(fds_[0]);
    fds_[0] = -1;
    int err = 0;
    if (k < ssize_t(sizeof err)) return {};
    std::memcpy(&err, b, sizeof err);
    return std::string(b + sizeof err, size_t(k) - sizeof err) + ": " + std::strerror(err);
}
