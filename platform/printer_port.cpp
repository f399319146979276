// The print file destination: plain POSIX appends, so a failing device (a full disk, a removed
// file system, a pipe whose reader has gone) is reported by the write that meets it.
#include "printer_port.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "write_all.hpp"

namespace platform {
namespace {

// A pipe whose reader has gone raises SIGPIPE on a write, which would end the program. The
// signal is held back while writing, so that the write fails with EPIPE like any other device
// error, and a SIGPIPE the write raised is taken off again.
bool writeHoldingPipeSignal(int fd, std::string_view text) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const bool written = writeAll(fd, text);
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
    // reader fails at once and counts as off-line. The writes block again, as on a printer.
    const int guard = origin_ == PrintFileOrigin::Default ? O_NOFOLLOW : 0;
    const int fd =
        ::open(path_.c_str(),
               O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | guard, 0644);
    if (fd < 0) return false;
    if (origin_ == PrintFileOrigin::Default && plantedByAnother(fd, path_)) {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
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
    return writeHoldingPipeSignal(fd_, text);
}

}  // namespace platform
