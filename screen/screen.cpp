// The screen's model, event reads and the hand-over of frames to the back end.
#include "screen.hpp"

#include <algorithm>

#include "colour_table.hpp"

namespace screen {

// Drawing changes a cell model in memory, and the terminal sees it only when flush hands cells and
// cursor to the back end. Reading an event, pausing and resuming flush by themselves, so earlier
// drawing is on view by then.
Screen::Screen(Backend& backend) : backend_(backend) {}

void Screen::flush() {
    backend_.present(cells_, cursor_);
}

Event Screen::readEvent() {
    flush();
    std::optional<Event> event;
    while (!event) event = backend_.readEvent(kWaitForever);
    if (const std::optional<KeyCode> key = keyOf(*event)) lastKey_ = *key;
    return *event;
}

std::uint8_t Screen::attribute(int logicalColour) const {
    return attributeOf(logicalColour, backend_.monochrome());
}

void Screen::put(int row, int col, std::string_view text, std::uint8_t attr) {
    for (char c : text) {
        put(row, col++, static_cast<std::uint8_t>(c), attr);
    }
}

void Screen::fill(int row, int first, int last, std::uint8_t ch, std::uint8_t attr) {
    first = std::max(first, 0);
    last = std::min(last, kCols - 1);
    // A range wholly off one side ends up with first above last after the clamping.
    if (row < 0 || row >= kRows || first > last) return;
    const auto start = cells_.cells.begin() + row * kCols;
    std::fill(start + first, start + last + 1, Cell{ch, attr});
}

void Screen::pause(int ms) {
    flush();
    backend_.sleepMs(ms);
}

void Screen::resume() {
    // The back end takes the terminal back before the frame is presented.
    backend_.resume();
    flush();
}

}  // namespace screen
