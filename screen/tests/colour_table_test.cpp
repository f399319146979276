// The colour table: every logical colour in the colour and the monochrome column.
#include "screen/colour_table.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "screen/headless/headless_backend.hpp"
#include "screen/screen.hpp"

namespace screen {
namespace {

// Checks the attribute that Screen gives for each logical colour against a table of expected
// bytes, in colour and in monochrome. One Screen serves both passes while the backend's mode is
// switched between look-ups, so attribute() has to follow the display's present mode. The bytes
// are compared as hex text, which makes a failure message readable.
struct ColourEntry {
    int logical;
    std::uint8_t colour;
    std::uint8_t mono;
};

constexpr ColourEntry kExpected[] = {
    {0, 0x07, 0x07},  {1, 0x17, 0x07},  {2, 0x71, 0x70},  {3, 0x1F, 0x0F},  {4, 0x9F, 0x8F},
    {5, 0x71, 0x0F},  {6, 0x9E, 0x70},  {7, 0x1F, 0x0F},  {8, 0x13, 0x0F},  {9, 0x30, 0x70},
    {10, 0x70, 0x07}, {11, 0x13, 0x0F}, {12, 0x30, 0x70}, {13, 0x70, 0x07}, {14, 0x30, 0x70},
    {15, 0x20, 0x0F}, {16, 0x02, 0x70}, {17, 0x71, 0x70}, {18, 0x11, 0x00}, {19, 0x07, 0x70},
    {20, 0x17, 0x07}, {21, 0x07, 0x07}, {22, 0x70, 0x70}, {23, 0x07, 0x07}, {24, 0x4F, 0x70},
    {25, 0x74, 0x0F}, {26, 0x10, 0x70}, {27, 0x71, 0x70}, {28, 0x12, 0x07}, {29, 0x13, 0x07},
    {30, 0x14, 0x70}, {31, 0x15, 0x70}, {32, 0x16, 0x07}, {33, 0x17, 0x07}, {34, 0x00, 0x00},
    {35, 0x00, 0x00}, {36, 0x00, 0x00}, {37, 0x00, 0x00}, {38, 0x00, 0x00}, {39, 0x00, 0x00},
    {40, 0x00, 0x00}, {41, 0x00, 0x00}, {42, 0x19, 0x0F}, {43, 0x1B, 0x0F}, {44, 0x4E, 0x0F},
    {45, 0x0E, 0x0F}, {46, 0x6E, 0x0F}, {47, 0x1E, 0x0F},
};

std::string hex(std::uint8_t attribute) {
    // Room for "0x", two digits and the closing null.
    char text[5];
    std::snprintf(text, sizeof text, "0x%02X", attribute);
    return text;
}

// Through the screen, as windows ask for their attributes, on a colour and a monochrome display.
TEST(ColourTable, EveryLogicalColourInBothColumns) {
    // The entries are numbered 0 to 47, each once, so an equal count means that none is left out;
    // a new logical colour stops the build until it has a row here.
    static_assert(std::size(kExpected) == kLogicalColours);
    HeadlessBackend backend;
    Screen scr(backend);
    for (const ColourEntry& e : kExpected) {
        // Set again on each pass, because the previous entry left the display monochrome.
        backend.setMonochrome(false);
        EXPECT_EQ(hex(scr.attribute(e.logical)), hex(e.colour)) << "logical colour " << e.logical;
        backend.setMonochrome(true);
        EXPECT_EQ(hex(scr.attribute(e.logical)), hex(e.mono))
            << "logical colour " << e.logical << ", monochrome";
    }
}

}  // namespace
}  // namespace screen
