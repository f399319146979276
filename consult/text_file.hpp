// Opening the store's files for reading: only regular files, and never waiting on the way.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "section_store.hpp"

namespace consult {

// The file at path opened for reading when it is a regular file (or a link to one); nullptr for a
// pipe, a device, a directory or a missing file. A pipe or a device would block the open or
// never end, so the open does not wait and the file's type is checked on what was opened.
std::FILE* openRegularFile(const std::filesystem::path& path);

// 64-bit FNV-1a over bytes, continuing from hash: cheap, and any changed, lost or added byte
// changes it.
inline constexpr std::uint64_t kHashStart = 14695981039346656037ULL;
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t hash = kHashStart);

// The size and hash of bytes held in memory.
inline TextCheck textCheckOf(std::string_view bytes) {
    return {bytes.size(), hashBytes(bytes)};
}

// The size and hash of the whole file, read from its start; the file is left at its start again.
// False when a read fails.
bool checkText(std::FILE* file, TextCheck& check);

}  // namespace consult
