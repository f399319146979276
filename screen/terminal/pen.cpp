// PC attributes as terminal attributes, and the SGR changes between them.
#include "pen.hpp"

namespace screen {
namespace {

Pen penFor(std::uint8_t attr, ColourMode mode) {
    const int foreground = attr & 0x0F;
    const int background = (attr >> 4) & 0x07;
    Pen pen;
    pen.blink = (attr & 0x80) != 0;
    switch (mode) {
        case ColourMode::Direct:
        case ColourMode::Table256:
        case ColourMode::SixteenColours:
            pen.foreground = static_cast<std::int8_t>(foreground);
            pen.background = static_cast<std::int8_t>(background);
            break;
        case ColourMode::EightColours:
            pen.foreground = static_cast<std::int8_t>(foreground & 7);
            pen.background = static_cast<std::int8_t>(background);
            pen.bold = (foreground & 8) != 0;
            break;
        case ColourMode::Monochrome:
            // The monochrome adapter knows normal (0x07), bright (0x0F), reverse (0x70),
            // blinking and invisible (0x00).
            pen.reverse = background != 0;
            pen.bold = (foreground & 8) != 0;
            break;
    }
    return pen;
}

// "ESC [ params m" with nothing else: a sequence that can take more parameters. A parameter
// may have sub-parameters after colons (a direct colour's "38:2::170:85:0").
bool isPlainSgr(std::string_view s) {
    if (s.size() < 3 || s[0] != '\033' || s[1] != '[' || s.back() != 'm') return false;
    for (char c : s.substr(2, s.size() - 3)) {
        if ((c < '0' || c > '9') && c != ';' && c != ':') return false;
    }
    return true;
}

// Every pen and visibility as one number: colours -1 to 15, three flags, hidden or not.
constexpr std::size_t kLooks = 17 * 17 * 8 * 2;

std::size_t lookIndex(const Pen& pen, bool hidden) {
    const auto colours = static_cast<std::size_t>((pen.foreground + 1) * 17 + pen.background + 1);
    const auto flags = static_cast<std::size_t>(pen.bold | pen.blink << 1 | pen.reverse << 2);
    return (colours * 8 + flags) * 2 + hidden;
}

std::string_view sgrParameters(std::string_view s) {
    const std::string_view p = s.substr(2, s.size() - 3);
    return p.empty() ? std::string_view("0") : p;
}

}  // namespace

PenSet::PenSet(const TerminalCaps& caps, ColourMode mode) : caps_(caps), mode_(mode) {
    for (int attr = 0; attr < 256; ++attr) {
        pens_[static_cast<std::size_t>(attr)] = penFor(static_cast<std::uint8_t>(attr), mode_);
    }
    // The lowest attribute with the same look, found through each look's first attribute:
    // looks differ in pen and in whether the character shows.
    std::array<std::int16_t, kLooks> first;
    first.fill(-1);
    for (int attr = 0; attr < 256; ++attr) {
        const auto a = static_cast<std::uint8_t>(attr);
        std::int16_t& owner = first[lookIndex(pens_[a], hidesCharacter(a))];
        if (owner < 0) owner = static_cast<std::int16_t>(attr);
        appearance_[a] = static_cast<std::uint8_t>(owner);
    }
    if (mode_ == ColourMode::Monochrome) return;
    for (int c = 0; c < 16; ++c) {
        foregrounds_[static_cast<std::size_t>(c)] = colourSequence(caps, mode_, c, false);
    }
    for (int c = 0; c < 8; ++c) {
        backgrounds_[static_cast<std::size_t>(c)] = colourSequence(caps, mode_, c, true);
    }
}

bool PenSet::hidesCharacter(std::uint8_t attr) const {
    return mode_ == ColourMode::Monochrome && (attr & 0x77) == 0;
}

void PenSet::add(std::string& out, const std::string& sequence) const {
    if (sequence.empty()) return;
    // Two SGR sequences in a row are one with both lists of parameters.
    const std::size_t last = out.rfind('\033');
    if (last != std::string::npos && isPlainSgr(std::string_view(out).substr(last)) &&
        isPlainSgr(sequence)) {
        const std::string merged = std::string(sgrParameters(std::string_view(out).substr(last)));
        out.resize(last);
        out += "\033[";
        out += merged;
        out += ';';
        out += sgrParameters(sequence);
        out += 'm';
        return;
    }
    out += sequence;
}

bool PenSet::change(std::string& out, const Pen& current, const Pen& wanted) const {
    if (current == wanted) return false;
    // Terminfo has no string that turns one attribute off: leaving bold, blink or reverse (or
    // going back to a default colour) starts again from sgr0, which resets the colours too.
    Pen from = current;
    const bool reset = (from.bold && !wanted.bold) || (from.blink && !wanted.blink) ||
                       (from.reverse && !wanted.reverse) ||
                       (from.foreground >= 0 && wanted.foreground < 0) ||
                       (from.background >= 0 && wanted.background < 0);
    if (reset) {
        add(out, caps_.sgr0);
        from = Pen{};
    }
    if (wanted.bold && !from.bold) add(out, caps_.bold);
    if (wanted.blink && !from.blink) add(out, caps_.blink);
    if (wanted.reverse && !from.reverse) add(out, caps_.reverse);
    if (wanted.foreground >= 0 && wanted.foreground != from.foreground) {
        add(out, foregrounds_[static_cast<std::size_t>(wanted.foreground)]);
    }
    if (wanted.background >= 0 && wanted.background != from.background) {
        add(out, backgrounds_[static_cast<std::size_t>(wanted.background)]);
    }
    return reset;
}

}  // namespace screen
