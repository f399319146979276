// Runs a whole program on the in-memory terminal: scripted keys in; screen, tones and any
// printer bytes out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "screen/headless/headless_backend.hpp"
#include "screen/screen.hpp"
#include "tests/support/scratch_dir.hpp"

namespace scenario {

// A fresh empty directory that is the current directory while the object lives, so that
// a program's files (data, print file) are the test's own.
class TempDirectory {
  public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return dir_.path(); }
    // The whole content of a file in the directory, or empty when it does not exist.
    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& content) const;

  private:
    support::ScratchDir dir_{"scenario"};
    std::filesystem::path previous_;
};

// Compare a screen with its snapshot file; with UPDATE_SNAPSHOTS=1 in the environment the file
// is written from the screen instead.
void expectSnapshot(const std::string& actual, const std::filesystem::path& file);

struct Scenario {
    screen::HeadlessBackend backend;
    screen::Screen screen{backend};
    TempDirectory directory;

    // Run a program until it returns (its exit code) or its script runs out of keys (none).
    // A run that ran out of keys leaves the screen as it stood at that last key wait, not as
    // the program's windows left it when they closed on the way out.
    template <class Program>
    std::optional<int> run(Program&& program) {
        backend.beginRun();
        try {
            return program(screen);
        } catch (const screen::KeysExhausted&) {
            screen.cells() = backend.lastFrame();
            return std::nullopt;
        }
    }

    const screen::CellBuffer& cells() const { return screen.cells(); }
    std::string row(int r) const { return screen::rowText(screen.cells(), r); }
    std::string text() const { return screen::screenText(screen.cells()); }
    // The screen as a UTF-8 terminal shows it, one line per row.
    std::string glyphs() const;
    // For snapshot files: each row's glyphs and, beside them, a letter for each cell's attribute,
    // with the attributes the letters stand for (in hex) at the end. Letters are given in the
    // order the attributes first appear, row by row.
    std::string snapshot() const;
    std::uint8_t attr(int r, int c) const { return screen.cells().at(r, c).attr; }
    std::uint8_t ch(int r, int c) const { return screen.cells().at(r, c).ch; }
    // The attribute a logical colour shows on this terminal: for checks that name a colour by
    // its role (kMessageLineColour) rather than by its bits.
    std::uint8_t colour(int logical) const { return screen.attribute(logical); }
    // Whether some frame sent to the terminal showed the text on a row (starting in the
    // attribute, when one is given): for texts that stand only while the program works. Frames
    // before fromFrame (a count of frames() taken earlier) are not looked at.
    bool everShown(int row, std::string_view text, int attr = -1, std::size_t fromFrame = 0) const;
};

}  // namespace scenario
