// The answers of a Consulting Session: one record for the whole run, zero at start.
#pragma once

#include <cstdint>

namespace consult {

// The fields hold whatever the choice boxes stored; consumers treat a value outside a field's
// range as no option at all.
struct ConsultationChoices {
    std::int16_t samplingType = 0;      // box 1, 1..3
    std::int16_t independence = 0;      // box 2, 1..3
    std::int16_t analyticalFocus = 0;   // box 3, 1..4
    std::int16_t complexity = 0;        // box 4, 1..5
    std::int16_t dependentLevel = 0;    // box 5, 1..6
    std::int16_t independentLevel = 0;  // box 6, 1..6
    std::int16_t caseCount = 0;         // box 7, 3..9999
    std::int16_t variableCount = 0;     // box 7, 1..20
    std::int16_t subSampleCount = 0;    // box 7, 0..99
    bool operator==(const ConsultationChoices&) const = default;
};

}  // namespace consult
