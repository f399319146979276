// What the user may choose about the terminal on any program's command line: the colour mode
// (--colours=rgb|256|16|mono) and whether the program takes the mouse (--no-mouse).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "colour_path.hpp"
#include "platform/command_line.hpp"

namespace screen {

struct TerminalOptions {
    std::optional<ColourMode> colours;  // none: as the terminal and its surroundings say
    bool mouse = true;                  // false: clicks and the wheel stay the terminal's
};

inline constexpr platform::OptionSpec kColoursOption{"colours", true};
inline constexpr platform::OptionSpec kNoMouseOption{"no-mouse"};

// The options as given; none, with the problem in problem, for a colour mode with no name.
std::optional<TerminalOptions> terminalOptions(const platform::CommandLine& line,
                                               std::string& problem);
// The terminal's options as the command line gave them, for a program started from this one
// (the tutorial), so that it shows its screens the same way.
std::vector<std::string> terminalArguments(const platform::CommandLine& line);

}  // namespace screen
