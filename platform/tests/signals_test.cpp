// The interrupt keys are ignored; whatever ends the process abnormally restores once, and the
// process still ends by the signal that ended it.
#include "platform/signals.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

int gPipe = -1;

constexpr char kMark[] = "[restored]";

void writeRestoreMark() {
    [[maybe_unused]] ssize_t n = write(gPipe, kMark, sizeof kMark - 1);
}

// Recurse until the stack runs out; the volatile frame keeps it from becoming a loop.
int overflowStack(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return depth < 0 ? 0 : overflowStack(depth + 1) + frame[0];
}

void throwUncaught() {
    throw std::runtime_error("nobody catches this");
}

void failInsideNoexcept() noexcept {
    throwUncaught();
}

// Run body in a child process and return its wait status.
template <typename Body>
int inChild(Body body) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

struct Ending {
    int status;
    std::string written;  // the restore marks, then what the child wrote on standard error
};

// Run body in a child with restore marks and standard error going to a pipe, and no core file.
template <typename Body>
Ending endingOf(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const int status = inChild([&] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        close(fds[0]);
        gPipe = fds[1];
        dup2(fds[1], STDERR_FILENO);
        body();
    });
    close(fds[1]);
    Ending ending{status, {}};
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        ending.written.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    return ending;
}

TEST(Signals, InterruptKeysNeitherStopNorReachTheProgram) {
    const int status = inChild([] {
        ignoreInterruptKeys();
        onFatalSignal(writeRestoreMark);  // an ignored SIGQUIT stays ignored
        raise(SIGINT);
        raise(SIGQUIT);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Signals, FatalSignalsRestoreOnceThenEndTheProcessBySignal) {
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        SCOPED_TRACE(strsignal(sig));
        const Ending ending = endingOf([sig] {
            std::signal(SIGQUIT, SIG_DFL);  // whatever the test runner was given
            onFatalSignal(writeRestoreMark);
            raise(sig);
        });
        EXPECT_EQ(ending.written, kMark);
        ASSERT_TRUE(WIFSIGNALED(ending.status));
        EXPECT_EQ(WTERMSIG(ending.status), sig);
    }
}

TEST(Signals, StackOverflowIsRestoredOnTheAlternateStack) {
    const Ending ending = endingOf([] {
        onFatalSignal(writeRestoreMark);
        overflowStack(0);
    });
    EXPECT_EQ(ending.written, kMark);
    ASSERT_TRUE(WIFSIGNALED(ending.status));
    EXPECT_EQ(WTERMSIG(ending.status), SIGSEGV);
}

// The terminal comes back before the exception is named, so the message stays readable.
TEST(Signals, TerminateRestoresThenNamesTheExceptionAndAborts) {
    const Ending ending = endingOf([] {
        onFatalSignal(writeRestoreMark);
        onFatalSignal(writeRestoreMark);  // a second start keeps the previous terminate handler
        failInsideNoexcept();
    });
    EXPECT_EQ(ending.written.rfind(kMark), 0u) << ending.written;  // once, and first
    EXPECT_NE(ending.written.find("nobody catches this"), std::string::npos) << ending.written;
    ASSERT_TRUE(WIFSIGNALED(ending.status));
    EXPECT_EQ(WTERMSIG(ending.status), SIGABRT);
}

TEST(Signals, WithoutRestoreFunctionFatalSignalsStillEndTheProcess) {
    const int status = inChild([] {
        onFatalSignal(nullptr);
        raise(SIGTERM);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
}  // namespace platform
