// The saved terminal reset, in static storage so that a signal handler can use it.
#include "terminal_reset.hpp"

#include <algorithm>
#include <atomic>
#include <csignal>

#include "console_speaker.hpp"
#include "write_all.hpp"

namespace platform {
namespace {

struct SavedReset {
    int fd = -1;
    char bytes[kMaxResetBytes] = {};
    std::size_t length = 0;
    termios modes{};
    bool consoleSpeaker = false;
};

SavedReset gSaved;
// Cleared while gSaved is rewritten, so a handler never reads half a save.
volatile std::sig_atomic_t gValid = 0;

}  // namespace

void saveTerminalReset(int fd, std::string_view bytes, const termios& modes, bool consoleSpeaker) {
    gValid = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gSaved.fd = fd;
    gSaved.length = bytes.size() <= kMaxResetBytes ? bytes.size() : 0;
    std::copy_n(bytes.data(), gSaved.length, gSaved.bytes);
    gSaved.modes = modes;
    gSaved.consoleSpeaker = consoleSpeaker;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gValid = 1;
}

void restoreSavedTerminal() {
    if (!gValid) return;
    if (gSaved.consoleSpeaker) consoleTone(gSaved.fd, 0);
    writeAll(gSaved.fd, {gSaved.bytes, gSaved.length});
    // After the bytes have gone out: they were meant for the program's modes.
    tcsetattr(gSaved.fd, TCSADRAIN, &gSaved.modes);
}

}  // namespace platform
