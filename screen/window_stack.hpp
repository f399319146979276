// The open windows in the order they opened, each with the cells it covered.
#pragma once

#include <utility>
#include <vector>

#include "cell.hpp"

namespace screen {

class Window;

// Cells of the model by index (row * kCols + col), with what they held.
using SavedCells = std::vector<std::pair<int, Cell>>;

void putBack(CellBuffer& cells, const SavedCells& saved);

// Only identifies the windows: it never reaches into one, and a window takes itself off before
// it goes away.
class WindowStack {
  public:
    explicit WindowStack(CellBuffer& cells) : cells_(cells) {}

    // An opened window goes on top, with its outer rectangle and the cells it covers.
    void push(const Window& window, const Rect& area, SavedCells beneath);
    bool contains(const Window& window) const;
    // The open window on top at a cell of the screen, for hit-testing: the last opened whose
    // outer rectangle holds the cell (a drop shadow is no part of its window); none where no
    // open window lies.
    const Window* windowAt(int row, int col) const;
    // Take a window off the stack and return the cells it covered, for it to put back (none
    // when it is not on the stack). Every window above it that lies on one of those cells, or
    // on a cell of a window dropped so, is dropped first: taken off at once, without a closing
    // effect, its cells put back from the top down, so that nothing of it is left when the
    // window below has put back its own cells. Windows above that touch none of them stay open:
    // what they saved is still what lies beneath them.
    SavedCells takeOff(const Window& window);

  private:
    struct Entry {
        const Window* window;
        Rect area;
        SavedCells beneath;
    };
    CellBuffer& cells_;
    std::vector<Entry> entries_;
};

}  // namespace screen
