// report_rows: the rows of the report that the consulting engine builds for nine answers, from
// mirlant.txt in the current directory, one per line; the end-to-end tests compare a printed
// report with them.
//   report_rows samplingType independence analyticalFocus complexity dependentLevel
//               independentLevel caseCount variableCount subSampleCount
#include <cstdio>
#include <cstdlib>
#include <string>

#include "consult/tests/report_building.hpp"

int main(int argc, char** argv) {
    if (argc != 10) {
        std::fputs("report_rows: nine answers expected\n", stderr);
        return 2;
    }
    std::int16_t answers[9];
    for (int i = 0; i < 9; ++i) answers[i] = static_cast<std::int16_t>(std::atoi(argv[i + 1]));
    const consult::ConsultationChoices choices{answers[0], answers[1], answers[2],
                                               answers[3], answers[4], answers[5],
                                               answers[6], answers[7], answers[8]};
    consult::SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    if (!consult::loadRecommendationText(store, std::string(consult::kRecommendationFile))) {
        std::fputs("report_rows: cannot load the recommendation text\n", stderr);
        return 1;
    }
    const consult::ReportText text = consult::tests::buildReport(choices, store);
    for (const std::string& row : text.rows()) std::printf("%s\n", row.c_str());
    return 0;
}
