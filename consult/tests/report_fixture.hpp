// Test support: the recommendation text fixture, loaded from a scratch copy so that its index is
// written outside the source tree. Every section body of the fixture is "= " and the keyword,
// which reportOutline reads back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "consult/section_store.hpp"
#include "report_building.hpp"
#include "test_support.hpp"

namespace consult::testing {

inline const fs::path kReportFixture = fs::path(CONSULT_TEST_DATA_DIR) / "report_fixture.txt";

// Copies the fixture into `dir` and loads it.
inline bool loadFixture(const TempDir& dir, SectionStore& store) {
    const fs::path text = dir.path() / "mirlant.txt";
    fs::copy_file(kReportFixture, text, fs::copy_options::overwrite_existing);
    return loadRecommendationText(store, text);
}

}  // namespace consult::testing
