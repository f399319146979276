// The scenario harness: scratch working directories, snapshots, the screen as glyphs and the
// texts the frames showed.
#include "scenario.hpp"

#include <gtest/gtest.h>

#include "screen/cp437.hpp"
#include "tests/support/files.hpp"
#include "tests/support/golden_file.hpp"

namespace scenario {

TempDirectory::TempDirectory() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
}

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

bool Scenario::everShown(int row, std::string_view text, int attr, std::size_t fromFrame) const {
    const std::vector<screen::CellBuffer>& frames = backend.frames();
    for (std::size_t i = fromFrame; i < frames.size(); ++i) {
        const screen::CellBuffer& frame = frames[i];
        const std::size_t at = screen::rowText(frame, row).find(text);
        if (at != std::string::npos &&
            (attr < 0 || frame.at(row, static_cast<int>(at)).attr == attr))
            return true;
    }
    return false;
}

}  // namespace scenario
