// Finding files the programs look for in the current directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "./name" when the current directory holds a normal file (or a link to one) of exactly that
// name; nothing for directories, devices, missing files and names that contain a '/'.
std::optional<std::string> findInCurrentDirectory(std::string_view name);

}  // namespace platform
