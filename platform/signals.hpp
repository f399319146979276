// Signal dispositions of a full-screen program: the interrupt keys do nothing, and whatever ends
// the program (a signal, a crash, std::terminate) gives the terminal back first.
#pragma once

namespace platform {

// Ctrl-C (SIGINT) and Ctrl-\ (SIGQUIT, the PC's Ctrl-Break) neither stop the program nor reach it.
void ignoreInterruptKeys();

// Call restore (once) when the process is ending abnormally, then let it end as it would have:
// - SIGTERM, SIGHUP, and SIGQUIT unless it is ignored: the process ends by the same signal;
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT: the same, with the default action's core dump;
//   their handler runs on an alternate stack, so a stack overflow is caught too;
// - std::terminate: restore, then the previous terminate handler (which names an uncaught
//   exception on standard error and aborts).
// The parent sees the usual "killed by signal" status. restore runs inside a signal handler: it
// must be async-signal-safe and do no more than put the terminal back. Passing nullptr keeps
// the handlers but forgets the function.
void onFatalSignal(void (*restore)());

}  // namespace platform
