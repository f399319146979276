// The 12 rows that summarise the choices, as the SUMMARY BOX shows them and the report copies them.
#pragma once

#include <array>
#include <string>

#include "consultation_choices.hpp"

namespace consult {

inline constexpr int kSummaryRows = 12;
inline constexpr int kSummaryWidth = 70;  // the interior width of the SUMMARY BOX

// Every row is exactly kSummaryWidth characters, blanks included.
std::array<std::string, kSummaryRows> summaryBlock(const ConsultationChoices& choices);

}  // namespace consult
