// term_probe: a small program on the ncursesw back end for the end-to-end tests. It draws
// glyphs and colours at known cells, shows every key code it reads, and on request runs a
// child program, ends with a chosen exit code or lets an exception escape.
//   q: exit 0   x: exit 3   c: run the program named on the command line, then redraw
//   t: throw an exception that nothing catches
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/child_program.hpp"
#include "platform/files.hpp"
#include "screen/ncurses_backend.hpp"

namespace {

using screen::CellBuffer;

void put(CellBuffer& cells, int row, int col, std::string_view text, std::uint8_t attr) {
    for (char c : text) cells.at(row, col++) = {static_cast<std::uint8_t>(c), attr};
}

// Row 0 and row 24 mark the corners, row 2 holds CP437 glyphs, rows 4-6 colours.
CellBuffer baseFrame(bool monochrome) {
    CellBuffer cells;
    put(cells, 0, 0, "PROBE READY", 0x07);
    put(cells, 0, 74, "CORNER", 0x07);
    put(cells, 2, 0,
        "\x01\x0D\x18\x19\x1A\x1B\x10\x11\x7F\xB0\xB1\xB2\xC9\xCD\xBB\xBA\xC8\xBC\xC4\xB3\xC7\xB6"
        "\xCB\xCA\xCE\xDB\xFE\x82",
        0x07);
    put(cells, 4, 0, "WHITE ON BLUE", 0x1F);
    put(cells, 5, 0, "BLINKING YELLOW", 0x9E);
    put(cells, 6, 0, "BLACK ON CYAN", 0x30);
    put(cells, 7, 0, monochrome ? "monochrome" : "colour", 0x07);
    put(cells, 24, 0, "BOTTOM", 0x70);
    put(cells, 24, 79, "#", 0x4F);
    return cells;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto backend = screen::openTerminal(error);
    if (!backend) {
        std::fprintf(stderr, "term_probe: %s\n", error.c_str());
        return 1;
    }
    const CellBuffer base = baseFrame(backend->monochrome());
    CellBuffer cells = base;
    int count = 0;
    for (;;) {
        backend->present(cells, {});
        const std::optional<screen::KeyCode> read = backend->readKey(screen::kWaitForever);
        if (!read) continue;
        const screen::KeyCode key = *read;
        ++count;
        cells = base;
        put(cells, 10, 0, "key #" + std::to_string(count) + ": " + std::to_string(key), 0x07);
        if (key == 'q') return 0;
        if (key == 'x') return 3;
        if (key == 't') throw std::runtime_error("probe gives up");
        if (key == 'c' && argc > 1) {
            const auto path = platform::findInCurrentDirectory(argv[1]);
            backend->suspend();
            if (path) platform::runChildProgram(*path);
            backend->resume();
        }
    }
}
