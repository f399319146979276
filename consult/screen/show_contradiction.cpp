// The MESSAGE LINE side of a failed check between the choice boxes.
#include "show_contradiction.hpp"

#include "screen/tone.hpp"

namespace consult {

void showContradiction(screen::Screen& screen, screen::MessageLine& messageLine,
                       Contradiction contradiction) {
    screen::errorBeep(screen);
    messageLine.clear();
    messageLine.write(contradictionMessage(contradiction));
}

}  // namespace consult
