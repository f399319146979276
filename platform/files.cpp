// Looking up a regular file by name in the current directory or beside the running program.
#include "files.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// A plain name (no directory in it) of a normal file, or of a link to one, in a directory.
std::optional<std::string> findIn(const std::string& directory, std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    std::string path = directory + "/" + std::string(name);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return path;
}

}  // namespace

std::optional<std::string> findInCurrentDirectory(std::string_view name) {
    return findIn(".", name);
}

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::optional<std::string> findBesideExecutable(std::string_view name) {
    const std::filesystem::path folder = programFolder();
    if (folder.empty()) return std::nullopt;
    return findIn(folder.string(), name);
}

std::optional<std::string> findSuiteProgram(std::string_view name) {
    if (auto beside = findBesideExecutable(name)) return beside;
    return findIn(SUITE_PROGRAM_DIR, name);
}

}  // namespace platform
