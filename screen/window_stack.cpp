// The stack of open windows: pushed on open; a close takes off the window and those lying on it.
#include "window_stack.hpp"

#include <algorithm>
#include <array>

namespace screen {

// Where lists overlap, the one put back last wins, so the order of calls matters.
void putBack(CellBuffer& cells, const SavedCells& saved) {
    for (const auto& [index, cell] : saved) cells.cells[static_cast<std::size_t>(index)] = cell;
}

void WindowStack::push(const Window& window, const Rect& area, SavedCells beneath) {
    entries_.push_back({&window, area, std::move(beneath)});
}

const Window* WindowStack::windowAt(int row, int col) const {
    // Entries are in opening order, so the search from the back meets the topmost window first.
    const auto top = std::find_if(entries_.rbegin(), entries_.rend(),
                                  [row, col](const Entry& e) { return e.area.contains(row, col); });
    return top == entries_.rend() ? nullptr : top->window;
}

bool WindowStack::contains(const Window& window) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&window](const Entry& e) { return e.window == &window; });
}

SavedCells WindowStack::takeOff(const Window& window) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&window](const Entry& e) { return e.window == &window; });
    if (it == entries_.end()) return {};
    // One flag for each screen cell that will be restored; it grows as windows are dropped.
    std::array<bool, kRows * kCols> goingBack{};
    const auto mark = [&goingBack](const SavedCells& saved) {
        for (const auto& s : saved) goingBack[static_cast<std::size_t>(s.first)] = true;
    };
    const auto liesOnThem = [&goingBack](const Entry& e) {
        return std::any_of(e.beneath.begin(), e.beneath.end(), [&goingBack](const auto& s) {
            return goingBack[static_cast<std::size_t>(s.first)];
        });
    };
    // Moved out before the loop, which may overwrite this entry with a window that stays.
    SavedCells beneath = std::move(it->beneath);
    mark(beneath);
    std::vector<SavedCells> dropped;
    // The windows that stay move down over the closing one and the dropped ones.
    auto kept = it;
    // Going upwards catches chains: if B lies on the closing window and C only on B, marking B's
    // cells makes C drop too.
    for (auto above = it + 1; above != entries_.end(); ++above) {
        if (liesOnThem(*above)) {
            mark(above->beneath);
            dropped.push_back(std::move(above->beneath));
        } else {
            *kept++ = std::move(*above);
        }
    }
    entries_.erase(kept, entries_.end());
    // The topmost goes back first, because an upper window may have saved parts of a lower one;
    // the lower one's saved cells must then overwrite them.
    for (auto d = dropped.rbegin(); d != dropped.rend(); ++d) putBack(cells_, *d);
    return beneath;
}

}  // namespace screen
