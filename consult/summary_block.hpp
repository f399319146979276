// The rows that summarise the choices, as the SUMMARY BOX shows them and the report copies them.
#pragma once

#include <array>
#include <string>

#include "choice_catalogue.hpp"
#include "consultation_choices.hpp"

namespace consult {

// A heading, a rule, one line per answer and a closing rule.
inline constexpr int kSummaryRows = kSummaryLineCount + 3;
inline constexpr int kSummaryWidth = 70;  // the interior width of the SUMMARY BOX

// Every row is exactly kSummaryWidth characters, blanks included.
std::array<std::string, kSummaryRows> summaryBlock(const ConsultationChoices& choices);

}  // namespace consult
