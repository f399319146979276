// The terminal's options read from a command line.
#include "terminal_options.hpp"

namespace screen {

std::optional<TerminalOptions> terminalOptions(const platform::CommandLine& line,
                                               std::string& problem) {
    TerminalOptions options;
    if (const std::optional<std::string> name = line.value(kColoursOption.name)) {
        options.colours = colourModeNamed(*name);
        if (!options.colours) {
            problem = "--colours takes rgb, 256, 16 or mono, not '" + *name + "'";
            return std::nullopt;
        }
    }
    options.mouse = !line.has(kNoMouseOption.name);
    return options;
}

}  // namespace screen
