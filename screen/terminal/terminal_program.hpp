// The common start and end of a full-screen program on the real terminal.
#pragma once

#include <functional>

#include "screen/screen.hpp"

namespace screen {

// Take over the terminal (which also makes the interrupt keys do nothing) and run the program
// on it; the terminal is given back however the program ends. Returns the program's exit code, or 1
// with a message on standard error when the terminal cannot be used, memory runs out or an
// exception escapes the program.
int runTerminalProgram(const char* name, const std::function<int(Screen&)>& program);

}  // namespace screen
