// Test support: the recommendation text fixture, loaded from a scratch copy so that its index is
// written outside the source tree. Every section body of the fixture is "= " and the keyword,
// which reportOutline reads back.
#pragma once

#include <filesystem>

#include "consult/section_store.hpp"
#include "report_building.hpp"

namespace consult::tests {

inline const std::filesystem::path kReportFixture =
    std::filesystem::path(CONSULT_TEST_DATA_DIR) / "report_fixture.txt";

// Copies the fixture into the directory `dir` and loads it.
inline StoreResult loadFixture(const std::filesystem::path& dir, SectionStore& store) {
    const std::filesystem::path text = dir / "mirlant.txt";
    std::filesystem::copy_file(kReportFixture, text,
                               std::filesystem::copy_options::overwrite_existing);
    return loadRecommendationText(store, text);
}

}  // namespace consult::tests
