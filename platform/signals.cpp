// The handlers that give the terminal back on the way out and then let the signal end the process.
#include "signals.hpp"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <exception>

namespace platform {
namespace {

// Taken whatever the parent did: without its terminal the program cannot carry on.
constexpr int kHangUpSignals[] = {SIGTERM, SIGHUP};
// The rest of those whose default action ends the process by request. An ignored SIGQUIT is
// Ctrl-Break doing nothing; the parent's choice is kept for the others too.
constexpr int kRequestSignals[] = {SIGQUIT, SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPWR,
                                   SIGIO,   SIGSTKFLT, SIGPIPE, SIGXCPU, SIGSYS,    SIGTRAP};
// The ones a fault or abort() raises.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Written before the handlers can run and read only inside them.
void (*volatile gRestore)() = nullptr;
volatile std::sig_atomic_t gEnding = 0;
volatile pid_t gChild = 0;
std::terminate_handler gNextTerminate = nullptr;

// How long the handler waits for a child program to end, in steps.
constexpr int kChildWaitSteps = 100;
constexpr long kChildWaitStepNanoseconds = 10'000'000;

// Where the crash handler runs when the program's own stack has overflowed. Static: nothing may
// be allocated on the way out.
alignas(16) char gAltStack[64 * 1024];

template <typename Visit>
void forEachEndingSignal(Visit visit) {
    for (int sig : kHangUpSignals) visit(sig);
    for (int sig : kRequestSignals) visit(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) visit(sig);
    for (int sig : kCrashSignals) visit(sig);
}

bool isCrash(int sig) {
    for (int crash : kCrashSignals) {
        if (crash == sig) return true;
    }
    return false;
}

void setDisposition(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    // A second fatal signal while restoring waits until the first has ended the process.
    sigemptyset(&action.sa_mask);
    forEachEndingSignal([&action](int other) { sigaddset(&action.sa_mask, other); });
    sigaction(sig, &action, nullptr);
}

// Passes the ending on to the foreground child and waits for it, then ends it outright if it
// is still there.
void endChild(int sig) {
    const pid_t child = gChild;
    if (child <= 0) return;
    kill(child, isCrash(sig) ? SIGTERM : sig);
    const timespec step{0, kChildWaitStepNanoseconds};
    for (int i = 0; i < kChildWaitSteps; ++i) {
        if (waitpid(child, nullptr, WNOHANG) != 0) return;
        nanosleep(&step, nullptr);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

void restoreOnce(int sig) {
    if (gEnding) return;
    gEnding = 1;
    endChild(sig);
    if (auto restore = gRestore) restore();
}

void endBySignal(int sig) {
    restoreOnce(sig);
    // Re-raise with the default action: the signal is blocked while this handler runs, so it
    // is delivered (and ends the process) as soon as the mask is lifted.
    std::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    std::raise(sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

[[noreturn]] void restoreThenTerminate() {
    restoreOnce(SIGABRT);
    if (gNextTerminate != nullptr) gNextTerminate();
    std::abort();
}

// A stack that is already there is kept (AddressSanitizer sets one up for the main thread).
void useAlternateStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    stack_t stack{};
    stack.ss_sp = gAltStack;
    stack.ss_size = sizeof gAltStack;
    sigaltstack(&stack, nullptr);
}

bool ignored(int sig) {
    struct sigaction current {};
    sigaction(sig, nullptr, &current);
    return current.sa_handler == SIG_IGN;
}

}  // namespace

void ignoreInterruptKeys() {
    setDisposition(SIGINT, SIG_IGN);
    setDisposition(SIGQUIT, SIG_IGN);
}

void failWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void onFatalSignal(void (*restore)()) {
    gRestore = restore;
    useAlternateStack();
    for (int sig : kHangUpSignals) setDisposition(sig, endBySignal);
    for (int sig : kRequestSignals) {
        if (!ignored(sig)) setDisposition(sig, endBySignal);
    }
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
        if (!ignored(sig)) setDisposition(sig, endBySignal);
    }
    for (int sig : kCrashSignals) setDisposition(sig, endBySignal);
    const std::terminate_handler previous = std::set_terminate(restoreThenTerminate);
    if (previous != restoreThenTerminate) gNextTerminate = previous;
}

void setForegroundChild(pid_t child) {
    gChild = child;
}

}  // namespace platform
