// The input form of each generator kind, made from the kind's descriptor.
#include "form_table.hpp"

#include <variant>

#include "generator_kinds.hpp"

namespace vanto {

std::string_view formTitle(GeneratorKind kind) {
    return describe(kind).title;
}

namespace {

screen::FieldBinding settingBinding(const Setting& setting, GeneratorSettings& settings) {
    // The seed type is held in an unsigned 16-bit variable; the form parses it in 32 bits, so
    // that 65536 is refused as too large instead of wrapping to 0.
    return std::visit(
        [&settings](auto member) -> screen::FieldBinding { return &(settings.*member); },
        setting.member);
}

}  // namespace

std::vector<screen::FormField> formFields(GeneratorKind kind, GeneratorSettings& settings) {
    std::vector<screen::FormField> fields;
    for (const KindField& f : describe(kind).fields) {
        std::optional<screen::FieldRange> range;
        if (f.range) range = screen::FieldRange{f.range->lowest, f.range->highest};
        fields.push_back({f.row, f.col, std::string(f.prompt), std::string(f.mask),
                          settingBinding(f.setting, settings), range, std::string(f.help)});
    }
    return fields;
}

}  // namespace vanto
