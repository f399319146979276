// Menu movement, hot keys and the running of the chosen item's action.
#include "menu.hpp"

#include <cctype>

namespace screen {

// The unsigned char cast is needed because toupper is undefined for negative values other than
// EOF, which a plain char above 127 may be.
char hotKeyOf(std::string_view text) {
    if (text.empty()) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

Menu::Menu(Window& window, MessageLine& messageLine, MenuOptions options)
    : window_(window), messageLine_(messageLine), options_(std::move(options)) {
    // Items share rows in a grid: writing one must not blank its neighbours.
    window_.setRestOfRow(false);
}

void Menu::show() {
    window_.open();
    for (const MenuLine& l : lines_) {
        window_.separator(l.orientation, l.style, l.row, l.col, l.length, l.colour);
    }
    // Draws the items after the lines and writes the hint. In a menu without items it does
    // nothing, so only the window and its lines appear.
    setCurrent(current_);
}

// The index is not checked: it must lie between 0 and itemCount() - 1 unless the menu is empty.
void Menu::setCurrent(int index) {
    if (items_.empty()) return;
    current_ = index;
    drawItems();
    // MessageLine::write goes on at the cursor, so without the clear the new hint would follow the
    // old one.
    messageLine_.clear();
    messageLine_.write(items_[static_cast<std::size_t>(current_)].hint);
}

void Menu::drawItems() {
    const MenuColours& c = options_.colours;
    for (int i = 0; i < itemCount(); ++i) {
        const MenuItem& it = items_[static_cast<std::size_t>(i)];
        if (i == current_) {
            window_.write(it.row, it.col, it.text, c.current);
        } else {
            window_.write(it.row, it.col, it.text, c.item);
            // Written after the whole text, so that it recolours the first character. The current
            // item is drawn in one colour, without a marked hot key.
            window_.write(it.row, it.col, std::string_view(it.text).substr(0, 1), c.hotKey);
        }
    }
}

int Menu::verticalNeighbour(int step) const {
    // The nearest item in the same column above (step -1) or below (+1), wrapping round.
    const MenuItem& here = items_[static_cast<std::size_t>(current_)];
    // best == current_ also means that nothing has been found yet, so bestDistance is not read
    // before it is set. An item alone in its column is its own neighbour.
    int best = current_;
    int bestDistance = 0;
    for (int i = 0; i < itemCount(); ++i) {
        const MenuItem& it = items_[static_cast<std::size_t>(i)];
        if (i == current_ || it.col != here.col) continue;
        int distance = (it.row - here.row) * step;
        // Items behind the current one get a penalty that ranks them after those ahead, the
        // farthest back first. With 10 text rows, items on rows 2, 4 and 6, and Down pressed on
        // row 6, row 2 gets -4 + 20 = 16 and row 4 gets 18, so the move wraps to row 2.
        if (distance <= 0) distance += window_.textRows() * 2;
        if (best == current_ || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int Menu::findHotKey(KeyCode key) const {
    const char wanted = hotKeyOf(std::string(1, static_cast<char>(key)));
    // Starts after the current item and tries that item last, so repeated presses step through
    // items sharing a letter. With 4 items and current 2 the order is 3, 0, 1, 2.
    for (int n = 1; n <= itemCount(); ++n) {
        const int i = (current_ + n) % itemCount();
        if (hotKeyOf(items_[static_cast<std::size_t>(i)].text) == wanted) return i;
    }
    return -1;
}

KeyReply Menu::choose(KeyCode key) {
    const auto& action = items_[static_cast<std::size_t>(current_)].action;
    if (action) action();
    if (!stopping_) return KeyReply::handled();
    // Reset so that the menu can be run again after an action has stopped it.
    stopping_ = false;
    return KeyReply::finished(key);
}

KeyReply Menu::handle(const Event& event) {
    if (isClick(event)) {
        const int clicked = itemAt(*mouseOf(event));
        if (clicked < 0) return KeyReply::ignored();
        // As the item's hot key would.
        setCurrent(clicked);
        // A click that ends the menu therefore reports the upper-cased hot key as its result.
        return choose(hotKeyOf(items_[static_cast<std::size_t>(clicked)].text));
    }
    const std::optional<KeyCode> key = keyOf(event);
    return key ? handleKey(*key) : KeyReply::ignored();
}

int Menu::itemAt(const MouseEvent& click) const {
    const std::optional<TextPosition> at = window_.hit(click);
    if (!at) return -1;
    for (int i = 0; i < itemCount(); ++i) {
        const MenuItem& it = items_[static_cast<std::size_t>(i)];
        // The end column is exclusive: a text of 4 characters at column 10 takes clicks on columns
        // 10 to 13. An empty text can't be hit.
        if (at->row == it.row && at->col >= it.col &&
            at->col < it.col + static_cast<int>(it.text.size())) {
            return i;
        }
    }
    return -1;
}

KeyReply Menu::handleKey(KeyCode key) {
    // Tested before the item count, so that ESC can close an empty menu too. Where ESC may not
    // close the menu it counts as handled, not refused.
    if (key == kEsc) {
        if (!options_.escapeCloses) return KeyReply::handled();
        hide();
        return KeyReply::finished(key);
    }
    const int count = itemCount();
    // Nothing to move to or choose: only ESC keeps its meaning.
    if (count == 0) return KeyReply::refused();
    // Adding count first keeps the remainder from going negative: from item 0 of 5 this gives 4.
    const int previous = (current_ + count - 1) % count;
    const int next = (current_ + 1) % count;
    const bool grid = options_.movement == Movement::Grid;
    int target = -1;
    // The movement keys only set target and share the setCurrent after the switch; the other cases
    // return by themselves.
    switch (key) {
        case kUp:
            target = grid ? verticalNeighbour(-1) : previous;
            break;
        case kDown:
            target = grid ? verticalNeighbour(1) : next;
            break;
        case kLeft:
            target = previous;
            break;
        case kRight:
            target = next;
            break;
        case kCtrlHome:
            target = 0;
            break;
        case kCtrlEnd:
            target = count - 1;
            break;
        case kEnter:
            return choose(key);
        case kF1:
            if (options_.help) options_.help(items_[static_cast<std::size_t>(current_)]);
            return KeyReply::handled();
        default:
            if (isCharacterKey(key)) {
                const int found = findHotKey(key);
                if (found >= 0) {
                    setCurrent(found);
                    // The item is already current here, because choose runs the action of
                    // current_.
                    return choose(key);
                }
            }
            return KeyReply::refused();
    }
    setCurrent(target);
    return KeyReply::handled();
}

}  // namespace screen
