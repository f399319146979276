// The logical colours of the tutorial's screen and of its copies of the consultant's screens, by
// the part of the screen that shows them; the choice boxes and the SUMMARY BOX take the
// consultant's own.
#pragma once

namespace ornex {

inline constexpr int kBackgroundColour = 9;        // black on cyan
inline constexpr int kBackgroundShadeColour = 29;  // cyan on blue: the shade that fills it
inline constexpr int kMessageLineColour = 47;      // yellow on blue
// A text that blinks for attention: the MESSAGE LINE's demonstration, choice box 1's X.
inline constexpr int kBlinkingColour = 4;  // blinking bright white on blue

inline constexpr int kInfoBoxColour = 7;   // bright white on blue
inline constexpr int kQuitBoxColour = 24;  // bright white on red

// The demonstration menu, a copy of the consultant's main menu with its first item current.
inline constexpr int kMenuColour = 7;          // bright white on blue: frame and separators
inline constexpr int kMenuItemColour = 11;     // cyan on blue
inline constexpr int kMenuHotKeyColour = 12;   // black on cyan: an item's digit
inline constexpr int kMenuCurrentColour = 12;  // black on cyan: the whole first item

inline constexpr int kReportWindowColour = 43;  // bright cyan on blue

}  // namespace ornex
