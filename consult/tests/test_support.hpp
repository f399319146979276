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
#include "platform/tests/temp_dir.hpp"

namespace consult::testing {

namespace fs = std::filesystem;

using platform::TempDir;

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
