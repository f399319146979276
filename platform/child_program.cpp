// A child program through fork, exec and wait; the parent ignores the interrupt keys meanwhile.
#include "child_program.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "signals.hpp"

namespace platform {
namespace {

// The signals whose dispositions the parent may have changed; the child gets them back at
// their defaults (exec keeps ignored signals ignored, so this must be done by hand).
constexpr int kResetSignals[] = {SIGINT,  SIGQUIT, SIGTERM,  SIGHUP,
                                 SIGTSTP, SIGPIPE, SIGWINCH, SIGXFSZ};

[[noreturn]] void execChild(const std::string& path, const std::vector<std::string>& arguments) {
    for (int sig : kResetSignals) std::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // execv takes the strings as char* for historical reasons; it does not change them.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
}

}  // namespace

int runChildProgram(const std::string& path, const std::vector<std::string>& arguments) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction oldInt {
    }, oldQuit{};
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);

    int result = -1;
    pid_t pid = fork();
    if (pid == 0) execChild(path, arguments);
    if (pid > 0) {
        setForegroundChild(pid);
        int status = 0;
        pid_t done;
        do {
            done = waitpid(pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        setForegroundChild(0);
        if (done == pid) {
            result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }

    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return result;
}

}  // namespace platform
