// The logical colours 0-47 shared by every program, as PC text attributes.
#pragma once

#include <cstdint>

namespace screen {

inline constexpr int kLogicalColours = 48;

// Attribute for a logical colour; out-of-range colours give 0x07.
std::uint8_t attributeOf(int logicalColour, bool monochrome);

}  // namespace screen
