// Test support: a scratch directory per test and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "consult/section_store.hpp"

namespace consult::testing {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("consult-") + info->test_suite_name() + "-" + info->name();
        for (char& ch : name) {
            if (ch == '/') ch = '_';
        }
        path_ = fs::temp_directory_path() / name;
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

inline void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes `path` clearly older than `than`, whatever the file system's time resolution.
inline void makeOlder(const fs::path& path, const fs::path& than) {
    fs::last_write_time(path, fs::last_write_time(than) - std::chrono::seconds(10));
}

// Names the cases of a parameterised test after their `name` member.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& p) const {
        return p.param.name;
    }
};

inline std::vector<std::string> rowTexts(const SectionStore& store) {
    std::vector<std::string> texts;
    for (const StoreRow& row : store.rows()) texts.push_back(row.text);
    return texts;
}

inline std::vector<std::string> currentSection(const SectionStore& store) {
    std::vector<std::string> rows;
    for (int i = 0; i < sectionRowCount(store); ++i) rows.emplace_back(sectionRow(store, i));
    return rows;
}

}  // namespace consult::testing
