// Lays out the summary rows: heading, rules, and one label with its answer per choice.
#include "summary_block.hpp"

#include <algorithm>
#include <string_view>

namespace consult {
namespace {

constexpr std::size_t kLabelColumn = 2;
constexpr std::size_t kValueColumn = 27;
constexpr std::size_t kFirstLineRow = 2;

void place(std::string& row, std::size_t column, std::string_view text) {
    row.replace(column, std::min(text.size(), row.size() - column),
                text.substr(0, row.size() - column));
}

}  // namespace

std::array<std::string, kSummaryRows> summaryBlock(const ConsultationChoices& choices) {
    std::array<std::string, kSummaryRows> rows;
    for (auto& row : rows) row.assign(kSummaryWidth, ' ');
    place(rows.front(), kLabelColumn, "SUMMARY OF YOUR CHOICES:");
    place(rows[kFirstLineRow - 1], 1, std::string(68, '-'));
    place(rows.back(), 1, std::string(68, '-'));

    // An option's summary text for the boxes that list options, the number for the others.
    int line = 0;
    for (int box = 1; box <= kChoiceBoxCount; ++box) {
        const ChoiceBoxSpec& spec = choiceBoxes()[static_cast<std::size_t>(box - 1)];
        for (const EntryFieldSpec& field : spec.fields) {
            ++line;
            std::string& row = rows[kFirstLineRow + static_cast<std::size_t>(line - 1)];
            place(row, kLabelColumn, summaryLabel(line, choices.analyticalFocus));
            const std::int16_t answer = choices.*field.field;
            if (spec.options.empty()) {
                place(row, kValueColumn, std::to_string(answer));
            } else {
                place(row, kValueColumn, summaryText(box, answer));
            }
        }
    }
    return rows;
}

}  // namespace consult
