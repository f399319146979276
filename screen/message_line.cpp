// The MESSAGE LINE's writes: line breaks, tab stops and centred texts.
#include "message_line.hpp"

namespace screen {
namespace {
constexpr int kTabStop = 8;
}

MessageLine::MessageLine(Screen& screen, int top, int rows)
    : window_(screen, top, 0, rows, kCols, kMessageLineStartColour, Border::None) {
    window_.setOpening(OpenStyle::Plain);
    window_.setShadow({});
    window_.setSideMargin(1);
}

// Writing to the line shows it: it is the one window every part of a program talks to.
void MessageLine::ensureOpen() {
    if (!window_.isOpen()) window_.open();
}

void MessageLine::clear() {
    ensureOpen();
    window_.clear();
}

void MessageLine::write(std::string_view text) {
    write(text, window_.colour());
}

void MessageLine::write(std::string_view text, int colour) {
    ensureOpen();
    std::size_t start = 0;
    // The comparison includes the end, so an empty text, or one ending in a break, still gives
    // writeRun a last empty run.
    while (start <= text.size()) {
        const std::size_t stop = text.find_first_of("\n\t", start);
        writeRun(text.substr(start, stop == std::string_view::npos ? stop : stop - start), colour);
        if (stop == std::string_view::npos) break;
        if (text[stop] == '\n') {
            window_.setCursor(window_.cursorRow() + 1, 0);
        } else {
            // Goes to the next stop even from a stop: column 3 gives 8, column 8 gives 16.
            const int col = (window_.cursorCol() / kTabStop + 1) * kTabStop;
            window_.setCursor(window_.cursorRow(), col);
        }
        start = stop + 1;
    }
}

void MessageLine::writeRun(std::string_view text, int colour) {
    // An empty run is passed on to the window only at column 0, as after a final '\n' or for an
    // empty text on a fresh row; after a TAB there is nothing to write.
    if (text.empty() && window_.cursorCol() > 0) return;
    window_.write(window_.cursorRow(), window_.cursorCol(), text, colour);
}

void MessageLine::writeCentred(std::string_view text) {
    writeCentred(text, window_.colour());
}

void MessageLine::writeCentred(std::string_view text, int colour) {
    // Also opens the window if it is closed, so no ensureOpen is needed here.
    clear();
    window_.write(0, kCentre, text, colour);
}

void MessageLine::writeCentredOnRow(int row, std::string_view text) {
    // Opens without clearing, which keeps the texts already on the other rows.
    ensureOpen();
    window_.write(row, kCentre, text);
}

}  // namespace screen
