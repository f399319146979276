// The error window that reports a recommendation text that could not be loaded.
#pragma once

#include "consult/section_store.hpp"
#include "screen/message_line.hpp"
#include "screen/screen.hpp"

namespace consult {

// Clears the MESSAGE LINE, opens the error window (3 x 80 at row 21, colour 24), sounds the
// ERROR BEEP, writes what went wrong and waits for any key; then closes the window.
void showLoadFailure(screen::Screen& screen, screen::MessageLine& messageLine,
                     const StoreResult& result);

}  // namespace consult
