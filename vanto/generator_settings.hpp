// The values of all input forms, kept for the whole run of the program.
#pragma once

#include <cstdint>

namespace vanto {

// Selects a form and its generator.
enum class GeneratorKind : int {
    UniformIntegers = 1,
    UniformDecimals = 2,
    StandardNormal = 3,
    Normal = 4,
    ApproximateOnes = 5,
    ExactOnes = 6,
    Treatments = 7,
    Lottery = 8,
    Digits = 9,
};

// The kinds are numbered from 1 to the last without a gap.
inline constexpr int kKindCount = static_cast<int>(GeneratorKind::Digits);

struct GeneratorSettings {
    std::uint16_t seed = 0;
    std::int16_t quantity = 0;
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;
    double mean = 0.0;
    double standardDeviation = 0.0;
    double proportion = 0.0;
    std::int16_t treatments = 0;
    std::int16_t picks = 0;  // shared by the lottery and digit-sequence forms
    std::int16_t largest = 0;
    GeneratorKind kind = GeneratorKind::UniformIntegers;
};

}  // namespace vanto
