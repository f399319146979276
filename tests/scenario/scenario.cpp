// The scenario harness: scratch working directories, snapshots, the screen as glyphs and the
// texts the frames showed.
#include "scenario.hpp"

#include <gtest/gtest.h>

#include <array>

#include "screen/cp437.hpp"
#include "tests/support/files.hpp"
#include "tests/support/golden_file.hpp"

namespace scenario {

// Gives a scenario its own working directory and renders its screen as comparable text. The
// current directory belongs to the whole process, so nested TempDirectory objects must end in
// reverse order. glyphs() and snapshot() read the cells as they stand now, snapshot() building on
// the lines of glyphs(), while everShown() searches the frames the back end recorded.
TempDirectory::TempDirectory() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
}

// Leaves the directory before the member dir_ is destroyed, which happens only after this body.
TempDirectory::~TempDirectory() {
    std::filesystem::current_path(previous_);
}

void expectSnapshot(const std::string& actual, const std::filesystem::path& file) {
    support::expectGoldenFile(actual, file);
}

std::string TempDirectory::read(const std::string& name) const {
    return support::readFile(path() / name);
}

void TempDirectory::write(const std::string& name, const std::string& content) const {
    support::writeFile(path() / name, content);
}

namespace {

// Handles code points up to 0xFFFF, in one to three bytes: 0x2588 becomes E2 96 88.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Scenario::glyphs() const {
    std::string out;
    for (int r = 0; r < screen::kRows; ++r) {
        for (int c = 0; c < screen::kCols; ++c) appendUtf8(out, screen::cp437ToUnicode(ch(r, c)));
        out += '\n';
    }
    return out;
}

std::string Scenario::snapshot() const {
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::array<int, 256> letterOf;
    // -1 marks an attribute not met yet, -2 one met after the 62 letters ran out.
    letterOf.fill(-1);
    std::string legend = "attributes:";
    int letters = 0;
    std::string out;
    const std::string shown = glyphs();
    std::size_t lineStart = 0;
    for (int r = 0; r < screen::kRows; ++r) {
        // Glyphs take one to three bytes, so a row's end is found by its newline, not by its
        // width.
        const std::size_t lineEnd = shown.find('\n', lineStart);
        out.append(shown, lineStart, lineEnd - lineStart).append("  ");
        lineStart = lineEnd + 1;
        for (int c = 0; c < screen::kCols; ++c) {
            int& letter = letterOf[attr(r, c)];
            if (letter < 0) {
                // A -2 entry comes back here at each later cell, but letters stays at 62, so it
                // remains '?' and out of the legend.
                letter = letters < static_cast<int>(kLetters.size()) ? letters++ : -2;
                if (letter >= 0) {
                    static constexpr char kHex[] = "0123456789ABCDEF";
                    legend += ' ';
                    legend += kLetters[static_cast<std::size_t>(letter)];
                    legend += '=';
                    legend += kHex[attr(r, c) >> 4];
                    legend += kHex[attr(r, c) & 0xF];
                }
            }
            out += letter >= 0 ? kLetters[static_cast<std::size_t>(letter)] : '?';
        }
        out += '\n';
    }
    return out + legend + '\n';
}

bool Scenario::everShown(int row, std::string_view text, int attr, std::size_t fromFrame) const {
    const std::vector<screen::CellBuffer>& frames = backend.frames();
    for (std::size_t i = fromFrame; i < frames.size(); ++i) {
        const screen::CellBuffer& frame = frames[i];
        // The offset of the leftmost match serves as its column; only the attribute of its first
        // cell is compared.
        const std::size_t at = screen::rowText(frame, row).find(text);
        if (at != std::string::npos &&
            (attr < 0 || frame.at(row, static_cast<int>(at)).attr == attr))
            return true;
    }
    return false;
}

}  // namespace scenario
