// The command line of a program: options written --name, --name VALUE or --name=VALUE (some
// also -x), and operands; the answers every program gives to --help and --version and to a
// wrong line.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "printer_choice.hpp"

namespace platform {

struct OptionSpec {
    std::string_view name;  // without the leading "--"
    bool takesValue = false;
    char letter = '\0';  // the one-letter form written -x, if the option has one
};

// --help (or -h) and --version: every program takes them.
inline constexpr OptionSpec kHelpOption{"help", false, 'h'};
inline constexpr OptionSpec kVersionOption{"version"};

struct CommandLine {
    std::vector<std::pair<std::string, std::string>> options;  // as given; a flag's value is empty
    std::vector<std::string> operands;
    std::string error;  // what is wrong with the line; empty when nothing is

    bool has(std::string_view name) const;
    std::optional<std::string> value(std::string_view name) const;
};

// What a wrong piece of a command line does: it makes the line wrong, or it is passed over as
// though it were not there (for a program that ignores what it does not know).
enum class WrongArguments { Refused, Ignored };

// Reads the arguments after the program's name. "--" ends the options; "-" and anything that
// does not start with "-" is an operand. An option missing from specs, a missing value, a value
// given to a flag and an option given twice are wrong pieces.
CommandLine parseCommandLine(std::span<const char* const> args, std::span<const OptionSpec> specs,
                             WrongArguments wrong = WrongArguments::Refused);
// The same for the arguments main receives, the program's name first.
CommandLine parseCommandLine(int argc, const char* const* argv, std::span<const OptionSpec> specs,
                             WrongArguments wrong = WrongArguments::Refused);

// The version of the suite, as its build names it.
std::string_view suiteVersion();

struct ProgramUsage {
    std::string_view program;
    std::string_view text;  // the usage, from "Usage:" to its last line end
};

// --help writes the usage to out, --version the program's name and version; a wrong line, or
// an operand where takesOperands says the program takes none, writes the problem and the usage
// to err. Returns the exit status (0, or 2 for a wrong line) when the program has nothing more to
// do, nothing when it is to go on.
std::optional<int> answerCommonOptions(const CommandLine& line, const ProgramUsage& usage,
                                       std::ostream& out, std::ostream& err,
                                       bool takesOperands = false);

// A wrong command line found by the program itself: the problem and the usage go to err.
int usageError(const ProgramUsage& usage, std::string_view problem, std::ostream& err);

// The options that choose where printed text goes.
inline constexpr OptionSpec kPrinterOption{"printer", true};
inline constexpr OptionSpec kPrintFileOption{"print-file", true};

// What the command line asked of the printer; empty when not given.
PrinterRequest printerRequest(const CommandLine& line);

// A command-line mode writes to standard output and prints nothing, so the printer options do
// not apply to it: given with the option `mode` (without its "--"), the first of them is refused
// as a wrong line (status 2). Nothing when neither is given.
std::optional<int> refusePrinterOptions(const CommandLine& line, std::string_view mode,
                                        const ProgramUsage& usage, std::ostream& err);

// Flushes out and returns the exit status: 0 when everything written to it went out, 1 when a
// write failed (a full disk, a closed standard output), with a message naming the error on err.
int finishOutput(std::ostream& out, const ProgramUsage& usage, std::ostream& err);

}  // namespace platform
