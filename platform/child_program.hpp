// Running another program in the foreground on the same terminal and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Run the executable file at path (no shell) with the arguments and wait until it ends. The child
// starts with the default disposition of every signal and nothing blocked; the caller ignores
// Ctrl-C and Ctrl-\ meanwhile, so those keys reach only the child. Returns the child's exit
// code, 128 + the signal number when a signal ended it, 127 when it could not be executed,
// or -1 when no child process could be made.
int runChildProgram(const std::string& path, const std::vector<std::string>& arguments = {});

}  // namespace platform
