// The logical colours of the consulting session's screens, by the part of the screen that shows
// them.
#pragma once

#include <array>

namespace consult {

// The error window of a recommendation text that could not be loaded.
inline constexpr int kLoadFailureColour = 24;  // bright white on red

// The choice boxes take these in turn from box 1 on, so that each differs from the one beneath:
// bright cyan on blue, bright white on red, yellow on brown.
inline constexpr std::array<int, 3> kChoiceBoxColours{43, 24, 46};
inline constexpr int kSummaryBoxColour = 24;  // bright white on red
inline constexpr int kBoxShadowColour = 9;    // black on cyan: the drop shadow of every box
// The MESSAGE LINE while the report is put together.
inline constexpr int kThinkingColour = 4;  // blinking bright white on blue

}  // namespace consult
