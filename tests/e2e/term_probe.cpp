// term_probe: a small program on the ncursesw back end for the end-to-end tests. It draws
// glyphs and colours at known cells, shows every key code it reads, and on request runs a
// child program, ends with a chosen exit code or lets an exception escape.
//   q: exit 0   x: exit 3   c: run the program named on the command line, then redraw
//   t: throw an exception that nothing catches
// With --frames FILE it shows a fixed series of frames instead, one per key (q ends it early),
// and appends each frame's cells and cursor to FILE once it has been drawn. A first argument
// --colours=MODE chooses the colour mode as the programs' option does.
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/child_program.hpp"
#include "platform/files.hpp"
#include "screen/terminal/ncurses_backend.hpp"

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

struct Frame {
    CellBuffer cells;
    screen::CursorState cursor;
};

// Every character in every attribute somewhere, then the changes a program makes: a few cells,
// a visible cursor, a block of rows moving up and one moving down, the bottom-right cell.
std::vector<Frame> frames() {
    std::vector<Frame> out;
    Frame f;
    for (int code = 0; code < 256; ++code) {
        f.cells.at(code / 64, code % 64) = {static_cast<std::uint8_t>(code), 0x07};
    }
    for (int attr = 0; attr < 256; ++attr) {
        f.cells.at(5 + attr / 32, attr % 32) = {static_cast<std::uint8_t>('A' + attr % 26),
                                                static_cast<std::uint8_t>(attr)};
        f.cells.at(5 + attr / 32, 40 + attr % 32) = {' ', static_cast<std::uint8_t>(attr)};
    }
    for (int col = 0; col < screen::kCols; ++col) f.cells.at(24, col) = {0xB1, 0x1E};
    f.cells.at(24, 79) = {'#', 0x4F};
    out.push_back(f);

    put(f.cells, 2, 70, "CHANGED", 0x1F);
    f.cells.at(0, 79) = {0xDB, 0x9C};
    f.cursor = {3, 75, true};
    out.push_back(f);

    // Rows 14-23 of distinct text, which then move up by one and down by two.
    for (int row = 14; row < 24; ++row) {
        const std::string letters(60, static_cast<char>('a' + row));
        put(f.cells, row, 0, "\xBA row " + std::to_string(row) + " " + letters + " \xBA", 0x17);
    }
    f.cursor.visible = false;
    out.push_back(f);
    Frame up = f;
    for (int row = 14; row < 23; ++row) {
        for (int col = 0; col < screen::kCols; ++col) {
            up.cells.at(row, col) = f.cells.at(row + 1, col);
        }
    }
    put(up.cells, 23, 0, "\xBA the new last row \xBA  ", 0x71);
    out.push_back(up);
    Frame down = up;
    for (int row = 23; row >= 16; --row) {
        for (int col = 0; col < screen::kCols; ++col) {
            down.cells.at(row, col) = up.cells.at(row - 2, col);
        }
    }
    put(down.cells, 14, 0, "\xC9\xCD\xCD new first rows \xCD\xCD\xBB   ", 0x30);
    put(down.cells, 15, 0, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", 0x30);
    out.push_back(down);
    Frame corner = down;
    corner.cells.at(24, 79) = {0xB2, 0x2A};
    corner.cells.at(24, 78) = {'<', 0x07};
    out.push_back(corner);
    return out;
}

void record(std::FILE* file, const Frame& frame) {
    std::fprintf(file, "frame %d %d %d\n", frame.cursor.row, frame.cursor.col,
                 frame.cursor.visible ? 1 : 0);
    for (int row = 0; row < screen::kRows; ++row) {
        for (int col = 0; col < screen::kCols; ++col) {
            const screen::Cell& cell = frame.cells.at(row, col);
            std::fprintf(file, "%02x%02x", cell.ch, cell.attr);
        }
        std::fputc('\n', file);
    }
    std::fflush(file);
}

// The next key; a resize or a mouse action is no key press for the probe.
screen::KeyCode nextKey(screen::Backend& backend) {
    for (;;) {
        const std::optional<screen::Event> event = backend.readEvent(screen::kWaitForever);
        if (const std::optional<screen::KeyCode> key = event ? screen::keyOf(*event) : std::nullopt)
            return *key;
    }
}

int showFrames(screen::Backend& backend, const char* path, const char* child) {
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) return 1;
    for (const Frame& frame : frames()) {
        backend.present(frame.cells, frame.cursor);
        record(file, frame);
        screen::KeyCode key = nextKey(backend);
        if (key == 'c' && child != nullptr) {
            backend.suspend();
            platform::runChildProgram(child);
            backend.resume();
            backend.present(frame.cells, frame.cursor);
            record(file, frame);
            key = nextKey(backend);
        }
        if (key == 'q') break;
    }
    std::fclose(file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    screen::TerminalOptions options;
    if (argc > 1 && std::strncmp(argv[1], "--colours=", 10) == 0) {
        options.colours = screen::colourModeNamed(argv[1] + 10);
        ++argv;
        --argc;
    }
    std::string error;
    auto backend = screen::openTerminal(options, error);
    if (!backend) {
        std::fprintf(stderr, "term_probe: %s\n", error.c_str());
        return 1;
    }
    if (argc > 2 && std::strcmp(argv[1], "--frames") == 0) {
        return showFrames(*backend, argv[2], argc > 3 ? argv[3] : nullptr);
    }
    const CellBuffer base = baseFrame(backend->monochrome());
    CellBuffer cells = base;
    int count = 0;
    for (;;) {
        backend->present(cells, {});
        const screen::KeyCode key = nextKey(*backend);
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
