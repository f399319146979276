// Reading a program's options and operands, and the common answers to them.
#include "command_line.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

namespace platform {

// Turns argument strings into a CommandLine and gives the answers that programs share.
// parseCommandLine walks the arguments once, hands option-like ones to readOption and collects the
// rest as operands; options are then looked up by their long name. A parse problem is only
// recorded in the line's error, and answerCommonOptions or the caller has to act on it. Exit
// statuses are returned to the caller, not acted on here: 0 for success, 1 for failed output, 2
// for a wrong line.
bool CommandLine::has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(),
                       [name](const auto& option) { return option.first == name; });
}

std::optional<std::string> CommandLine::value(std::string_view name) const {
    for (const auto& [given, text] : options) {
        // A flag that was given yields an empty string, so an absent option is told apart only by
        // nullopt.
        if (given == name) return text;
    }
    return std::nullopt;
}

namespace {

// The result points into the caller's specs, not to a copy, so it is valid only as long as they
// are.
const OptionSpec* findSpec(std::span<const OptionSpec> specs, auto matches) {
    const auto spec = std::find_if(specs.begin(), specs.end(), matches);
    return spec == specs.end() ? nullptr : &*spec;
}

// Reads the option args[i] into line, with its value (moving i past a value given as the next
// argument); returns what is wrong with it, or nothing when nothing is.
std::string readOption(std::span<const char* const> args, std::size_t& i,
                       std::span<const OptionSpec> specs, CommandLine& line) {
    const std::string_view arg = args[i];
    const OptionSpec* spec = nullptr;
    std::optional<std::string_view> attached;  // the value of --name=VALUE
    if (arg.starts_with("--")) {
        const std::string_view body = arg.substr(2);
        const std::size_t equals = body.find('=');
        // Without '=' equals is npos and substr takes the whole body; "printer=lab" splits into
        // "printer" and "lab".
        const std::string_view name = body.substr(0, equals);
        if (equals != std::string_view::npos) attached = body.substr(equals + 1);
        spec = findSpec(specs, [name](const OptionSpec& s) { return s.name == name; });
        if (spec == nullptr) return "unknown option '--" + std::string(name) + "'";
    } else {
        // An option without a letter holds '\0', which arg[1] can't be in a two-character
        // argument, so it never matches here. Longer forms such as "-hx" are unknown.
        if (arg.size() == 2) {
            spec = findSpec(specs, [arg](const OptionSpec& s) { return s.letter == arg[1]; });
        }
        if (spec == nullptr) return "unknown option '" + std::string(arg) + "'";
    }
    // Options are stored under their long name whichever form was typed, so -h followed by --help
    // counts as given twice.
    const std::string name(spec->name);
    if (line.has(name)) return "option '--" + name + "' given twice";
    if (!spec->takesValue) {
        // attached is set even for an empty value, so "--help=" is refused too, while "--printer="
        // is accepted with an empty value.
        if (attached) return "option '--" + name + "' takes no value";
        line.options.emplace_back(name, "");
    } else if (attached) {
        line.options.emplace_back(name, *attached);
    } else if (i + 1 < args.size()) {
        // The next argument is taken as the value whatever it looks like, even one starting with
        // '-'. Advancing i keeps the caller's loop from reading it again as an operand or option.
        line.options.emplace_back(name, args[++i]);
    } else {
        return "option '--" + name + "' needs a value";
    }
    return {};
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> args, std::span<const OptionSpec> specs,
                             WrongArguments wrong) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The lone "-" is tested before the dash check, as it is an operand; after "--" even
        // "--help" is one.
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            line.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string problem = readOption(args, i, specs, line);
        // readOption adds to the line only when it finds no problem, so an ignored piece leaves no
        // option behind. When refused, reading stops at the first problem, and what was read
        // before it stays in the line.
        if (!problem.empty() && wrong == WrongArguments::Refused) {
            line.error = std::move(problem);
            break;
        }
    }
    return line;
}

CommandLine parseCommandLine(int argc, const char* const* argv, std::span<const OptionSpec> specs,
                             WrongArguments wrong) {
    // With argc 0 there is no program name to skip, and argc - 1 would turn into a huge span size.
    if (argc < 1) return {};
    return parseCommandLine({argv + 1, static_cast<std::size_t>(argc - 1)}, specs, wrong);
}

std::string_view suiteVersion() {
    return SUITE_VERSION;
}

std::optional<int> answerCommonOptions(const CommandLine& line, const ProgramUsage& usage,
                                       std::ostream& out, std::ostream& err, bool takesOperands) {
    // The error comes first, so a wrong line gets status 2 even if it also holds --help. Operands
    // are checked last, so --help with a stray operand still shows the usage.
    if (!line.error.empty()) return usageError(usage, line.error, err);
    if (line.has(kHelpOption.name)) {
        out << usage.text;
        return finishOutput(out, usage, err);
    }
    if (line.has(kVersionOption.name)) {
        out << usage.program << ' ' << suiteVersion() << '\n';
        return finishOutput(out, usage, err);
    }
    if (!takesOperands && !line.operands.empty()) {
        return usageError(usage, "unexpected '" + line.operands[0] + "'", err);
    }
    return std::nullopt;
}

int usageError(const ProgramUsage& usage, std::string_view problem, std::ostream& err) {
    err << usage.program << ": " << problem << '\n' << usage.text;
    return 2;
}

PrinterRequest printerRequest(const CommandLine& line) {
    return {line.value(kPrinterOption.name).value_or(""),
            line.value(kPrintFileOption.name).value_or("")};
}

std::optional<int> refusePrinterOptions(const CommandLine& line, std::string_view mode,
                                        const ProgramUsage& usage, std::ostream& err) {
    for (const OptionSpec& option : {kPrinterOption, kPrintFileOption}) {
        if (line.has(option.name)) {
            return usageError(usage,
                              "--" + std::string(option.name) + " does not go with --" +
                                  std::string(mode) + ", which writes to standard output",
                              err);
        }
    }
    return std::nullopt;
}

int finishOutput(std::ostream& out, const ProgramUsage& usage, std::ostream& err) {
    if (out.flush()) return 0;
    // Once a write has failed the stream makes no more calls, so errno still tells why.
    const int failure = errno;
    err << usage.program
        << ": cannot write the output: " << (failure != 0 ? std::strerror(failure) : "write error")
        << '\n';
    return 1;
}

}  // namespace platform
