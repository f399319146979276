// The four rule families: each adds, in report order, the sections its table names.
#pragma once

#include "consultation_choices.hpp"
#include "report_assembly.hpp"

namespace consult {

// Shorthands for the rule tables.
inline constexpr SectionKind kD = SectionKind::Descriptive;
inline constexpr SectionKind kI = SectionKind::Inferential;

void addUnivariateRecommendations(const ConsultationChoices& choices, SectionList& sections);
void addBivariateRecommendations(const ConsultationChoices& choices, SectionList& sections);
void addMultivariateRecommendations(const ConsultationChoices& choices, SectionList& sections);
void addComparisonRecommendations(const ConsultationChoices& choices, SectionList& sections);

}  // namespace consult
