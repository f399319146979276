// Code page 437 characters as the Unicode glyphs a UTF-8 terminal shows, and back again.
#pragma once

#include <cstdint>
#include <optional>

namespace screen {

// The glyph for a code page 437 byte. The control range 0x01-0x1F and 0x7F have the PC's
// screen glyphs (☺ ♪ ↑ ↓ ◄ ► ⌂ ...); 0x00 shows as a blank, 0xFF as a no-break space.
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 byte of a typed character, if the code page has it. ASCII maps to itself
// (control characters included, since those arrive as keys, not glyphs).
std::optional<std::uint8_t> unicodeToCp437(char32_t ch);

}  // namespace screen
