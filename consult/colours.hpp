// The logical colours of the consulting session's screens, by the part of the screen that shows
// them.
#pragma once

namespace consult {

// The error window of a recommendation text that could not be loaded.
inline constexpr int kLoadFailureColour = 24;  // bright white on red

}  // namespace consult
