// The help text file: its name and the size of the section store that holds it.
#pragma once

#include <string_view>

namespace consult {

inline constexpr std::string_view kHelpFile = "mirlant.hlp";
inline constexpr int kHelpCapacity = 270;
inline constexpr int kHelpWidth = 512;

}  // namespace consult
