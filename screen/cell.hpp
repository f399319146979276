// The 25 x 80 screen model: every cell a code page 437 character and a PC text attribute.
#pragma once

#include <array>
#include <cstdint>

namespace screen {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;  // bits 0-3 foreground, 4-6 background, 7 blink
    bool operator==(const Cell&) const = default;
};

struct CellBuffer {
    std::array<Cell, kRows * kCols> cells{};

    Cell& at(int row, int col) { return cells[static_cast<std::size_t>(row * kCols + col)]; }
    const Cell& at(int row, int col) const {
        return cells[static_cast<std::size_t>(row * kCols + col)];
    }
    static bool inside(int row, int col) {
        return row >= 0 && row < kRows && col >= 0 && col < kCols;
    }
    bool operator==(const CellBuffer&) const = default;
};

// A rectangle of the screen: its top-left cell and its size.
struct Rect {
    int top = 0;
    int left = 0;
    int rows = 0;
    int cols = 0;
    int bottom() const { return top + rows - 1; }
    int right() const { return left + cols - 1; }
    bool contains(int row, int col) const {
        return row >= top && row <= bottom() && col >= left && col <= right();
    }
    bool operator==(const Rect&) const = default;
};

struct CursorState {
    int row = 0;
    int col = 0;
    bool visible = false;
    bool operator==(const CursorState&) const = default;
};

}  // namespace screen
