// Lays out the summary rows: heading, rules, and one label with its answer per choice.
#include "summary_block.hpp"

#include <algorithm>
#include <string_view>

#include "choice_catalogue.hpp"

namespace consult {
namespace {

constexpr std::size_t kLabelColumn = 2;
constexpr std::size_t kValueColumn = 27;

void place(std::string& row, std::size_t column, std::string_view text) {
    row.replace(column, std::min(text.size(), row.size() - column),
                text.substr(0, row.size() - column));
}

}  // namespace

std::array<std::string, kSummaryRows> summaryBlock(const ConsultationChoices& choices) {
    std::array<std::string, kSummaryRows> rows;
    for (auto& row : rows) row.assign(kSummaryWidth, ' ');
    place(rows[0], kLabelColumn, "SUMMARY OF YOUR CHOICES:");
    place(rows[1], 1, std::string(68, '-'));
    place(rows[11], 1, std::string(68, '-'));

    const std::array<std::int16_t, 6> options{choices.samplingType,    choices.independence,
                                              choices.analyticalFocus, choices.complexity,
                                              choices.dependentLevel,  choices.independentLevel};
    const std::array<std::int16_t, 3> numbers{choices.caseCount, choices.variableCount,
                                              choices.subSampleCount};
    for (int line = 1; line <= kSummaryLineCount; ++line) {
        std::string& row = rows[static_cast<std::size_t>(line + 1)];
        place(row, kLabelColumn, summaryLabel(line, choices.analyticalFocus));
        if (line <= 6) {
            place(row, kValueColumn,
                  summaryText(line, options[static_cast<std::size_t>(line - 1)]));
        } else {
            place(row, kValueColumn, std::to_string(numbers[static_cast<std::size_t>(line - 7)]));
        }
    }
    return rows;
}

}  // namespace consult
