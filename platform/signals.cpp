#include "signals.hpp"

#include <csignal>

namespace platform {
namespace {

// Written before the handlers can run and read only inside them.
void (*volatile gRestore)() = nullptr;
volatile std::sig_atomic_t gEnding = 0;

void setDisposition(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // A second fatal signal while restoring waits until the first has ended the process.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
    sigaction(sig, &action, nullptr);
}

void endBySignal(int sig) {
    if (!gEnding) {
        gEnding = 1;
        if (auto restore = gRestore) restore();
    }
    // Re-raise with the default action: the signal is blocked while this handler runs, so it
    // is delivered (and ends the process) as soon as the mask is lifted.
    std::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    std::raise(sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

void ignoreInterruptKeys() {
    setDisposition(SIGINT, SIG_IGN);
    setDisposition(SIGQUIT, SIG_IGN);
}

void onFatalSignal(void (*restore)()) {
    gRestore = restore;
    setDisposition(SIGTERM, endBySignal);
    setDisposition(SIGHUP, endBySignal);
}

}  // namespace platform
