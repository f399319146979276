// The interrupt keys are ignored; whatever ends the process abnormally restores once, and the
// process still ends by the signal that ended it.
#include "platform/signals.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/child_program.hpp"
#include "platform/write_all.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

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
    // Every signal whose default action ends the process, the interrupt keys' aside.
    for (int sig : {SIGTERM,   SIGHUP,  SIGQUIT, SIGSEGV,   SIGBUS,   SIGFPE,  SIGILL, SIGABRT,
                    SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,  SIGPWR,  SIGIO,  SIGPIPE,
                    SIGSTKFLT, SIGXCPU, SIGSYS,  SIGTRAP,   SIGRTMIN, SIGRTMAX}) {
        SCOPED_TRACE(strsignal(sig));
        const Ending ending = endingOf([sig] {
            std::signal(sig, SIG_DFL);  // whatever the test runner was given
            onFatalSignal(writeRestoreMark);
            raise(sig);
        });
        EXPECT_EQ(ending.written, kMark);
        ASSERT_TRUE(WIFSIGNALED(ending.status));
        EXPECT_EQ(WTERMSIG(ending.status), sig);
    }
}

// What the parent ignored stays ignored, as Ctrl-Break does: nohup and the like keep their say.
TEST(Signals, SignalsTheParentIgnoredStayIgnored) {
    const Ending ending = endingOf([] {
        for (int sig : {SIGQUIT, SIGUSR1, SIGPIPE}) std::signal(sig, SIG_IGN);
        onFatalSignal(writeRestoreMark);
        for (int sig : {SIGQUIT, SIGUSR1, SIGPIPE}) raise(sig);
    });
    EXPECT_EQ(ending.written, "");
    ASSERT_TRUE(WIFEXITED(ending.status));
}

TEST(Signals, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProcess) {
    const support::ScratchDir dir("size-limit");
    const std::string path = (dir.path() / "big").string();
    const int status = inChild([&path] {
        const rlimit small{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &small);
        failWritesPastTheSizeLimit();
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string bytes(4096, 'x');
        const bool written = writeAll(fd, bytes);
        _exit(!written && errno == EFBIG ? 0 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The tutorial runs in the foreground when mirlant is told to end: it is told too, and ends
// first, before mirlant gives the terminal back; it is not left behind.
TEST(Signals, AnEndingSignalReachesTheForegroundChildFirst) {
    const support::ScratchDir dir("foreground-child");
    const fs::path script = dir.path() / "child";
    support::writeFile(script,
                       "#!/bin/sh\n"
                       "trap 'printf \"[child ended]\" >&2; exit 0' TERM\n"
                       "kill -TERM $PPID\n"
                       "i=0; while [ $i -lt 50 ]; do sleep 0.1; i=$((i+1)); done\n"
                       "printf '[child left behind]' >&2\n");
    fs::permissions(script, fs::perms::owner_all);
    const Ending ending = endingOf([&script] {
        onFatalSignal(writeRestoreMark);
        runChildProgram(script.string());
    });
    EXPECT_EQ(ending.written, std::string("[child ended]") + kMark);
    ASSERT_TRUE(WIFSIGNALED(ending.status));
    EXPECT_EQ(WTERMSIG(ending.status), SIGTERM);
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
