// Test support: a named pipe with a reader that collects everything written to it, for tests of
// output that goes to a pipe.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

namespace support {

class FifoReader {
  public:
    // Makes the pipe and opens it for reading. The reader's own writing end keeps the pipe from
    // reporting the end of the data before the writer under test has opened it.
    explicit FifoReader(const std::filesystem::path& path) {
        ::mkfifo(path.c_str(), 0644);
        readEnd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ::fcntl(readEnd_, F_SETFL, ::fcntl(readEnd_, F_GETFL) & ~O_NONBLOCK);
        heldWriteEnd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        thread_ = std::thread([this] {
            char buffer[4096];
            ssize_t n = 0;
            while ((n = ::read(readEnd_, buffer, sizeof buffer)) > 0) {
                received_.append(buffer, static_cast<std::size_t>(n));
            }
        });
    }
    ~FifoReader() {
        received();
        ::close(readEnd_);
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    // Everything written once the writer under test has closed the pipe.
    const std::string& received() {
        if (heldWriteEnd_ >= 0) ::close(heldWriteEnd_);
        heldWriteEnd_ = -1;
        if (thread_.joinable()) thread_.join();
        return received_;
    }

  private:
    int readEnd_ = -1;
    int heldWriteEnd_ = -1;
    std::thread thread_;
    std::string received_;
};

}  // namespace support
