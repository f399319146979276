// The checks between the answers of the choice boxes.
#pragma once

#include <string_view>

#include "consultation_choices.hpp"

namespace consult {

enum class Contradiction {
    kNone,
    kBox1,  // the last entry contradicts box 1
    kBox2,
    kBox3,
    kBox4,
    kBox6,
    kTooManyVariables,
    kTooFewVariables,
    kTooFewSubSamples,
};

// The first contradiction between the answer of box k (2 to 7) and the earlier answers, or
// kNone; any other box passes.
Contradiction checkChoices(const ConsultationChoices& choices, int box);

// The MESSAGE LINE text of a contradiction; empty for kNone.
std::string_view contradictionMessage(Contradiction contradiction);

}  // namespace consult
