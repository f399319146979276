// The common start and end of a program in a web page.
#pragma once

#include <functional>

#include "screen/screen.hpp"

namespace screen {

// Run the program on the page's terminal and tell the page when it has ended, with its exit
// code; returns that code.
int runWebProgram(const std::function<int(Screen&)>& program);

}  // namespace screen
