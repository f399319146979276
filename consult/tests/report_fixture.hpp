// Test support: the recommendation text fixture, loaded from a scratch copy so that its index is
// written outside the source tree. Every section body of the fixture is "= " and the keyword.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "consult/report_assembly.hpp"
#include "consult/summary_block.hpp"
#include "test_support.hpp"

namespace consult::testing {

inline const fs::path kReportFixture = fs::path(CONSULT_TEST_DATA_DIR) / "report_fixture.txt";

// Copies the fixture into `dir` and loads it.
inline bool loadFixture(const TempDir& dir, SectionStore& store) {
    const fs::path text = dir.path() / "mirlant.txt";
    fs::copy_file(kReportFixture, text, fs::copy_options::overwrite_existing);
    return loadRecommendationText(store, text);
}

// Header, summary and recommendations, as a session builds them.
inline ReportText buildReport(const ConsultationChoices& choices, SectionStore& store) {
    ReportText text;
    appendReportHeader(text);
    appendSummaryBlock(text, choices);
    ReportAssembly report{choices, store, text};
    appendRecommendations(report);
    return text;
}

// The report read back as the fixture's section names and the two headings, from heading I on.
inline std::vector<std::string> reportOutline(const ReportText& text) {
    std::vector<std::string> outline;
    bool afterHeadingI = false;
    for (const std::string& row : text.rows()) {
        if (row == "  I. RECOMMENDED DESCRIPTIVE STATISTICS:") afterHeadingI = true;
        if (!afterHeadingI) continue;
        if (row.starts_with("= ")) outline.push_back("*" + row.substr(2));
        if (row == "  II. RECOMMENDED INFERENTIAL STATISTICS:") outline.emplace_back("II");
    }
    return outline;
}

}  // namespace consult::testing
