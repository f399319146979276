// Signal dispositions of a full-screen program: the interrupt keys do nothing, and the
// signals that end the program give the terminal back first.
#pragma once

namespace platform {

// Ctrl-C (SIGINT) and Ctrl-\ (SIGQUIT, the PC's Ctrl-Break) neither stop the program nor reach it.
void ignoreInterruptKeys();

// On SIGTERM or SIGHUP call restore (once), then end the process by the same signal with its
// default action, so the parent sees the usual "killed by signal" status. restore runs inside a
// signal handler: it must do no more than put the terminal back. Passing nullptr keeps the
// handlers but forgets the function.
void onFatalSignal(void (*restore)());

}  // namespace platform
