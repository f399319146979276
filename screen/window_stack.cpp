// The stack of open windows: pushed on open, unwound down to the window that closes.
#include "window_stack.hpp"

#include <algorithm>

namespace screen {

void WindowStack::push(const Window& window, SavedCells beneath) {
    entries_.push_back({&window, std::move(beneath)});
}

bool WindowStack::contains(const Window& window) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&window](const Entry& e) { return e.window == &window; });
}

SavedCells WindowStack::takeOff(const Window& window) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&window](const Entry& e) { return e.window == &window; });
    if (it == entries_.end()) return {};
    SavedCells beneath = std::move(it->beneath);
    entries_.erase(it, entries_.end());
    return beneath;
}

}  // namespace screen
