// The print file destination: plain POSIX appends, so a failing device (a full disk, a removed
// file system, a pipe whose reader has gone) is reported by the write that meets it.
#include "printer_port.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace platform {
namespace {

// Writes all of text to a descriptor that does not block, waiting for room while the file
// takes bytes; fails (errno ETIMEDOUT) when it takes none for stallMs.
bool writeWithin(int fd, std::string_view text, int stallMs) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n > 0) {
            text.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        pollfd room{fd, POLLOUT, 0};
        int ready = 0;
        do {
            ready = ::poll(&room, 1, stallMs);
        } while (ready < 0 && errno == EINTR);
        if (ready == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        if (ready < 0) return false;
    }
    return true;
}

// A pipe whose reader has gone raises SIGPIPE on a write, which would end the program. The
// signal is held back while writing, so that the write fails with EPIPE like any other device
// error, and a SIGPIPE the write raised is taken off again.
bool writeHoldingPipeSignal(int fd, std::string_view text, int stallMs) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const bool written = writeWithin(fd, text, stallMs);
    if (!written && errno == EPIPE && !pendingBefore) {
        const timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

// A file another user owns, in a folder where others may create and rename files, may have been
// put there for this user to write into.
bool plantedByAnother(int fd, const std::string& path) {
    struct stat file {};
    if (::fstat(fd, &file) != 0) return true;
    if (file.st_uid == ::geteuid()) return false;
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct stat dir {};
    return ::stat(folder.c_str(), &dir) != 0 || (dir.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

PrintFile::~PrintFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool PrintFile::reopen() {
    // A blocking open of a named pipe waits for a reader, and one of a serial line for its
    // carrier, with no way for the user to give up; opened without blocking, a pipe without a
    // reader fails at once and counts as off-line. The writes do not block either: they wait
    // for room, but not for ever.
    const int guard = origin_ == PrintFileOrigin::Default ? O_NOFOLLOW : 0;
    const int fd =
        ::open(path_.c_str(),
               O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | guard, 0644);
    if (fd < 0) return false;
    if (origin_ == PrintFileOrigin::Default && plantedByAnother(fd, path_)) {
        ::close(fd);
        return false;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return true;
}

std::uint8_t PrintFile::status() {
    // Opening afresh each time notices a file that has become unwritable since the last run.
    return reopen() ? kPrinterReady : kPrinterIoError;
}

bool PrintFile::write(std::string_view text) {
    if (fd_ < 0 && !reopen()) return false;
    return writeHoldingPipeSignal(fd_, text, stallMs_);
}

}  // namespace platform
