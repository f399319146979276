// The terminal's options read from a command line.
#include "terminal_options.hpp"

namespace screen {

// Turns the parsed command line into terminal settings, and back into arguments for another
// program. A missing colour option leaves the mode unset, while a name that colourModeNamed
// doesn't know empties the whole result.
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

// The value is joined to its name, so "--colours 256" comes back as the single argument
// "--colours=256". Names aren't checked here.
std::vector<std::string> terminalArguments(const platform::CommandLine& line) {
    std::vector<std::string> arguments;
    if (const std::optional<std::string> name = line.value(kColoursOption.name)) {
        arguments.push_back("--" + std::string(kColoursOption.name) + "=" + *name);
    }
    if (line.has(kNoMouseOption.name)) arguments.push_back("--" + std::string(kNoMouseOption.name));
    return arguments;
}

}  // namespace screen
