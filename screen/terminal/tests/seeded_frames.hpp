// Frames for the frame writers' tests, made from a seed: a shaded background, windows that open
// and close, text typed, rows that scroll, single cells in any character and attribute, and a
// cursor that comes and goes. The same seed gives the same frames on every machine.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/cell.hpp"

namespace screen {

struct SeededFrame {
    CellBuffer cells;
    CursorState cursor;
};

std::vector<SeededFrame> seededFrames(std::uint64_t seed, int count);

}  // namespace screen
