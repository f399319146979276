// What gives the terminal back when the program cannot end in order: the reset bytes and the
// terminal modes saved at start, put back from a signal handler.
#pragma once

#include <termios.h>

#include <cstddef>
#include <string_view>

namespace platform {

// Room for the reset bytes; a terminal's whole reset takes a few dozen.
constexpr std::size_t kMaxResetBytes = 512;

// Save how to give back the terminal on fd: bytes that undo what the program switched on (the
// alternate screen, a hidden cursor, attributes, keypad mode), the modes it found, and whether
// fd is a console whose speaker must be silenced. Bytes longer than kMaxResetBytes are left out
// whole (a cut escape sequence would garble the terminal); the modes are saved all the same.
void saveTerminalReset(int fd, std::string_view bytes, const termios& modes, bool consoleSpeaker);

// Silence the speaker, write the saved bytes and put the saved modes back; nothing before the
// first save. Safe inside a signal handler: it reads only static storage and calls nothing but
// ioctl, write and tcsetattr.
void restoreSavedTerminal();

}  // namespace platform
