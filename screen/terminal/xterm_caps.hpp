// A fixed description of xterm, for where there is no terminfo database (a browser's terminal
// emulator) or the machine's must not count (pinned bytes in tests).
#pragma once

#include "terminal_caps.hpp"

namespace screen {

// An xterm with 256 colours and direct colour in the ISO 8613-6 form, UTF-8 and the repeat
// sequence, as xterm.js emulates it too; no line-drawing set. Every parameterised string is a
// simple pattern.
TerminalCaps xtermCaps();

}  // namespace screen
