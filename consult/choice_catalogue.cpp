// Looking up the catalogue's texts by box, option and summary line.
#include "choice_catalogue.hpp"

namespace consult {
namespace {

// The entry field whose answer stands on summary line 1 to kSummaryLineCount, or none.
const EntryFieldSpec* fieldOfLine(int line) {
    for (const ChoiceBoxSpec& box : kChoiceBoxes) {
        for (const EntryFieldSpec& field : box.fields) {
            if (--line == 0) return &field;
        }
    }
    return nullptr;
}

}  // namespace

std::string_view summaryText(int box, int option) {
    if (box < 1 || box > kChoiceBoxCount) return {};
    const auto options = kChoiceBoxes[static_cast<std::size_t>(box - 1)].options;
    if (option < 1 || option > static_cast<int>(options.size())) return {};
    return options[static_cast<std::size_t>(option - 1)].summary;
}

std::string_view summaryLabel(int line, int analyticalFocus) {
    const EntryFieldSpec* field = fieldOfLine(line);
    if (field == nullptr) return {};
    const bool comparing = analyticalFocus >= AnalyticalFocus::kDifferences;
    return comparing && !field->comparisonLabel.empty() ? field->comparisonLabel
                                                        : field->summaryLabel;
}

}  // namespace consult
