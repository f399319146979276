// Test support: every set of answers a session can reach, box by box, with the box 7 numbers at
// the values where the rules and checks change their outcome.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "consult/choice_check.hpp"
#include "consult/consultation_choices.hpp"

namespace support {

// Sample sizes at the thresholds the rules use (below 100, at most 300, at most 500) and the
// field's limits.
inline constexpr std::array<std::int16_t, 8> kCaseCountSteps{3, 99, 100, 300, 301, 500, 501, 9999};
// Variable counts: one, the smallest several, one more, the field's maximum.
inline constexpr std::array<std::int16_t, 4> kVariableCountSteps{1, 2, 3, 20};

// Sub-sample counts around 0, 1, 2 and twice the variable count, and the field's maximum.
inline std::vector<std::int16_t> subSampleCountSteps(std::int16_t variableCount) {
    const int twice = 2 * variableCount;
    std::vector<std::int16_t> steps;
    for (int n : {0, 1, 2, 3, twice - 1, twice, twice + 1, 99}) {
        if (n >= 0 && n <= 99) steps.push_back(static_cast<std::int16_t>(n));
    }
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

// Calls visit(choices, box, contradiction) for every record that reaches a box with checks
// (2 to 7): each earlier box's option in its range and accepted by that box's check, this box's
// answers filled in (box 7 at the steps above), the answers of later boxes still 0. The check of
// the box decides whether the session goes on from there.
inline void forEachAnswerSetReachingABox(
    const std::function<void(const consult::ConsultationChoices&, int box, consult::Contradiction)>&
        visit) {
    consult::ConsultationChoices c;
    const auto passes = [&](int box) {
        const consult::Contradiction found = consult::checkChoices(c, box);
        visit(c, box, found);
        return found == consult::Contradiction::None;
    };
    for (c.samplingType = 1; c.samplingType <= 3; ++c.samplingType) {
        for (c.independence = 1; c.independence <= 3; ++c.independence) {
            if (!passes(2)) continue;
            for (c.analyticalFocus = 1; c.analyticalFocus <= 4; ++c.analyticalFocus) {
                if (!passes(3)) continue;
                for (c.complexity = 1; c.complexity <= 5; ++c.complexity) {
                    if (!passes(4)) continue;
                    for (c.dependentLevel = 1; c.dependentLevel <= 6; ++c.dependentLevel) {
                        if (!passes(5)) continue;
                        for (c.independentLevel = 1; c.independentLevel <= 6;
                             ++c.independentLevel) {
                            if (!passes(6)) continue;
                            for (const std::int16_t cases : kCaseCountSteps) {
                                for (const std::int16_t variables : kVariableCountSteps) {
                                    for (const std::int16_t subSamples :
                                         subSampleCountSteps(variables)) {
                                        c.caseCount = cases;
                                        c.variableCount = variables;
                                        c.subSampleCount = subSamples;
                                        passes(7);
                                    }
                                }
                            }
                            c.caseCount = c.variableCount = c.subSampleCount = 0;
                        }
                        c.independentLevel = 0;
                    }
                    c.dependentLevel = 0;
                }
                c.complexity = 0;
            }
            c.analyticalFocus = 0;
        }
    }
}

// Every record a session can reach the SUMMARY BOX with.
inline std::vector<consult::ConsultationChoices> validChoiceCombinations() {
    std::vector<consult::ConsultationChoices> all;
    forEachAnswerSetReachingABox(
        [&all](const consult::ConsultationChoices& c, int box, consult::Contradiction found) {
            if (box == 7 && found == consult::Contradiction::None) all.push_back(c);
        });
    return all;
}

}  // namespace support
