// The logical colours of the consultant's frame and its REPORT WINDOW, by the part of the screen
// that shows them.
#pragma once

namespace mirlant {

inline constexpr int kBackgroundColour = 9;        // black on cyan
inline constexpr int kBackgroundShadeColour = 29;  // cyan on blue: the shade that fills it
inline constexpr int kSplashColour = 29;           // cyan on blue
inline constexpr int kMessageLineColour = 47;      // yellow on blue

inline constexpr int kMainMenuColour = 7;          // bright white on blue: frame and separators
inline constexpr int kMainMenuItemColour = 11;     // cyan on blue
inline constexpr int kMainMenuHotKeyColour = 14;   // black on cyan: an item's first character
inline constexpr int kMainMenuCurrentColour = 12;  // black on cyan: the whole current item

inline constexpr int kQuitBoxColour = 24;       // bright white on red
inline constexpr int kSoundBoxColour = 46;      // yellow on brown
inline constexpr int kBoxShadowColour = 9;      // black on cyan: recolours what lies beneath
inline constexpr int kTutorialCoverColour = 1;  // light grey on blue

inline constexpr int kReportWindowColour = 43;  // bright cyan on blue
// The MESSAGE LINE while a report goes to the printer, and once it has gone.
inline constexpr int kPrintingColour = 4;  // blinking bright white on blue
inline constexpr int kPrintedColour = 3;   // bright white on blue

}  // namespace mirlant
