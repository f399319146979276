// Every combination of answers a session can reach gives a report of exactly the sections its
// rule family names, in order, and between them the families use every keyword of the text.
#include <gtest/gtest.h>

#include <set>

#include "consult/choice_catalogue.hpp"
#include "consult/report_assembly.hpp"
#include "print_to.hpp"
#include "report_fixture.hpp"
#include "tests/support/answer_sets.hpp"
#include "tests/support/scratch_dir.hpp"

namespace consult {
namespace {

using support::validChoiceCombinations;

// Builds the report for every valid combination from one loaded store and compares its outline
// with the one derived here from recommendedSections. Inferential sections are left out for
// non-random sampling; otherwise a single "II" goes in before the first of them. The keywords met
// on the way are gathered and finally compared with those of the text.
std::vector<std::string> expectedOutline(const ConsultationChoices& choices) {
    std::vector<std::string> outline;
    for (const SectionRef& section : recommendedSections(choices)) {
        if (section.kind == SectionKind::Inferential) {
            if (choices.samplingType == SamplingType::kNonRandom) continue;
            if (std::find(outline.begin(), outline.end(), "II") == outline.end()) {
                outline.emplace_back("II");
            }
        }
        outline.emplace_back(section.keyword);
    }
    return outline;
}

TEST(ChoiceCombinations, EachReportHasExactlyTheNamedSections) {
    support::ScratchDir dir{"combinations"};
    SectionStore store(kRecommendationCapacity, kRecommendationWidth);
    ASSERT_TRUE(tests::loadFixture(dir.path(), store));

    // These four count as used from the start, whatever recommendedSections returns.
    std::set<std::string, std::less<>> used{"*DISCLAIM", "*RAND", "*NONRAND", "*WHAT_DES"};
    const auto combinations = validChoiceCombinations();
    ASSERT_FALSE(combinations.empty());
    for (const ConsultationChoices& choices : combinations) {
        const ReportText text = tests::buildReport(choices, store);
        const auto expected = expectedOutline(choices);
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(tests::reportOutline(text), expected) << ::testing::PrintToString(choices);
        ASSERT_FALSE(text.overflowed());
        for (const SectionRef& section : recommendedSections(choices)) {
            used.emplace(section.keyword);
        }
    }

    std::set<std::string, std::less<>> inText;
    for (const StoreRow& row : store.rows()) {
        // Skipped sections cannot be selected, so no report can use them. The rowKeyword call
        // drops the mark, so "*WHAT_DES,A" matches the "*WHAT_DES" entered above.
        if (row.kind != RowKind::Text && row.kind != RowKind::Skipped) {
            inText.emplace(rowKeyword(row.text));
        }
    }
    // Equality works both ways: it fails for a section no combination uses and for a keyword the
    // text lacks.
    EXPECT_EQ(used, inText);
}

}  // namespace
}  // namespace consult
