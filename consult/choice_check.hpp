// The checks between the answers of the choice boxes.
#pragma once

#include <string_view>

#include "consultation_choices.hpp"

namespace consult {

enum class Contradiction {
    None,
    Box1,  // the last entry contradicts box 1
    Box2,
    Box3,
    Box4,
    Box6,
    TooManyVariables,
    TooFewVariables,
    TooFewSubSamples,
};

// The first contradiction between the answer of box k (2 to 7) and the earlier answers, or
// None; any other box passes.
Contradiction checkChoices(const ConsultationChoices& choices, int box);

// The MESSAGE LINE text of a contradiction; empty for None.
std::string_view contradictionMessage(Contradiction contradiction);

}  // namespace consult
