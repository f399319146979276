// The code page 437 glyph table: every code shows as one distinct glyph, and typed characters
// map back to their codes.
#include "screen/cp437.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>

namespace screen {
namespace {

TEST(Cp437, KnownGlyphs) {
    struct Case {
        std::uint8_t code;
        char32_t glyph;
    } const cases[] = {
        {0x00, U' '}, {0x01, U'☺'}, {0x0D, U'♪'}, {0x10, U'►'}, {0x11, U'◄'},      {0x18, U'↑'},
        {0x19, U'↓'}, {0x1A, U'→'}, {0x1B, U'←'}, {0x20, U' '}, {0x41, U'A'},      {0x7E, U'~'},
        {0x7F, U'⌂'}, {0x82, U'é'}, {0xB0, U'░'}, {0xB1, U'▒'}, {0xB2, U'▓'},      {0xB3, U'│'},
        {0xBA, U'║'}, {0xC4, U'─'}, {0xC7, U'╟'}, {0xC9, U'╔'}, {0xCA, U'╩'},      {0xCE, U'╬'},
        {0xDB, U'█'}, {0xE1, U'ß'}, {0xF8, U'°'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(cp437ToUnicode(c.code), c.glyph);
    }
}

// One terminal cell per code, and no two codes alike except the two blanks (0x00, 0x20).
TEST(Cp437, EveryCodeIsOneDistinctSingleWidthGlyph) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::set<char32_t> seen;
    for (int code = 1; code < 256; ++code) {
        SCOPED_TRACE(code);
        const char32_t glyph = cp437ToUnicode(static_cast<std::uint8_t>(code));
        EXPECT_TRUE(seen.insert(glyph).second);
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1);
    }
    std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, TypedCharactersMapBackToTheirCodes) {
    for (int code = 0x80; code < 256; ++code) {
        SCOPED_TRACE(code);
        const auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code)));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, code);
    }
    // ASCII, control characters included, is itself; characters outside the code page are not.
    EXPECT_EQ(unicodeToCp437(U'\r'), 13);
    EXPECT_EQ(unicodeToCp437(U'z'), 'z');
    EXPECT_EQ(unicodeToCp437(U'☺'), 0x01);
    EXPECT_FALSE(unicodeToCp437(U'€').has_value());
    EXPECT_FALSE(unicodeToCp437(U'中').has_value());
}

}  // namespace
}  // namespace screen
