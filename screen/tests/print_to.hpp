// Test support: how GoogleTest shows cells and rectangles in a failure.
#pragma once

#include <ios>
#include <ostream>

#include "screen/cell.hpp"
#include "screen/window.hpp"

namespace screen {

inline void PrintTo(const Cell& cell, std::ostream* os) {
    const auto flags = os->flags();
    *os << std::hex << std::uppercase << "{char 0x" << int{cell.ch} << ", attribute 0x"
        << int{cell.attr} << '}';
    os->flags(flags);
}

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{top " << r.top << ", left " << r.left << ", " << r.rows << " x " << r.cols << '}';
}

}  // namespace screen
