// Looking up the suite's data files in their folders.
#include "data_files.hpp"

#include <algorithm>
#include <system_error>

#include "files.hpp"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Builds the ordered list of data folders and returns the first regular file found in them; the
// error_code overload makes a missing or unreadable path count as false instead of throwing.
bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

std::vector<fs::path> dataFolders() {
    std::vector<fs::path> candidates{fs::path()};
    const fs::path program = programFolder();
    if (!program.empty()) {
        candidates.push_back(program);
        // Normalising resolves ".." by text alone, so that equal folders compare equal below.
        candidates.push_back((program / SUITE_DATA_DIR_FROM_PROGRAM).lexically_normal());
    }
    candidates.emplace_back(SUITE_DATA_DIR);
    std::vector<fs::path> folders;
    for (fs::path& folder : candidates) {
        // The first occurrence keeps its place, so a repeated folder doesn't change the search
        // order.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

fs::path findDataFile(std::string_view name, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        fs::path candidate = folder / name;
        if (isRegularFile(candidate)) return candidate;
    }
    // Nothing was found, so opening this path is where the caller meets the failure.
    return fs::path(name);
}

fs::path findDataFile(std::string_view name) {
    return findDataFile(name, dataFolders());
}

}  // namespace platform
