// The input form of each generator kind: its title and its fields, bound to the settings.
#pragma once

#include <string_view>
#include <vector>

#include "generator_settings.hpp"
#include "screen/form.hpp"

namespace vanto {

std::string_view formTitle(GeneratorKind kind);

// The fields in the order the cursor visits them.
std::vector<screen::FormField> formFields(GeneratorKind kind, GeneratorSettings& settings);

}  // namespace vanto
