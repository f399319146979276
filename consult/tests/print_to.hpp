// Test support: how GoogleTest shows the engine's values in a failure, so that a failing rule
// names the keyword and the kind that differ.
#pragma once

#include <ostream>

#include "consult/consultation_choices.hpp"
#include "consult/report_assembly.hpp"

namespace consult {

inline void PrintTo(SectionKind kind, std::ostream* os) {
    *os << (kind == SectionKind::Descriptive ? "D" : "I");
}

inline void PrintTo(const SectionRef& section, std::ostream* os) {
    PrintTo(section.kind, os);
    *os << " \"" << section.keyword << '"';
}

inline void PrintTo(const ConsultationChoices& c, std::ostream* os) {
    *os << "{sampling " << c.samplingType << ", independence " << c.independence << ", focus "
        << c.analyticalFocus << ", complexity " << c.complexity << ", dependent "
        << c.dependentLevel << ", independent " << c.independentLevel << ", cases " << c.caseCount
        << ", variables " << c.variableCount << ", sub-samples " << c.subSampleCount << '}';
}

}  // namespace consult
