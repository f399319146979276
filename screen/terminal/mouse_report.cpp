// Mouse reports read and decoded.
#include "mouse_report.hpp"

#include <algorithm>
#include <charconv>

namespace screen {
namespace {

// Holds the two halves of mouse input: the strings that switch reporting on and off, and the
// reading of one report. MouseReport::add collects bytes and says when the report is complete;
// event then parses them into a Raw, by sgrRaw or x10Raw according to the start, and turns that
// into a MouseEvent in model cells. Call event only after add has returned Done, as both parsers
// count on a whole report.
constexpr std::string_view kModesOn = "\033[?1000h\033[?1006h";
constexpr std::string_view kModesOff = "\033[?1006l\033[?1000l";

// The button byte's bits, as both forms encode it.
constexpr int kButtonBits = 3;
constexpr int kMotion = 32;
constexpr int kWheel = 64;
constexpr int kExtraButtons = 128;

struct Raw {
    int button = 0;
    int col = 0, row = 0;  // terminal cells, 1-based
    bool release = false;
};

// The whole text must be one number that fits an int: an empty field, a stray character or an
// overflow gives nothing.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// "button;column;row" and M or m.
std::optional<Raw> sgrRaw(std::string_view bytes) {
    const std::size_t first = bytes.find(';');
    const std::size_t second = bytes.find(';', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
    const auto button = number(bytes.substr(0, first));
    const auto col = number(bytes.substr(first + 1, second - first - 1));
    // The last byte is the M or m, so it is left out: in "0;11;6M" second is 4 and the size 7,
    // which leaves one character, "6".
    const auto row = number(bytes.substr(second + 1, bytes.size() - second - 2));
    if (!button || !col || !row) return std::nullopt;
    return Raw{*button, *col, *row, bytes.back() == 'm'};
}

// Three bytes of 32 + value; the button value 3 is a release of whichever button was down.
Raw x10Raw(std::string_view bytes) {
    const auto value = [&bytes](std::size_t i) {
        return static_cast<unsigned char>(bytes[i]) - 32;
    };
    // The wheel bit is part of the test so that a wheel code such as 67 (64 + 3) is not taken for
    // a release.
    return Raw{value(0), value(1), value(2), (value(0) & (kButtonBits | kWheel)) == kButtonBits};
}

}  // namespace

std::string mouseModesOn(const TerminalCaps& caps) {
    return caps.mouseModes.present() ? caps.mouseModes(1) : std::string(kModesOn);
}

std::string mouseModesOff(const TerminalCaps& caps) {
    return caps.mouseModes.present() ? caps.mouseModes(0) : std::string(kModesOff);
}

MouseReport::Step MouseReport::add(KeyCode character) {
    if (!isCharacterKey(character)) return Step::Broken;
    const char c = static_cast<char>(character);
    bytes_ += c;
    if (!sgr_) return bytes_.size() == 3 ? Step::Done : Step::More;
    if (c == 'M' || c == 'm') return Step::Done;
    // Three numbers of a few digits each.
    if ((c < '0' || c > '9') && c != ';') return Step::Broken;
    // Bounds a report whose M or m never comes; a final letter as the 17th byte is still accepted
    // above.
    return bytes_.size() > 16 ? Step::Broken : Step::More;
}

std::optional<MouseEvent> MouseReport::event(int originRow, int originCol) const {
    const std::optional<Raw> raw = sgr_ ? sgrRaw(bytes_) : std::optional<Raw>(x10Raw(bytes_));
    if (!raw || (raw->button & kExtraButtons) != 0) return std::nullopt;
    MouseEvent event;
    const int base = raw->button & kButtonBits;
    if ((raw->button & kWheel) != 0) {
        if (base > 1) return std::nullopt;  // the horizontal wheel
        event.action = base == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
        event.button = MouseButton::None;
    } else if (raw->release) {
        event.action = MouseAction::Release;
        // The older form does not say which button was let go.
        event.button = sgr_ ? static_cast<MouseButton>(base) : MouseButton::None;
    } else if (base == kButtonBits) {
        return std::nullopt;  // motion with no button down
    } else {
        event.action = (raw->button & kMotion) != 0 ? MouseAction::Drag : MouseAction::Press;
        event.button = static_cast<MouseButton>(base);
    }
    // From 1-based terminal cells to 0-based model cells: column 11 with originCol 4 becomes 6.
    event.row = raw->row - 1 - originRow;
    event.col = raw->col - 1 - originCol;
    if (!CellBuffer::inside(event.row, event.col)) {
        // A release in the older form also has no button, so the action is tested too; only the
        // wheel gets past this to be clamped.
        if (event.button != MouseButton::None || event.action == MouseAction::Release) {
            return std::nullopt;
        }
        event.row = std::clamp(event.row, 0, kRows - 1);
        event.col = std::clamp(event.col, 0, kCols - 1);
    }
    return event;
}

}  // namespace screen
