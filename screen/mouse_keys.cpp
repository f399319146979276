// Key names found in the MESSAGE LINE's cells.
#include "mouse_keys.hpp"

#include <cstdint>
#include <string>

namespace screen {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode code;
};

constexpr NamedKey kNamedKeys[] = {
    {"ENTER", kEnter}, {"ESC", kEsc}, {"F1", kF1}, {"F2", kF2}, {"F3", kF3}, {"F4", kF4},
    {"F5", kF5},       {"F6", kF6},   {"F7", kF7}, {"F8", kF8}, {"F9", kF9}, {"F10", kF10},
};

// Longer than any key's name with its brackets.
constexpr int kLongestName = 8;

}  // namespace

std::optional<KeyCode> hintKeyAt(const Screen& screen, const Window& line,
                                 const MouseEvent& click) {
    const Rect& area = line.outer();
    if (click.row < area.top || click.row > area.bottom() || !line.isOpen()) {
        return std::nullopt;
    }
    const auto at = [&screen, &click](int col) { return screen.cells().at(click.row, col).ch; };
    // The brackets round the click ([F10] or <ESC>), no further apart than the longest name.
    const auto opens = [](std::uint8_t c) { return c == '[' || c == '<'; };
    int open = click.col;
    while (open >= 0 && !opens(at(open)) && click.col - open <= kLongestName) {
        if ((at(open) == ']' || at(open) == '>') && open != click.col) return std::nullopt;
        --open;
    }
    if (open < 0 || !opens(at(open))) return std::nullopt;
    const std::uint8_t closing = at(open) == '[' ? ']' : '>';
    int close = open + 1;
    while (close < kCols && at(close) != closing && close - open <= kLongestName) ++close;
    if (close >= kCols || at(close) != closing || click.col > close) return std::nullopt;
    std::string name;
    for (int col = open + 1; col < close; ++col) name += static_cast<char>(at(col));
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == name) return key.code;
    }
    return std::nullopt;
}

}  // namespace screen
