// The longest reachable report, and the road from the confirmed answers to its window.
#include "report_run.hpp"

#include <stdexcept>

#include "consult/tests/report_building.hpp"
#include "mirlant/report_window.hpp"
#include "tests/support/answer_sets.hpp"

namespace mirlant::bench {

// Builds a report for every valid combination of answers to find the longest, and shows the report
// for a given set of answers in a window. The search loads the text once and reuses that store for
// each report, replacing its choice only for a strictly longer one: of 40, 55 and 55 rows, the
// second wins.
consult::ConsultationChoices longestReport(const std::string& path) {
    consult::SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    if (!consult::loadRecommendationText(store, path))
        throw std::runtime_error("cannot load " + path);
    consult::ConsultationChoices longest;
    int longestRows = -1;
    for (const consult::ConsultationChoices& choices : support::validChoiceCombinations()) {
        const int rows = consult::tests::buildReport(choices, store).rowCount();
        if (rows > longestRows) {
            longestRows = rows;
            longest = choices;
        }
    }
    return longest;
}

void confirmAndShowReport(screen::Screen& screen, const consult::ConsultationChoices& choices,
                          platform::PrinterPort& printer, const platform::DateTimeSource& clock) {
    ConsultantContext context(screen, printer, clock);
    const std::unique_ptr<ReportWindow> report = openReportWindow(screen, context.scrollKeys);
    // The summary goes into the window's text before the recommendations are assembled, so it
    // stands above them.
    consult::appendSummaryBlock(report->text, choices);
    assembleReport(*report, choices, context);
}

}  // namespace mirlant::bench
