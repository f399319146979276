// The TRILL, silenced by the sound switch, and the ERROR BEEP, which never is.
#include "sounds.hpp"

#include "screen/tone.hpp"

namespace mirlant {

void Sounds::trill() {
    if (on_) screen::trill(screen_);
}

void Sounds::errorBeep() {
    screen::errorBeep(screen_);
}

}  // namespace mirlant
