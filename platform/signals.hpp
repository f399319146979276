// Signal dispositions of a full-screen program: the interrupt keys do nothing, and whatever ends
// the program (a signal, a crash, std::terminate) gives the terminal back first.
#pragma once

#include <sys/types.h>

namespace platform {

// Ctrl-C (SIGINT) and Ctrl-\ (SIGQUIT, the PC's Ctrl-Break) neither stop the program nor reach it.
void ignoreInterruptKeys();

// A write past the file-size limit (ulimit -f) fails with EFBIG instead of ending the process by
// SIGXFSZ, so that it takes the program's own failure paths. Child programs get the default back.
void failWritesPastTheSizeLimit();

// Call restore (once) when the process is ending abnormally, then let it end as it would have:
// - SIGTERM and SIGHUP, even where the parent ignored them;
// - every other signal whose default action ends the process (SIGQUIT, SIGUSR1, SIGALRM,
//   SIGPIPE, the real-time signals and the rest), unless the program found it ignored;
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT: the same, with the default action's core dump;
//   their handler runs on an alternate stack, so a stack overflow is caught too;
// - std::terminate: restore, then the previous terminate handler (which names an uncaught
//   exception on standard error and aborts).
// The parent sees the usual "killed by signal" status. restore runs inside a signal handler: it
// must be async-signal-safe and do no more than put the terminal back. Passing nullptr keeps
// the handlers but forgets the function.
void onFatalSignal(void (*restore)());

// The child program that runs in the foreground now (0 when none). A signal that ends this
// process is passed on to it first (SIGTERM in place of a crash), and the process waits for it
// to end, a second at most, before it restores the terminal: the child gives the terminal back
// and is not left behind to read the keys typed into the shell.
void setForegroundChild(pid_t child);

}  // namespace platform
