// The TRILL, silenced by the sound switch, and the ERROR BEEP, which never is.
#include "sounds.hpp"

#include "screen/tone.hpp"

namespace mirlant {

void Sounds::trill() {
    if (soundOn != 1) return;
    screen::tone(screen, 300, 7);
    screen::tone(screen, 800, 5);
}

void Sounds::errorBeep() {
    screen::errorBeep(screen);
}

}  // namespace mirlant
