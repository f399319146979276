// The open windows in the order they opened, each with the cells it covered.
#pragma once

#include <utility>
#include <vector>

#include "cell.hpp"

namespace screen {

class Window;

// Cells of the model by index (row * kCols + col), with what they held.
using SavedCells = std::vector<std::pair<int, Cell>>;

// Only identifies the windows: it never reaches into one, and a window takes itself off before
// it goes away.
class WindowStack {
  public:
    // An opened window goes on top, with the cells it covers.
    void push(const Window& window, SavedCells beneath);
    bool contains(const Window& window) const;
    // Take a window off together with every window above it. Those above are dropped: they
    // count as closed and their saved cells are discarded, because the screen must end as this
    // window found it. Returns the window's own saved cells, none when it is not on the stack.
    SavedCells takeOff(const Window& window);

  private:
    struct Entry {
        const Window* window;
        SavedCells beneath;
    };
    std::vector<Entry> entries_;
};

}  // namespace screen
