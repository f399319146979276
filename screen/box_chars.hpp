// Code page 437 frame characters and the T-junctions that join a line to a frame.
#pragma once

#include <cstdint>

namespace screen {

struct FrameChars {
    std::uint8_t horizontal, vertical, topLeft, topRight, bottomRight, bottomLeft;
};

inline constexpr FrameChars kSingleFrame{0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0};
inline constexpr FrameChars kDoubleFrame{0xCD, 0xBA, 0xC9, 0xBB, 0xBC, 0xC8};

// The characters where a line of one style meets a frame of another at each side.
struct Junctions {
    std::uint8_t left, right, top, bottom;
};

// Indexed [line is double][frame is double].
inline constexpr Junctions kJunctions[2][2] = {
    {{0xC3, 0xB4, 0xC2, 0xC1}, {0xC7, 0xB6, 0xD1, 0xCF}},
    {{0xC6, 0xB5, 0xD2, 0xD0}, {0xCC, 0xB9, 0xCB, 0xCA}},
};

inline constexpr std::uint8_t kLightShade = 0xB0;
inline constexpr std::uint8_t kMediumShade = 0xB1;
inline constexpr std::uint8_t kDarkShade = 0xB2;

}  // namespace screen
