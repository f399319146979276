// The PC's colours as a terminal shows them, by colour mode.
#include "colour_path.hpp"

namespace screen {
namespace {

// PC colour number (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey) to
// the ANSI colour number, which orders red and blue the other way round.
constexpr int kAnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};

Rgb tableColour(int entry) {
    if (entry >= 232) {
        const auto grey = static_cast<std::uint8_t>(8 + 10 * (entry - 232));
        return {grey, grey, grey};
    }
    const int cube = entry - 16;
    return {static_cast<std::uint8_t>(kCubeLevels[cube / 36]),
            static_cast<std::uint8_t>(kCubeLevels[cube / 6 % 6]),
            static_cast<std::uint8_t>(kCubeLevels[cube % 6])};
}

int distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// "ESC [ 38;5;n m" or "ESC [ 38;2;r;g;b m" (48 for the background): the forms that terminals
// with a colour table or direct colour take where their description has no string for it.
std::string isoSequence(bool background, std::string_view parameters) {
    return std::string("\033[") + (background ? "48;" : "38;") + std::string(parameters) + "m";
}

// A direct-colour description may give the low values to its palette (xterm-direct: 0-7 are
// the ANSI colours); only a direct-colour expansion is the colour itself.
bool isDirectForm(std::string_view sequence, bool background) {
    const std::string_view colon = background ? "48:2" : "38:2";
    const std::string_view semicolon = background ? "48;2" : "38;2";
    return sequence.find(colon) != std::string_view::npos ||
           sequence.find(semicolon) != std::string_view::npos;
}

}  // namespace

std::optional<ColourMode> colourModeNamed(std::string_view name) {
    if (name == "rgb") return ColourMode::Direct;
    if (name == "256") return ColourMode::Table256;
    if (name == "16") return ColourMode::SixteenColours;
    if (name == "mono") return ColourMode::Monochrome;
    return std::nullopt;
}

ColourMode chooseColourMode(const TerminalCaps& caps, const ColourRequest& request) {
    if (request.chosen) {
        if (*request.chosen == ColourMode::SixteenColours && caps.colours < 16) {
            return ColourMode::EightColours;
        }
        return *request.chosen;
    }
    if (request.noColour || !caps.foreground.present() || !caps.background.present() ||
        caps.colours < 8) {
        return ColourMode::Monochrome;
    }
    if (caps.directColour || request.directAnnounced) return ColourMode::Direct;
    if (caps.colours >= 256) return ColourMode::Table256;
    if (caps.colours >= 16) return ColourMode::SixteenColours;
    return ColourMode::EightColours;
}

int nearestTableEntry(Rgb colour) {
    int best = 16;
    for (int entry = 17; entry < 256; ++entry) {
        if (distance(tableColour(entry), colour) < distance(tableColour(best), colour)) {
            best = entry;
        }
    }
    return best;
}

std::string colourSequence(const TerminalCaps& caps, ColourMode mode, int pcColour,
                           bool background) {
    const ParamCap& cap = background ? caps.background : caps.foreground;
    const Rgb rgb = kPcColours[static_cast<std::size_t>(pcColour)];
    // terminfo's string for a value, unless it means a direct colour where a palette entry is
    // wanted (direct-colour descriptions take values beyond their palette as 0xRRGGBB).
    const auto paletteEntry = [&cap, background](int value) {
        std::string sequence = cap(value);
        return isDirectForm(sequence, background) ? std::string() : sequence;
    };
    std::string sequence;
    switch (mode) {
        case ColourMode::Monochrome:
            return {};
        case ColourMode::EightColours:
        case ColourMode::SixteenColours: {
            const int ansi =
                kAnsiColour[pcColour & 7] + (mode == ColourMode::SixteenColours ? pcColour & 8 : 0);
            sequence = paletteEntry(ansi);
            if (sequence.empty()) {
                // ECMA-48's 30-37 and 40-47, and the bright 90-97 and 100-107.
                const int base = (background ? 40 : 30) + (ansi >= 8 ? 60 - 8 : 0);
                sequence = "\033[" + std::to_string(base + ansi) + "m";
            }
            return sequence;
        }
        case ColourMode::Table256: {
            const int entry = nearestTableEntry(rgb);
            if (caps.colours >= 256) sequence = paletteEntry(entry);
            return sequence.empty() ? isoSequence(background, "5;" + std::to_string(entry))
                                    : sequence;
        }
        case ColourMode::Direct: {
            if (caps.directColour && caps.colours >= 1 << 24) {
                sequence = cap(rgb.r << 16 | rgb.g << 8 | rgb.b);
                if (isDirectForm(sequence, background)) return sequence;
            }
            return isoSequence(background, "2;" + std::to_string(rgb.r) + ';' +
                                               std::to_string(rgb.g) + ';' + std::to_string(rgb.b));
        }
    }
    return {};
}

}  // namespace screen
