// Test support: whole files read and written as bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// The whole content of a file, or empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Replaces the file's content with exactly these bytes.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace support
