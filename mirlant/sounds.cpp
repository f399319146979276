// The TRILL, silenced by the sound switch, and the ERROR BEEP, which never is.
#include "sounds.hpp"

#include "screen/tone.hpp"

namespace mirlant {

void Sounds::trill() {
    if (soundOn != 1) return;
    screen::trill(screen);
}

void Sounds::errorBeep() {
    screen::errorBeep(screen);
}

}  // namespace mirlant
