// The back end for a web page: the model's cells through the frame writer into the page's
// terminal emulator, keys and mouse from the page, tones through its audio, waits that give the
// page its turn.
#pragma once

#include <memory>

#include "screen/backend.hpp"

namespace screen {

// The page's terminal at 80 x 25 cells; the page must have set up its side (suite.js) first.
std::unique_ptr<Backend> openWebTerminal();

}  // namespace screen
