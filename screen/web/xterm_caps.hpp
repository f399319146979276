// The capabilities of the page's terminal emulator: a fixed description, as there is no terminfo
// database in a browser.
#pragma once

#include "screen/terminal/terminal_caps.hpp"

namespace screen {

// An xterm with 256 colours and direct colour in the ISO 8613-6 form, UTF-8 and the repeat
// sequence, as xterm.js emulates it. Every parameterised string is a simple pattern.
TerminalCaps xtermCaps();

}  // namespace screen
