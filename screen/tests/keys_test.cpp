// Key codes: the character code for character keys, the negated scan code for extended keys.
#include "screen/keys.hpp"

#include <gtest/gtest.h>

namespace screen {
namespace {

TEST(KeyCodes, AreTheCharacterCodesAndNegatedScanCodes) {
    struct Case {
        const char* key;
        KeyCode code;
        int expected;
    } const cases[] = {
        {"ENTER", kEnter, 13},
        {"ESC", kEsc, 27},
        {"Backspace", kBackspace, 8},
        {"Tab", kTab, 9},
        {"F1", kF1, -59},
        {"F10", kF10, -68},
        {"Alt-F1", kAltF1, -104},
        {"Home", kHome, -71},
        {"End", kEnd, -79},
        {"Ctrl-Home", kCtrlHome, -119},
        {"Ctrl-End", kCtrlEnd, -117},
        {"Up", kUp, -72},
        {"Down", kDown, -80},
        {"Left", kLeft, -75},
        {"Right", kRight, -77},
        {"PgUp", kPgUp, -73},
        {"PgDn", kPgDn, -81},
    };
    for (const Case& c : cases) EXPECT_EQ(c.code, c.expected) << c.key;
}

}  // namespace
}  // namespace screen
