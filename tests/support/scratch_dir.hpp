// Test support: a fresh directory of its own for one test, made by mkdtemp so that runs side by
// side never share one, and removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

class ScratchDir {
  public:
    // The directory is made under the system's temporary directory, its name starting with
    // `prefix`.
    explicit ScratchDir(std::string_view prefix = "suite-test");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace support
