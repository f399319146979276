// Regular files only, opened without blocking; the size and hash of a text.
#include "text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace consult {

// Opens regular files for reading and gives a text's size and hash. checkText reads from the
// stream's current position in blocks and carries the hash from each block into the next.
std::FILE* openRegularFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    // Only a successful fdopen takes over the descriptor.
    if (file == nullptr) ::close(fd);
    return file;
}

std::uint64_t hashBytes(std::string_view bytes, std::uint64_t hash) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

bool checkText(std::FILE* file, TextCheck& check) {
    check = TextCheck{0, kHashStart};
    char buffer[16384];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        check.size += n;
        check.hash = hashBytes({buffer, n}, check.hash);
    }
    // Read the flag before the rewind, which clears the error indicator; otherwise a failed read
    // would look complete.
    const bool read = std::ferror(file) == 0;
    std::rewind(file);
    return read;
}

}  // namespace consult
