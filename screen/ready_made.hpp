// The windows the layer provides ready-made besides the MESSAGE LINE (message_line.hpp): the
// HELP WINDOW in its two sizes and the background window.
#pragma once

#include <memory>

#include "colours.hpp"
#include "window.hpp"

namespace screen {

inline constexpr Rect kHelpWindowRect{18, 0, 6, kCols};
inline constexpr Rect kZoomedHelpWindowRect{0, 0, 24, kCols};

// The HELP WINDOW: single line, one column of side margin, its own colour, plain, no shadow.
std::unique_ptr<Window> makeHelpWindow(Screen& screen, bool zoomed);

// The whole screen without a border, in the program's colour.
std::unique_ptr<Window> makeBackgroundWindow(Screen& screen, int colour);

}  // namespace screen
