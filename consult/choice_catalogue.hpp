// The constant catalogue of the seven choice boxes and the texts the summary shows for them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "consultation_choices.hpp"

namespace consult {

inline constexpr int kChoiceBoxCount = 7;
inline constexpr int kSummaryLineCount = 9;
inline constexpr int kSummaryLabelLength = 24;

// One option of boxes 1 to 6: the line in the box (its number is part of the text), an optional
// continuation line, and the short text of the summary.
struct ChoiceOption {
    std::string_view line;
    std::string_view continuation;
    std::string_view summary;
};

struct EntryFieldSpec {
    std::string_view prompt;
    std::string_view entryTemplate;  // one 'U' per digit position
    int minimum = 0;
    int maximum = 0;
    std::int16_t ConsultationChoices::*field = nullptr;
    std::string_view helpKeyword;
    std::span<const std::string_view> explanation;  // lines shown above the field
};

struct ChoiceBoxSpec {
    std::string_view title;  // leading and trailing blanks belong to it
    std::span<const ChoiceOption> options;
    std::span<const EntryFieldSpec> fields;
};

// The seven boxes in order; box k is element k - 1.
std::span<const ChoiceBoxSpec, kChoiceBoxCount> choiceBoxes();

// Summary text of an option of box 1 to 6; empty for a box or option out of range.
std::string_view summaryText(int box, int option);

// Label of summary line 1 to 9; lines 8 and 9 depend on the analytical focus. Empty for any
// other line.
std::string_view summaryLabel(int line, int analyticalFocus);

}  // namespace consult
