// Looking up a regular file by name in the current directory.
#include "files.hpp"

#include <sys/stat.h>

namespace platform {

std::optional<std::string> findInCurrentDirectory(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    std::string path = "./" + std::string(name);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return path;
}

}  // namespace platform
