// The scroll window's movements, its key table and its drawing.
#include "scroll_window.hpp"

#include <algorithm>
#include <utility>

namespace screen {

// Turns keys into movements over rows of text shown in a window. A key is looked up in a table,
// the action or handler bound to it changes the view, and draw then brings the window and its
// cursor into line. The view holds the text position of the window's top left corner (top, left)
// and the cursor inside the window (row, col), so the cursor stands on text row top + row. Drawing
// does nothing until the window is open.
ScrollKeyTable::ScrollKeyTable()
    : bindings_{
          {kUp, ScrollAction::LineUp},       {kDown, ScrollAction::LineDown},
          {kPgUp, ScrollAction::PageUp},     {kPgDn, ScrollAction::PageDown},
          {kHome, ScrollAction::Home},       {kEnd, ScrollAction::End},
          {kLeft, ScrollAction::ColumnLeft}, {kRight, ScrollAction::ColumnRight},
          {kF10, ScrollAction::EndLoop},     {kEsc, ScrollAction::CloseLoop},
      } {}

const ScrollKeyTable::Binding* ScrollKeyTable::find(KeyCode key) const {
    const auto it = bindings_.find(key);
    return it == bindings_.end() ? nullptr : &it->second;
}

ScrollWindow::ScrollWindow(Window& window, ScrollKeyTable& keys) : window_(&window), keys_(keys) {}

// The view stays where it was and nothing is drawn yet. Clearing drawn_ makes the next draw
// rewrite the rows even if the view has not moved.
void ScrollWindow::setText(std::vector<std::string> rows) {
    rows_ = std::move(rows);
    measureText();
    drawn_ = false;
}

void ScrollWindow::measureText() {
    longest_ = 0;
    for (const std::string& row : rows_)
        longest_ = std::max(longest_, static_cast<int>(row.size()));
}

// The furthest left edge: a longest row of 100 in an area of 80 columns gives 20, and text that
// fits gives 0.
int ScrollWindow::maxLeft() const {
    return horizontal_ ? std::max(0, longest_ - areaCols()) : 0;
}

// Moves the surplus from the cursor to the view, so the cursor keeps its place in the text: with
// 10 rows, top 5 and row 12 become top 8 and row 9, text row 17 both times.
void ScrollWindow::keepCursorInside() {
    if (view_.row >= areaRows()) {
        view_.top += view_.row - (areaRows() - 1);
        view_.row = areaRows() - 1;
    }
    if (view_.col >= areaCols()) {
        view_.left += view_.col - (areaCols() - 1);
        view_.col = areaCols() - 1;
    }
    if (!horizontal_) view_.left = view_.col = 0;
}

void ScrollWindow::setView(const ScrollView& view) {
    view_ = view;
    keepCursorInside();
    draw();
}

void ScrollWindow::show() {
    // Taken before draw places and shows the window's own cursor; close puts it back.
    savedCursor_ = window_->screen().cursor();
    if (!window_->isOpen()) window_->open();
    drawn_ = false;
    draw();
}

void ScrollWindow::close() {
    window_->close();
    Screen& screen = window_->screen();
    screen.setCursor(savedCursor_.row, savedCursor_.col);
    if (savedCursor_.visible) {
        screen.showCursor();
    } else {
        screen.hideCursor();
    }
}

void ScrollWindow::moveTo(Window& window) {
    window_->close();
    window_ = &window;
    window_->open();
    // The new window may be smaller than the old one, so the cursor is pulled inside before
    // drawing.
    keepCursorInside();
    drawn_ = false;
    draw();
}

void ScrollWindow::draw() {
    if (!window_->isOpen()) return;
    // A cursor move that leaves top and left alone skips the rows and only places the cursor.
    if (!drawn_ || view_.top != drawnView_.top || view_.left != drawnView_.left) {
        const auto width = static_cast<std::size_t>(areaCols());
        std::string line;
        for (int r = 0; r < areaRows(); ++r) {
            const int index = view_.top + r;
            // Blanks fill the full width, so a short row, or one outside the text, wipes what
            // stood there before.
            line.assign(width, ' ');
            if (index >= 0 && index < rowCount()) {
                const std::string& text = rows_[static_cast<std::size_t>(index)];
                const auto left = static_cast<std::size_t>(view_.left);
                // Past the row's end the unsigned subtraction would wrap and copy would throw.
                if (left < text.size())
                    text.copy(line.data(), std::min(width, text.size() - left), left);
            }
            window_->write(r, 0, line);
        }
        drawn_ = true;
        drawnView_ = view_;
    }
    window_->setCursor(view_.row, view_.col);
    window_->showCursor();
}

KeyReply ScrollWindow::handle(const Event& event) {
    const std::optional<KeyCode> key = keyOf(event);
    return key ? handleKey(*key) : KeyReply::ignored();
}

KeyReply ScrollWindow::handleKey(KeyCode key) {
    const ScrollKeyTable::Binding* binding = keys_.find(key);
    if (binding == nullptr) return KeyReply::refused();
    if (const auto* handler = std::get_if<ScrollHandler>(binding)) {
        const KeyReply result = (*handler)(*this);
        // The handler may have changed the view; if it closed the window, draw returns at once.
        draw();
        return result;
    }
    return apply(std::get<ScrollAction>(*binding), key);
}

KeyReply ScrollWindow::apply(ScrollAction action, KeyCode key) {
    // End belongs here because its first step goes to the right-hand columns; Home works without
    // horizontal movement too.
    const bool column = action == ScrollAction::End || action == ScrollAction::ColumnLeft ||
                        action == ScrollAction::ColumnRight;
    if (column && !horizontal_) return KeyReply::refused();
    switch (action) {
        case ScrollAction::LineUp:
            lineUp();
            break;
        case ScrollAction::LineDown:
            lineDown();
            break;
        case ScrollAction::PageUp:
            pageUp();
            break;
        case ScrollAction::PageDown:
            pageDown();
            break;
        case ScrollAction::Home:
            home();
            break;
        case ScrollAction::End:
            end();
            break;
        case ScrollAction::ColumnLeft:
            columnLeft();
            break;
        case ScrollAction::ColumnRight:
            columnRight();
            break;
        case ScrollAction::EndLoop:
            // Ends the loop with the window still open, while CloseLoop closes it and restores the
            // cursor first.
            return KeyReply::finished(key);
        case ScrollAction::CloseLoop:
            close();
            return KeyReply::finished(key);
    }
    draw();
    return KeyReply::handled();
}

// At the window's last row the view moves while rows lie below it; elsewhere the cursor moves,
// never past the text's last row.
void ScrollWindow::lineDown() {
    const int h = areaRows();
    if (view_.row == h - 1 && view_.top < rowCount() - h) {
        ++view_.top;
    } else if (view_.row < h - 1 && view_.top + view_.row < rowCount() - 1) {
        ++view_.row;
    }
}

void ScrollWindow::lineUp() {
    if (view_.row == 0) {
        if (view_.top > 0) --view_.top;
    } else {
        --view_.row;
    }
}

// A page is the window's height less one row, so one row of the old view stays in sight.
void ScrollWindow::pageDown() {
    const int h = areaRows();
    // The view never ends below the text's last row, so the cursor's row of the window always
    // still holds text.
    const int last = rowCount() - h;
    // With 25 rows of text in a window of 10, last is 15 and top goes 0, 9, 15. Text shorter than
    // the window makes last negative, so nothing moves.
    if (view_.top >= last) return;
    view_.top = std::min(view_.top + std::max(1, h - 1), last);
}

void ScrollWindow::pageUp() {
    if (view_.top <= 0) return;
    // In a window of one row a page would be zero rows, so the step is at least 1.
    view_.top = std::max(0, view_.top - std::max(1, areaRows() - 1));
}

// Home goes back by steps: to the first column, then to the first row of the window, then to
// the start of the text.
void ScrollWindow::home() {
    if (view_.col != 0 || view_.left != 0) {
        view_.col = view_.left = 0;
    } else if (view_.top > 0 && view_.row == 0) {
        view_.top = 0;
    } else {
        view_.row = 0;
    }
}

// End goes forward by steps: to the ends of the longest rows, then to the window's last row,
// then to the end of the text.
void ScrollWindow::end() {
    const int h = areaRows();
    const int lastCol = areaCols() - 1;
    if (view_.col != lastCol || view_.left < maxLeft()) {
        view_.col = lastCol;
        view_.left = maxLeft();
        return;
    }
    const int lastTop = rowCount() - h;
    if (view_.top >= lastTop) {
        // The text may end above the window's last row: 4 rows in a window of 10 put the cursor on
        // row 3. Empty text would give -1, hence the floor of 0.
        view_.row = std::max(0, rowCount() - 1 - view_.top);
    } else if (view_.row == h - 1) {
        // The cursor is already on the window's last row, so this brings it to the text's last
        // row.
        view_.top = lastTop;
    } else {
        view_.row = h - 1;
    }
}

void ScrollWindow::columnLeft() {
    if (view_.col > 0) {
        --view_.col;
    } else if (view_.left > 0) {
        --view_.left;
    }
}

void ScrollWindow::columnRight() {
    // The cursor crosses the window first; only from the last column does the view slide, no
    // further than maxLeft.
    if (view_.col < areaCols() - 1) {
        ++view_.col;
    } else if (view_.left < maxLeft()) {
        ++view_.left;
    }
}

}  // namespace screen
