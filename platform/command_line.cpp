// Reading a program's options and operands, and the common answers to them.
#include "command_line.hpp"

#include <algorithm>
#include <ostream>

namespace platform {

bool CommandLine::has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(),
                       [name](const auto& option) { return option.first == name; });
}

std::optional<std::string> CommandLine::value(std::string_view name) const {
    for (const auto& [given, text] : options) {
        if (given == name) return text;
    }
    return std::nullopt;
}

CommandLine parseCommandLine(std::span<const char* const> args, std::span<const OptionSpec> specs) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            line.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (!arg.starts_with("--")) {
            line.error = "unknown option '" + std::string(arg) + "'";
            break;
        }
        const std::string_view body = arg.substr(2);
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const auto spec = std::find_if(specs.begin(), specs.end(),
                                       [name](const OptionSpec& s) { return s.name == name; });
        if (spec == specs.end()) {
            line.error = "unknown option '--" + std::string(name) + "'";
        } else if (line.has(name)) {
            line.error = "option '--" + std::string(name) + "' given twice";
        } else if (!spec->takesValue && equals != std::string_view::npos) {
            line.error = "option '--" + std::string(name) + "' takes no value";
        } else if (!spec->takesValue) {
            line.options.emplace_back(name, "");
        } else if (equals != std::string_view::npos) {
            line.options.emplace_back(name, body.substr(equals + 1));
        } else if (i + 1 < args.size()) {
            line.options.emplace_back(name, args[++i]);
        } else {
            line.error = "option '--" + std::string(name) + "' needs a value";
        }
    }
    return line;
}

CommandLine parseCommandLine(int argc, const char* const* argv, std::span<const OptionSpec> specs) {
    if (argc < 1) return {};
    return parseCommandLine({argv + 1, static_cast<std::size_t>(argc - 1)}, specs);
}

std::string_view suiteVersion() {
    return SUITE_VERSION;
}

std::optional<int> answerCommonOptions(const CommandLine& line, const ProgramUsage& usage,
                                       std::ostream& out, std::ostream& err, bool takesOperands) {
    if (!line.error.empty()) return usageError(usage, line.error, err);
    if (line.has(kHelpOption.name)) {
        out << usage.text;
        return out.flush() ? 0 : 1;
    }
    if (line.has(kVersionOption.name)) {
        out << usage.program << ' ' << suiteVersion() << '\n';
        return out.flush() ? 0 : 1;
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

}  // namespace platform
