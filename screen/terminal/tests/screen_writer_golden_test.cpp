// The frame writer's bytes for a fixed series of frames on a fixed terminal, pinned in a file:
// a change in what a frame costs, or in how it is drawn, shows in the file's diff and is
// reviewed with the change that made it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "screen/terminal/screen_writer.hpp"
#include "screen/terminal/xterm_caps.hpp"
#include "seeded_frames.hpp"
#include "tests/support/golden_file.hpp"

namespace screen {
namespace {

// xterm-256color's sequences as its terminfo entry gives them, written out so that the pinned
// bytes do not move with the machine's terminfo database: the fixed xterm with the entry's own
// resets, line-drawing set and colours. 16 colours: the PC's colours as the terminal's first
// sixteen.
TerminalCaps xterm() {
    TerminalCaps caps = xtermCaps();
    caps.sgr0 = "\033(B\033[m";
    caps.cursorNormal = "\033[?12l\033[?25h";
    caps.enterAcs = "\033(0";
    caps.exitAcs = "\033(B";
    caps.acsPairs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
    caps.foreground = ParamCap("\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m");
    caps.background =
        ParamCap("\033[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m");
    return caps;
}

// Control bytes and ESC spelt out, everything else as it is.
std::string readable(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0x1B) {
            out += "\\E";
        } else if (b == '\\') {
            out += "\\\\";
        } else if (b < 0x20 || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

constexpr int kFrames = 2001;
constexpr int kSpeltOut = 40;  // frames whose bytes the file holds; the rest by their count

TEST(ScreenWriterGolden, SeededFramesOnAFixedXtermCostThePinnedBytes) {
    const TerminalCaps caps = xterm();
    ScreenWriter writer(caps, true, ColourMode::SixteenColours);
    ASSERT_EQ(writer.pens().mode(), ColourMode::SixteenColours);
    std::string bytes, counts;
    std::size_t total = 0;
    int number = 0;
    for (const SeededFrame& frame : seededFrames(1, kFrames)) {
        std::string out;
        writer.update(out, frame.cells, frame.cursor);
        total += out.size();
        if (number < kSpeltOut) {
            bytes += "frame " + std::to_string(number) + ": " + readable(out) + '\n';
        }
        counts += std::to_string(out.size()) + (number % 16 == 15 ? '\n' : ' ');
        ++number;
    }
    const std::string file = std::to_string(kFrames) + " frames, " + std::to_string(total) +
                             " bytes\n\n" + "bytes of each frame:\n" + counts + "\n\n" + bytes;
    support::expectGoldenFile(file, SCREEN_WRITER_GOLDEN);
}

}  // namespace
}  // namespace screen
