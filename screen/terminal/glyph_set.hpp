// How each code page 437 character reaches the terminal: as UTF-8 in a UTF-8 locale, otherwise
// through the terminal's line-drawing set or plain ASCII, so that frames, shades and arrows stay
// readable whatever the locale.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace screen {

struct Glyph {
    char bytes[4] = {' '};
    std::uint8_t size = 1;
    bool lineDrawing = false;        // sent between smacs and rmacs
    bool alsoInLineDrawing = false;  // looks the same whichever set is selected
    std::string_view text() const { return {bytes, size}; }
};

class GlyphSet {
  public:
    // utf8: the locale's character set is UTF-8. acsPairs: the terminal's acsc (pairs of a
    // VT100 line-drawing letter and the character the terminal wants for it), empty when it has
    // no line-drawing set.
    GlyphSet(bool utf8, std::string_view acsPairs);
    const Glyph& operator[](std::uint8_t code) const { return glyphs_[code]; }

  private:
    std::array<Glyph, 256> glyphs_;
};

// True when the current locale (setlocale must have been called) encodes characters as UTF-8.
bool localeIsUtf8();

}  // namespace screen
