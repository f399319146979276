// The back end for a real terminal through ncursesw: the model's cells as Unicode glyphs and
// colour pairs, keys decoded into the program's key codes, tones on the console speaker or bell.
#pragma once

#include <memory>
#include <string>

#include "screen/backend.hpp"
#include "terminal_options.hpp"

namespace screen {

// Take over the terminal on standard input and output. On failure (not a terminal, a TERM
// that terminfo does not know or that cannot place the cursor) returns nullptr and says why in
// error. Destroying the back end gives the terminal back (alternate screen left, modes reset).
// Only one can be open at a time.
std::unique_ptr<Backend> openTerminal(const TerminalOptions& options, std::string& error);

}  // namespace screen
