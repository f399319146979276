// Test support: a whole report built as a session builds it, and its outline. Usable from any
// test that links the consult library.
#pragma once

#include <string>
#include <vector>

#include "consult/report_assembly.hpp"

namespace consult::tests {

// Header, summary and recommendations, as a session builds them.
inline ReportText buildReport(const ConsultationChoices& choices, SectionStore& store) {
    ReportText text;
    appendReportHeader(text);
    appendSummaryBlock(text, choices);
    ReportAssembly report{choices, store, text};
    appendRecommendations(report);
    return text;
}

// The report from heading I on, read back as the two headings and the keywords of the rows that
// begin with "= " (the test fixture writes each section body as "= " and its keyword).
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

}  // namespace consult::tests
