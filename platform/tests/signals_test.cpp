// The interrupt keys are ignored; SIGTERM and SIGHUP restore once and still end the process.
#include "platform/signals.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace platform {
namespace {

int gPipe = -1;

void writeRestoreMark() {
    const char mark = 'R';
    [[maybe_unused]] ssize_t n = write(gPipe, &mark, 1);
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

TEST(Signals, InterruptKeysNeitherStopNorReachTheProgram) {
    const int status = inChild([] {
        ignoreInterruptKeys();
        raise(SIGINT);
        raise(SIGQUIT);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Signals, FatalSignalsRestoreOnceThenEndTheProcessBySignal) {
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int status = inChild([&] {
            close(fds[0]);
            gPipe = fds[1];
            onFatalSignal(writeRestoreMark);
            raise(sig);
            _exit(0);  // not reached: the signal ends the process
        });
        close(fds[1]);
        char marks[4] = {};
        EXPECT_EQ(read(fds[0], marks, sizeof marks), 1);
        EXPECT_EQ(marks[0], 'R');
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), sig);
    }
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
