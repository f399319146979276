// Telling the user that the last choice contradicts an earlier one.
#pragma once

#include "consult/choice_check.hpp"
#include "screen/message_line.hpp"
#include "screen/screen.hpp"

namespace consult {

// Sounds the ERROR BEEP and writes the contradiction's message on the MESSAGE LINE from the first
// column of its text area.
void showContradiction(screen::Screen& screen, screen::MessageLine& messageLine,
                       Contradiction contradiction);

}  // namespace consult
