// The ERROR BEEP that goes with every problem the consultant reports; it cannot be switched off.
#pragma once

#include "screen/tone.hpp"

namespace consult {

inline constexpr int kErrorBeepFrequency = 100;  // Hz
inline constexpr int kErrorBeepDuration = 10;    // hundredths of a second

inline void errorBeep(screen::Screen& screen) {
    screen::tone(screen, kErrorBeepFrequency, kErrorBeepDuration);
}

}  // namespace consult
