// Building the HELP WINDOW and the background window.
#include "ready_made.hpp"

namespace screen {

// Builds two preset windows on the caller's screen and passes ownership out through unique_ptr. No
// open call is made here, and both windows must be destroyed before the screen they were given.
std::unique_ptr<Window> makeHelpWindow(Screen& screen, bool zoomed) {
    const Rect& r = zoomed ? kZoomedHelpWindowRect : kHelpWindowRect;
    auto w = std::make_unique<Window>(screen, r.top, r.left, r.rows, r.cols, kHelpWindowColour,
                                      Border::Single);
    w->setSideMargin(1);
    w->setOpening(OpenStyle::Plain);
    w->setShadow({});
    return w;
}

std::unique_ptr<Window> makeBackgroundWindow(Screen& screen, int colour) {
    return std::make_unique<Window>(screen, 0, 0, kRows, kCols, colour, Border::None);
}

}  // namespace screen
