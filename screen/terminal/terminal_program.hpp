// The common start and end of a full-screen program on the real terminal.
#pragma once

#include <functional>
#include <string>

#include "platform/command_line.hpp"
#include "screen/screen.hpp"
#include "terminal_options.hpp"

namespace screen {

// Take over the terminal (which also makes the interrupt keys do nothing) and run the program
// on it; the terminal is given back however the program ends. Returns the program's exit code,
// or 1 with a message on standard error when the terminal cannot be used, memory runs out or an
// exception escapes the program.
int runTerminalProgram(const std::string& name, const TerminalOptions& options,
                       const std::function<int(Screen&)>& program);
// The same with the terminal's options from the command line; a wrong one gives 2, with the
// problem and the usage on standard error.
int runTerminalProgram(const platform::ProgramUsage& usage, const platform::CommandLine& line,
                       const std::function<int(Screen&)>& program);

}  // namespace screen
