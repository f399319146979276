// Key codes: the character code for character keys, the negated PC scan code for extended keys.
#pragma once

#include <cstdint>

namespace screen {

using KeyCode = std::int16_t;

inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEsc = 27;

inline constexpr KeyCode kShiftTab = -15;
inline constexpr KeyCode kF1 = -59;
inline constexpr KeyCode kF2 = -60;
inline constexpr KeyCode kF3 = -61;
inline constexpr KeyCode kF4 = -62;
inline constexpr KeyCode kF5 = -63;
inline constexpr KeyCode kF6 = -64;
inline constexpr KeyCode kF7 = -65;
inline constexpr KeyCode kF8 = -66;
inline constexpr KeyCode kF9 = -67;
inline constexpr KeyCode kF10 = -68;
inline constexpr KeyCode kHome = -71;
inline constexpr KeyCode kUp = -72;
inline constexpr KeyCode kPgUp = -73;
inline constexpr KeyCode kLeft = -75;
inline constexpr KeyCode kRight = -77;
inline constexpr KeyCode kEnd = -79;
inline constexpr KeyCode kDown = -80;
inline constexpr KeyCode kPgDn = -81;
inline constexpr KeyCode kIns = -82;
inline constexpr KeyCode kDel = -83;
inline constexpr KeyCode kAltF1 = -104;
inline constexpr KeyCode kCtrlEnd = -117;
inline constexpr KeyCode kCtrlHome = -119;

// A character key (including ENTER, ESC, Backspace, TAB) has a positive code.
inline constexpr bool isCharacterKey(KeyCode k) {
    return k > 0 && k < 256;
}

}  // namespace screen
