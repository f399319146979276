/*
 * Runs a function in a forked child whose terminal is a pseudo-terminal and lets the parent act as
 * that terminal. Bytes typed go in through the master side, and what the child prints gathers in
 * output_. Progress lines come back over a pipe, and the child waits on a second pipe after each
 * one. Calling nextReport() and then takeOutput() therefore yields the output up to that report
 * and nothing later.
 */
#include "pty_child.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

namespace screen {
namespace {

// Wide: a sanitized child beside the whole suite can take seconds to start.
constexpr int kReportTimeoutMs = 20000;
// Output written before the child ends may reach the master side a moment after it has ended.
constexpr int kSettleMs = 30;
// An application program command that no terminal acts on and no program under test writes.
constexpr std::string_view kReportMarker = "\x1b_pty-child-report\x1b\\";

}  // namespace

// The marker goes to the terminal before the line goes to the pipe, so the parent can tell where
// the output preceding this report stops. The read then blocks until nextReport() acknowledges.
void PtyChild::Link::report(std::string_view line) const {
    [[maybe_unused]] ssize_t n = write(terminal_, kReportMarker.data(), kReportMarker.size());
    std::string text(line);
    text += '\n';
    n = write(reports_, text.data(), text.size());
    char ack = 0;
    n = read(acks_, &ack, 1);
}

PtyChild::PtyChild(std::string_view term, int cols, int rows,
                   const std::function<void(Link&)>& body, std::string_view extraEnv) {
    int fds[2];
    int ackFds[2];
    if (pipe(fds) != 0) return;
    if (pipe(ackFds) != 0) return;
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
        close(fds[0]);
        close(ackFds[1]);
        setenv("TERM", std::string(term).c_str(), 1);
        // LC_ALL would override LANG, and ncurses would prefer LINES and COLUMNS to the window
        // size given to forkpty.
        setenv("LANG", "C.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LINES");
        unsetenv("COLUMNS");
        unsetenv("NO_COLOR");
        unsetenv("COLORTERM");
        unsetenv("ESCDELAY");
        // putenv keeps the pointer it is given, hence the copy. Coming after the unsets, an entry
        // such as NO_COLOR=1 survives them.
        if (!extraEnv.empty()) putenv(strdup(std::string(extraEnv).c_str()));
        // A duplicate of stdout keeps markers reaching the terminal even when the body redirects
        // stdout to /dev/null.
        Link link(fds[1], ackFds[0], fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0));
        body(link);
        link.report("end");
        // _exit skips the exit handlers and stdio buffers inherited from the parent's test
        // process.
        _exit(0);
    }
    // With the parent's copy of the write end closed, a child that dies shows up as end of file in
    // nextReport().
    close(fds[1]);
    close(ackFds[0]);
    reports_ = fds[0];
    acks_ = ackFds[1];
}

PtyChild::~PtyChild() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        wait();
    }
    if (master_ >= 0) close(master_);
    if (reports_ >= 0) close(reports_);
    if (acks_ >= 0) close(acks_);
}

// The timeout restarts after each chunk, so it bounds the silence, not the total time; 0 takes
// just what is already there.
void PtyChild::readTerminal(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    char buffer[4096];
    while (poll(&fd, 1, timeoutMs) > 0) {
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return;
        output_.append(buffer, static_cast<std::size_t>(n));
    }
}

bool PtyChild::readTerminalOnce(int timeoutMs) {
    pollfd fd{master_, POLLIN, 0};
    char buffer[4096];
    if (timeoutMs <= 0 || poll(&fd, 1, timeoutMs) <= 0) return false;
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Returns the next line without its newline, or an empty string on timeout or when the child has
// gone.
std::string PtyChild::nextReport() {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kReportTimeoutMs);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const auto newline = pending_.find('\n');
        if (newline != std::string::npos) {
            // The report is in; the terminal output before it is complete with the marker.
            const auto marker = output_.find(kReportMarker);
            // The pipe can overtake the terminal, so reading goes on until the marker arrives. If
            // it fails to come, the line is returned anyway.
            if (marker != std::string::npos || !readTerminalOnce(static_cast<int>(left))) {
                if (marker != std::string::npos) output_.erase(marker, kReportMarker.size());
                std::string line = pending_.substr(0, newline);
                pending_.erase(0, newline + 1);
                const char ack = 1;
                [[maybe_unused]] ssize_t n = write(acks_, &ack, 1);
                return line;
            }
            continue;
        }
        if (left <= 0) return "";
        // Keep the terminal drained, or a child writing a large frame would block.
        pollfd fds[2] = {{reports_, POLLIN, 0}, {master_, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left)) <= 0) return "";
        if (fds[1].revents & POLLIN) readTerminal(0);
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            const ssize_t n = read(reports_, buffer, sizeof buffer);
            if (n <= 0) return "";
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }
}

// Hands over what nextReport() and wait() have collected, without reading the terminal itself.
std::string PtyChild::takeOutput() {
    std::string out;
    out.swap(output_);
    return out;
}

void PtyChild::type(std::string_view bytes) const {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
}

void PtyChild::resize(int cols, int rows) const {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the child
}

void PtyChild::signal(int sig) const {
    kill(pid_, sig);
}

int PtyChild::wait() {
    int status = 0;
    if (pid_ > 0) {
        // Draining first lets a child blocked on a full terminal finish, and keeps its last output
        // for takeOutput().
        readTerminal(kSettleMs);
        waitpid(pid_, &status, 0);
        // Stops the destructor from signalling a process already reaped; a second wait() returns
        // 0.
        pid_ = -1;
    }
    return status;
}

}  // namespace screen
