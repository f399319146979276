// Test support for the section store: its rows, the current section, and file ages.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "consult/section_store.hpp"

namespace consult::tests {

// Makes `path` clearly older than `than`, whatever the file system's time resolution.
inline void makeOlder(const std::filesystem::path& path, const std::filesystem::path& than) {
    std::filesystem::last_write_time(
        path, std::filesystem::last_write_time(than) - std::chrono::seconds(10));
}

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

}  // namespace consult::tests
