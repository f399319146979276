// How the PC's 16 text colours reach a terminal: as their exact values (direct colour), as the
// nearest entries of the 256-colour table, as the terminal's own 16 or 8 ANSI colours, or not
// at all (monochrome); which of these a terminal gets, and the sequence for each colour.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal_caps.hpp"

namespace screen {

enum class ColourMode { Monochrome, EightColours, SixteenColours, Table256, Direct };

struct Rgb {
    std::uint8_t r, g, b;
};

// The PC's colours by number: black, blue, green, cyan, red, magenta, brown, light grey, then
// the bright eight with 85 added to the low components.
inline constexpr std::array<Rgb, 16> kPcColours{{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

// What the terminal and its surroundings ask for, besides its description.
struct ColourRequest {
    std::optional<ColourMode> chosen;  // given by the user; overrides everything else
    bool noColour = false;             // NO_COLOR is set
    bool directAnnounced = false;      // COLORTERM says truecolor or 24bit
};

// The user's name for a mode: "rgb", "256", "16" or "mono"; nothing for any other.
std::optional<ColourMode> colourModeNamed(std::string_view name);

// Without a choice: monochrome where the terminal has no colours or NO_COLOR is set, direct
// colour where terminfo (RGB, Tc) or COLORTERM says so, else the table or the ANSI colours by
// the number terminfo gives. A choice of 16 gives 8 colours (bright through bold) where the
// terminal has fewer than 16.
ColourMode chooseColourMode(const TerminalCaps& caps, const ColourRequest& request);

// The entry of the 256-colour table nearest to a colour, among the 240 (16-255: the 6 x 6 x 6
// cube and the grey ramp) whose values every terminal shares; 0-15 are the themable ANSI ones.
int nearestTableEntry(Rgb colour);

// The sequence that sets a PC colour (0-15 foreground, 0-7 background) in a colour mode: from
// terminfo where it has one for the value, else in the ISO 8613-6 form that terminals with
// that many colours understand. Empty in monochrome.
std::string colourSequence(const TerminalCaps& caps, ColourMode mode, int pcColour,
                           bool background);

}  // namespace screen
