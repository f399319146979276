// The logical colours the window layer itself uses: its ready-made windows and the values that
// menus, forms and shadows start with until a program gives its own.
#pragma once

namespace screen {

// The MESSAGE LINE until the program sets its colour.
inline constexpr int kMessageLineStartColour = 7;  // bright white on blue
inline constexpr int kHelpWindowColour = 5;        // blue on light grey
inline constexpr int kShadowColour = 9;            // black on cyan

inline constexpr int kMenuItemColour = 11;         // cyan on blue
inline constexpr int kMenuHotKeyColour = 14;       // black on cyan
inline constexpr int kMenuCurrentItemColour = 12;  // black on cyan

inline constexpr int kFieldColour = 2;          // blue on light grey
inline constexpr int kCurrentFieldColour = 12;  // black on cyan

}  // namespace screen
