// The logical colours of vanto's screen, by the part of the screen that shows them.
#pragma once

namespace vanto {

inline constexpr int kBannerColour = 29;       // cyan on blue
inline constexpr int kMessageLineColour = 47;  // yellow on blue

// The main menu and the sub-menus: frame, titles, lines and items.
inline constexpr int kMenuColour = 43;         // bright cyan on blue
inline constexpr int kMenuHotKeyColour = 47;   // yellow on blue: an item's first character
inline constexpr int kMenuCurrentColour = 12;  // black on cyan: the whole current item

inline constexpr int kFormColour = 43;       // bright cyan on blue
inline constexpr int kFormTitleColour = 12;  // black on cyan
inline constexpr int kFormUsageColour = 7;   // bright white on blue: the two lines of usage

inline constexpr int kQuitBoxColour = 24;     // bright white on red
inline constexpr int kQuitShadowColour = 23;  // light grey on black: recolours what lies beneath

}  // namespace vanto
