// Test support: a call that must not hang, run in a child process under a time limit, so that a
// test of it fails at once with its own message instead of holding the whole test run.
#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <type_traits>

namespace support {

// What call returned, or nothing when it had not returned within limit (the child is then
// killed, wherever it waits). The result comes back through a pipe as bytes, so it must be
// trivially copyable; the child ends with _exit, so nothing of the test's is torn down twice.
template <typename Call>
auto returnedWithin(std::chrono::milliseconds limit, Call call)
    -> std::optional<std::invoke_result_t<Call&>> {
    using Result = std::invoke_result_t<Call&>;
    static_assert(std::is_trivially_copyable_v<Result>);
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const Result result = call();
        [[maybe_unused]] const ssize_t n = ::write(fds[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::optional<Result> returned;
    pollfd answer{fds[0], POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&answer, 1, static_cast<int>(limit.count()));
    } while (ready < 0 && errno == EINTR);
    Result result{};
    if (pid > 0 && ready == 1 && ::read(fds[0], &result, sizeof result) == sizeof result) {
        returned = result;
    }
    ::close(fds[0]);
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return returned;
}

}  // namespace support
