// The error window of a failed load of the recommendation text.
#include "load_failure_window.hpp"

#include "consult/colours.hpp"
#include "consult/load_failure_text.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/tone.hpp"
#include "screen/window.hpp"

namespace consult {
namespace {

// Reports a failed load in a borderless window that stays until a key is pressed; its rows 21 to
// 23 end just above the MESSAGE LINE in row 24.
constexpr int kTop = 21;
constexpr int kRows = 3;

}  // namespace

void showLoadFailure(screen::Screen& screen, screen::MessageLine& messageLine,
                     const StoreResult& result) {
    messageLine.clear();
    screen::Window window(screen, kTop, 0, kRows, screen::kCols, kLoadFailureColour,
                          screen::Border::None);
    window.open();
    screen::errorBeep(screen);
    // Cause and advice depend on the result and may be empty; the key prompt keeps the third row
    // in either case.
    const LoadFailureText text = loadFailureText(result);
    window.write(0, screen::kCentre, text.what);
    window.write(1, screen::kCentre, text.advice);
    window.write(2, screen::kCentre, "PRESS ANY KEY TO RETURN TO MENU (SELECT QUIT FROM MENU)");
    screen::waitForAnyKey(screen);
    window.close();
}

}  // namespace consult
