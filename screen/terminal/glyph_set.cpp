// The code page 437 glyph encodings of the terminal back end.
#include "glyph_set.hpp"

#include <langinfo.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "screen/cp437.hpp"

namespace screen {
namespace {

// A character that has a counterpart in the VT100 line-drawing set, and what stands for it
// in plain ASCII. Double and mixed lines become single ones: the set has no others.
struct LineDrawing {
    std::uint8_t code;
    char vt100;
    char ascii;
};

constexpr LineDrawing kLineDrawing[] = {
    // lines
    {0xC4, 'q', '-'},
    {0xCD, 'q', '-'},
    {0xB3, 'x', '|'},
    {0xBA, 'x', '|'},
    // corners
    {0xDA, 'l', '+'},
    {0xC9, 'l', '+'},
    {0xD5, 'l', '+'},
    {0xD6, 'l', '+'},
    {0xBF, 'k', '+'},
    {0xBB, 'k', '+'},
    {0xB8, 'k', '+'},
    {0xB7, 'k', '+'},
    {0xC0, 'm', '+'},
    {0xC8, 'm', '+'},
    {0xD4, 'm', '+'},
    {0xD3, 'm', '+'},
    {0xD9, 'j', '+'},
    {0xBC, 'j', '+'},
    {0xBE, 'j', '+'},
    {0xBD, 'j', '+'},
    // T-junctions and crossings
    {0xC3, 't', '+'},
    {0xCC, 't', '+'},
    {0xC6, 't', '+'},
    {0xC7, 't', '+'},
    {0xB4, 'u', '+'},
    {0xB9, 'u', '+'},
    {0xB5, 'u', '+'},
    {0xB6, 'u', '+'},
    {0xC2, 'w', '+'},
    {0xCB, 'w', '+'},
    {0xD1, 'w', '+'},
    {0xD2, 'w', '+'},
    {0xC1, 'v', '+'},
    {0xCA, 'v', '+'},
    {0xCF, 'v', '+'},
    {0xD0, 'v', '+'},
    {0xC5, 'n', '+'},
    {0xCE, 'n', '+'},
    {0xD7, 'n', '+'},
    {0xD8, 'n', '+'},
    // shades: the checkerboard
    {0xB0, 'a', '#'},
    {0xB1, 'a', '#'},
    {0xB2, 'a', '#'},
    // blocks: the solid block where there is one (the look-up falls back to the checkerboard)
    {0xDB, '0', '#'},
    {0xDC, '0', '#'},
    {0xDD, '0', '#'},
    {0xDE, '0', '#'},
    {0xDF, '0', '#'},
    {0xFE, '0', '#'},
    // arrows and triangles
    {0x18, '-', '^'},
    {0x1E, '-', '^'},
    {0x19, '.', 'v'},
    {0x1F, '.', 'v'},
    {0x1A, '+', '>'},
    {0x10, '+', '>'},
    {0x1B, ',', '<'},
    {0x11, ',', '<'},
};

// Symbols the line-drawing set has too; the locale's own character set is tried first.
constexpr LineDrawing kSymbols[] = {
    {0xF8, 'f', '\''}, {0xF1, 'g', '#'}, {0xF3, 'y', '<'}, {0xF2, 'z', '>'}, {0xE3, '{', '*'},
    {0x07, '~', 'o'},  {0xF9, '~', 'o'}, {0xFA, '~', 'o'}, {0x04, '`', '+'},
};

Glyph ascii(char c) {
    Glyph g;
    g.bytes[0] = c;
    return g;
}

// The terminal's character for a VT100 line-drawing letter, if it has one.
bool fromPairs(std::string_view pairs, char vt100, Glyph& glyph) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == vt100) {
            glyph = ascii(pairs[i + 1]);
            glyph.lineDrawing = true;
            return true;
        }
    }
    return false;
}

Glyph lineDrawing(const LineDrawing& entry, std::string_view pairs) {
    Glyph glyph;
    if (fromPairs(pairs, entry.vt100, glyph)) return glyph;
    // A block without the solid block: the checkerboard is the nearest thing.
    if (entry.vt100 == '0' && fromPairs(pairs, 'a', glyph)) return glyph;
    return ascii(entry.ascii);
}

Glyph utf8(char32_t ch) {
    Glyph g;
    if (ch < 0x80) {
        g.bytes[0] = static_cast<char>(ch);
        g.size = 1;
    } else if (ch < 0x800) {
        g.bytes[0] = static_cast<char>(0xC0 | (ch >> 6));
        g.bytes[1] = static_cast<char>(0x80 | (ch & 0x3F));
        g.size = 2;
    } else {
        g.bytes[0] = static_cast<char>(0xE0 | (ch >> 12));
        g.bytes[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        g.bytes[2] = static_cast<char>(0x80 | (ch & 0x3F));
        g.size = 3;
    }
    return g;
}

// The character in the locale's own single-byte character set (Latin-1 has é and °).
bool fromLocale(char32_t ch, Glyph& glyph) {
    char buffer[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t n = std::wcrtomb(buffer, static_cast<wchar_t>(ch), &state);
    if (n != 1 || static_cast<unsigned char>(buffer[0]) < 0x20) return false;
    glyph = ascii(buffer[0]);
    return true;
}

Glyph eightBit(std::uint8_t code, std::string_view pairs) {
    if (code >= 0x20 && code < 0x7F) return ascii(static_cast<char>(code));
    for (const LineDrawing& entry : kLineDrawing) {
        if (entry.code == code) return lineDrawing(entry, pairs);
    }
    Glyph glyph;
    if (fromLocale(cp437ToUnicode(code), glyph)) return glyph;
    for (const LineDrawing& entry : kSymbols) {
        if (entry.code == code) return lineDrawing(entry, pairs);
    }
    return ascii('?');
}

}  // namespace

GlyphSet::GlyphSet(bool utf8Locale, std::string_view acsPairs) {
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        // The PC shows 0, 0x20 and 0xFF as blanks.
        const bool blank = c == 0 || c == 0xFF;
        glyphs_[c] = blank        ? ascii(' ')
                     : utf8Locale ? utf8(cp437ToUnicode(c))
                                  : eightBit(c, acsPairs);
        // The VT100 set replaces 0x5F-0x7E, and many terminals the arrows and block too.
        Glyph& g = glyphs_[c];
        const auto byte = static_cast<unsigned char>(g.bytes[0]);
        bool replaced = byte >= 0x5F || std::strchr("+,-.0", g.bytes[0]) != nullptr;
        for (std::size_t i = 1; i < acsPairs.size(); i += 2) replaced |= acsPairs[i] == g.bytes[0];
        g.alsoInLineDrawing = !g.lineDrawing && g.size == 1 && !replaced;
    }
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace screen
