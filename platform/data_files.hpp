// Where the programs find their data files: the current directory first, so that
// a user's own copy wins, then the running program's folder, then the installed data folder.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// The folders a data file is looked for in, in order, each once: the current directory (an
// empty path), the program's folder, the data folder where the install puts it relative to the
// program's folder, and the data folder the build was configured to install into.
std::vector<std::filesystem::path> dataFolders();

// The file of that name in the first folder that holds one as a regular file (or a link to
// one); the name alone, in the current directory, when none does.
std::filesystem::path findDataFile(std::string_view name,
                                   const std::vector<std::filesystem::path>& folders);
std::filesystem::path findDataFile(std::string_view name);

}  // namespace platform
