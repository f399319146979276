// writer_replay: seeded frames through both frame writers, for a test that replays the two byte
// streams in a terminal emulator. Usage: writer_replay TERM UTF8 NO_COLOUR SEED COUNT (UTF8 and
// NO_COLOUR are 0 or 1). For each frame it writes a line "frame ROW COL VISIBLE FAST REFERENCE"
// (the cursor, then the byte counts of the two writers' updates), the model as 25 lines of 80
// cells in hex (character, attribute), and then the two updates themselves.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/terminal/reference_writer.hpp"
#include "screen/terminal/screen_writer.hpp"
#include "seeded_frames.hpp"

// After the project's headers: term.h brings curses.h, whose global "struct screen" would clash
// with the namespace screen.
#define screen ncurses_screen
#include <term.h>  // setupterm
#undef screen

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("usage: writer_replay TERM UTF8 NO_COLOUR SEED COUNT\n", stderr);
        return 2;
    }
    int status = 0;
    const int devNull = open("/dev/null", O_WRONLY);
    setupterm(argv[1], devNull, &status);
    close(devNull);
    if (status != 1) {
        std::fprintf(stderr, "no terminfo entry for %s\n", argv[1]);
        return 1;
    }
    screen::TerminalCaps caps = screen::loadTerminalCaps();
    caps.repeatsMultibyte = true;  // as outside a multiplexer
    const bool utf8 = std::string(argv[2]) == "1", noColour = std::string(argv[3]) == "1";
    // The colour mode the back end would choose, NO_COLOR as given and COLORTERM unset.
    const screen::ColourMode colours = screen::chooseColourMode(caps, {{}, noColour, false});
    screen::ScreenWriter fast(caps, utf8, colours);
    screen::ReferenceWriter reference(caps, utf8, colours);
    std::string out;
    for (const screen::SeededFrame& frame :
         screen::seededFrames(std::strtoull(argv[4], nullptr, 10), std::atoi(argv[5]))) {
        std::string fastBytes, referenceBytes;
        fast.update(fastBytes, frame.cells, frame.cursor);
        reference.update(referenceBytes, frame.cells, frame.cursor);
        out += "frame " + std::to_string(frame.cursor.row) + ' ' +
               std::to_string(frame.cursor.col) + ' ' + (frame.cursor.visible ? '1' : '0') + ' ' +
               std::to_string(fastBytes.size()) + ' ' + std::to_string(referenceBytes.size()) +
               '\n';
        for (int row = 0; row < screen::kRows; ++row) {
            for (int col = 0; col < screen::kCols; ++col) {
                char hex[5];
                const screen::Cell& cell = frame.cells.at(row, col);
                std::snprintf(hex, sizeof hex, "%02X%02X", cell.ch, cell.attr);
                out += hex;
            }
            out += '\n';
        }
        out += fastBytes;
        out += referenceBytes;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
