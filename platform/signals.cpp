// The handlers that give the terminal back on the way out and then let the signal end the process.
#include "signals.hpp"

#include <csignal>
#include <cstdlib>
#include <exception>

namespace platform {
namespace {

// The ones that end a process by request.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGQUIT};
// The ones a fault or abort() raises.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Written before the handlers can run and read only inside them.
void (*volatile gRestore)() = nullptr;
volatile std::sig_atomic_t gEnding = 0;
std::terminate_handler gNextTerminate = nullptr;

// Where the crash handler runs when the program's own stack has overflowed. Static: nothing may
// be allocated on the way out.
alignas(16) char gAltStack[64 * 1024];

void setDisposition(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    // A second fatal signal while restoring waits until the first has ended the process.
    sigemptyset(&action.sa_mask);
    for (int other : kEndingSignals) sigaddset(&action.sa_mask, other);
    for (int other : kCrashSignals) sigaddset(&action.sa_mask, other);
    sigaction(sig, &action, nullptr);
}

void restoreOnce() {
    if (gEnding) return;
    gEnding = 1;
    if (auto restore = gRestore) restore();
}

void endBySignal(int sig) {
    restoreOnce();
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
    restoreOnce();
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

void onFatalSignal(void (*restore)()) {
    gRestore = restore;
    useAlternateStack();
    for (int sig : kEndingSignals) {
        // An ignored SIGQUIT is Ctrl-Break doing nothing. SIGTERM and SIGHUP are taken even
        // where the parent ignored them: without its terminal the program cannot carry on.
        if (sig != SIGQUIT || !ignored(sig)) setDisposition(sig, endBySignal);
    }
    for (int sig : kCrashSignals) setDisposition(sig, endBySignal);
    const std::terminate_handler previous = std::set_terminate(restoreThenTerminate);
    if (previous != restoreThenTerminate) gNextTerminate = previous;
}

}  // namespace platform
