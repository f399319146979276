// The settings of a run of one kind, seed and quantity, the rest left at their defaults.
#pragma once

#include <cstdint>

#include "vanto/generator_settings.hpp"

namespace vanto {

inline GeneratorSettings settingsFor(GeneratorKind kind, std::uint16_t seed, int quantity) {
    GeneratorSettings s;
    s.kind = kind;
    s.seed = seed;
    s.quantity = static_cast<std::int16_t>(quantity);
    return s;
}

}  // namespace vanto
