// vanto without the screen: one run from settings given on the command line, written to standard
// output as the printer receives it or as CSV.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "generator_settings.hpp"
#include "platform/command_line.hpp"

namespace vanto {

// The settings of a kind's form as "name=value" arguments, or what is wrong with them.
struct CheckedSettings {
    GeneratorSettings settings;
    std::string problem;  // empty when the settings passed every check of the form
    bool usage = false;   // the problem is with the arguments themselves, not with a value
};

// KIND (1 to 9) and its settings; each value is checked as its form field takes it, every field
// of the form then as the form accepts it (one not given holds 0), then the kind's check
// between two fields.
CheckedSettings checkSettings(std::span<const std::string> arguments);

// Writes the run to out and returns 0; wrong arguments or settings return 2 with the message on
// err, followed by the usage for wrong arguments.
int runGeneratorCommand(std::span<const std::string> arguments, bool csv,
                        const platform::ProgramUsage& usage, std::ostream& out, std::ostream& err);

}  // namespace vanto
