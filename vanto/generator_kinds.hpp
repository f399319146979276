// What each generator kind is, in one descriptor per kind: its form's title and fields, the
// names of its settings on the command line, its generator and check, and what its printout
// shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "generator_settings.hpp"
#include "generators.hpp"
#include "random_source.hpp"

namespace vanto {

// The member of the settings that a field edits, by the type the field holds: the seed type, a
// signed 16-bit number or a double.
using SettingMember = std::variant<std::uint16_t GeneratorSettings::*,
                                   std::int16_t GeneratorSettings::*, double GeneratorSettings::*>;

struct Setting {
    std::string_view name;  // as the command line gives it, name=value
    SettingMember member;
};

struct ValueRange {
    double lowest = 0.0;
    double highest = 0.0;
};

struct KindField {
    int row = 0;  // text-area position of the prompt; the entry area follows it directly
    int col = 0;
    std::string_view prompt;
    std::string_view mask;
    Setting setting;
    std::optional<ValueRange> range;  // none: the mask alone limits the value
    std::string_view help;            // shown on the MESSAGE LINE while the cursor is in it
};

// A printout of values: perLine to a line, each right-aligned in at least width characters with
// the decimals given (0: a whole number), then a results line.
struct ValueLines {
    int perLine = 0;
    std::size_t width = 0;
    int decimals = 0;
    std::string (*results)(const RunSummary& summary) = nullptr;
};

struct KindDescriptor {
    GeneratorKind kind;
    std::string_view title;             // in the form's top border
    std::span<const KindField> fields;  // in the order the cursor visits them
    void (*generate)(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
    // The check between two fields: the message when the settings fail it, or none.
    std::optional<std::string_view> (*crossFieldProblem)(const GeneratorSettings& settings);
    std::string (*header)(const GeneratorSettings& settings, std::uint16_t usedSeed);
    std::optional<ValueLines> values;  // none: the printout shows sets, one a line
};

const KindDescriptor& describe(GeneratorKind kind);

}  // namespace vanto
