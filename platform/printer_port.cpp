// The print file destination: plain POSIX appends, so a failing device (a full disk, a removed
// file system) is reported by the write that meets it.
#include "printer_port.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

PrintFile::~PrintFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool PrintFile::reopen() {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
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
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace platform
