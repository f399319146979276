// The splash window at the top of the consultant's screen: logo, title, version and maker.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "screen/window.hpp"

namespace mirlant {

inline constexpr int kLogoRows = 4;
inline constexpr int kLogoCols = 29;
// The splash window opens and closes in at most this many exploding steps.
inline constexpr int kSplashStepLimit = 7;

// The program's name in large letters of double-line box characters, code page 437.
const std::array<std::string, kLogoRows>& logo();
// The five 35-character lines right of the divider: title, version and three maker lines.
const std::array<std::string, 5>& splashLines();

// Create the splash window, open it (growing sideways from its middle column) and write it.
std::unique_ptr<screen::Window> showSplash(screen::Screen& screen);

}  // namespace mirlant
