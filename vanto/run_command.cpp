// One run from the command line: the forms' own fields check the settings, the generators and the
// printed stream make the output.
#include "run_command.hpp"

#include <array>
#include <charconv>
#include <ostream>
#include <vector>

#include "form_table.hpp"
#include "generator_kinds.hpp"
#include "generators.hpp"
#include "printed_stream.hpp"
#include "screen/form.hpp"

namespace vanto {
namespace {

// The name of the setting that the kind's field i edits.
std::string_view settingName(GeneratorKind kind, std::size_t i) {
    // The index is shared with the vector from formFields, so both must list a kind's fields in
    // the same order.
    return describe(kind).fields[i].setting.name;
}

CheckedSettings usageProblem(std::string problem) {
    // The true sets the usage flag, on which runGeneratorCommand prints the usage along with the
    // message.
    return {{}, std::move(problem), true};
}

std::string number(double v) {
    std::array<char, 32> text{};
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.3 stays "0.3". That never needs more than 24 characters, so the buffer cannot run out.
    const auto end = std::to_chars(text.data(), text.data() + text.size(), v).ptr;
    return {text.data(), end};
}

// Writes each piece to the output as it is made, as the printer would receive it.
class StreamOutput : public PieceOutput {
  public:
    explicit StreamOutput(std::ostream& out) : out_(out) {}
    void write(std::string_view piece) override { out_ << piece; }

  private:
    std::ostream& out_;
};

// The values as CSV: the settings as comment lines, a header, one line per number.
class CsvSink : public RunSink {
  public:
    CsvSink(GeneratorSettings& settings, std::ostream& out) : settings_(settings), out_(out) {}

    void begin(std::uint16_t usedSeed) override {
        // The last character of the form's title is left out of the comment line below.
        const std::string_view title = formTitle(settings_.kind);
        out_ << "# vanto " << static_cast<int>(settings_.kind) << ':'
             << title.substr(0, title.size() - 1) << '\n';
        out_ << "# seed=" << usedSeed;
        // The two seeds differ when the exact-ones search moved on: asked for 11 with 10 values
        // and 0.45, it uses 15, and the line reads "# seed=15 (seed 11 was asked for)".
        if (usedSeed != settings_.seed) out_ << " (seed " << settings_.seed << " was asked for)";
        out_ << '\n';
        const std::vector<screen::FormField> fields = formFields(settings_.kind, settings_);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The seed has its own line above, with the seed really used, so it is skipped among
            // the other settings.
            const std::string_view name = settingName(settings_.kind, i);
            if (name != "seed")
                out_ << "# " << name << '=' << number(boundValue(fields[i])) << '\n';
        }
        out_ << (hasValueLines(settings_.kind) ? "item,value\n" : "set,item,value\n");
    }
    void value(int position, double v) override {
        // Positions count from 0, the items in the CSV from 1. The decimals are those of the
        // printout.
        out_ << position + 1 << ',' << valueText(settings_.kind, v) << '\n';
    }
    void set(std::span<const std::int16_t> values) override {
        // A set arrives without a position, so the sink numbers the sets itself, and a second run
        // needs a new sink.
        ++sets_;
        for (std::size_t i = 0; i < values.size(); ++i) {
            out_ << sets_ << ',' << i + 1 << ',' << values[i] << '\n';
        }
    }
    // The summary is dropped, so the CSV holds no results line.
    void end(const RunSummary&) override {}

  private:
    GeneratorSettings& settings_;
    std::ostream& out_;
    int sets_ = 0;
};

}  // namespace

CheckedSettings checkSettings(std::span<const std::string> arguments) {
    int kind = 0;
    if (!arguments.empty()) {
        const std::string& text = arguments.front();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), kind);
        // Both tests are needed: "3x" parses as 3 without an error but stops before the end of the
        // text. Kind 0 then fails the range test below, as does an empty argument list.
        if (error != std::errc() || end != text.data() + text.size()) kind = 0;
    }
    if (kind < 1 || kind > kKindCount) return usageProblem("KIND must be a number from 1 to 9");

    CheckedSettings checked;
    GeneratorSettings& s = checked.settings;
    s.kind = static_cast<GeneratorKind>(kind);
    // The fields are bound to s, which is the settings part of the result, so storing through a
    // field fills in the record that is returned.
    const std::vector<screen::FormField> fields = formFields(s.kind, s);
    std::vector<bool> given(fields.size(), false);
    // Skipping the first argument is valid because an empty list has already returned above.
    for (const std::string& argument : arguments.subspan(1)) {
        // The first equals sign splits the argument; later ones belong to the value, and "seed="
        // passes an empty entry to the field's check.
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            return usageProblem("'" + argument + "' is not a setting written name=value");
        }
        const std::string_view name = std::string_view(argument).substr(0, equals);
        std::size_t i = 0;
        while (i < fields.size() && settingName(s.kind, i) != name) ++i;
        if (i == fields.size()) {
            return usageProblem("kind " + std::to_string(kind) + " has no setting '" +
                                std::string(name) + "'");
        }
        if (given[i]) return usageProblem("'" + std::string(name) + "' is given twice");
        given[i] = true;
        const screen::ParsedEntry entry =
            screen::checkEntry(fields[i], std::string_view(argument).substr(equals + 1));
        // A bad value leaves usage false, so the caller prints the message alone, without the
        // usage text.
        if (entry.error != screen::EntryError::None) {
            checked.problem =
                std::string(name) + ": " + std::string(screen::entryErrorMessage(entry.error));
            return checked;
        }
        screen::storeValue(fields[i], entry.value);
    }
    // This second pass also covers settings that were not given, whose initial value may not be
    // acceptable to their field.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const screen::EntryError error =
            screen::checkFieldValue(fields[i], screen::boundValue(fields[i]));
        if (error != screen::EntryError::None) {
            checked.problem = std::string(settingName(s.kind, i)) + ": " +
                              std::string(screen::entryErrorMessage(error));
            return checked;
        }
    }
    // The check between two fields comes last, when each field has passed its own.
    if (const auto problem = crossFieldProblem(s)) checked.problem = *problem;
    return checked;
}

int runGeneratorCommand(std::span<const std::string> arguments, bool csv,
                        const platform::ProgramUsage& usage, std::ostream& out, std::ostream& err) {
    CheckedSettings checked = checkSettings(arguments);
    // This test must come first: a usage problem also fills in the problem text, and the next
    // branch would report it without the usage.
    if (checked.usage) return platform::usageError(usage, checked.problem, err);
    if (!checked.problem.empty()) {
        err << usage.program << ": " << checked.problem << '\n';
        return 2;
    }
    RandomSource source;
    StreamOutput printed(out);
    PrintedStream stream(checked.settings, printed);
    CsvSink values(checked.settings, out);
    // The cast gives both arms of the conditional a common type. Both sinks exist in either case,
    // but neither writes anything until generate calls it.
    generate(checked.settings, source, csv ? static_cast<RunSink&>(values) : stream);
    return platform::finishOutput(out, usage, err);
}

}  // namespace vanto
