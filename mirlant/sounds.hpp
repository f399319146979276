// The consultant's two sounds: the TRILL that acknowledges a step and the ERROR BEEP.
#pragma once

#include <cstdint>

#include "screen/screen.hpp"

namespace mirlant {

struct Sounds {
    screen::Screen& screen;
    // The sound switch: 1 = the TRILL sounds. On at every start, never stored.
    std::int16_t soundOn = 1;

    void trill();
    // Sounds whatever soundOn says.
    void errorBeep();
};

}  // namespace mirlant
