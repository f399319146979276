// Report text, section appending with heading II, and the order of a whole report.
#include <gtest/gtest.h>

#include "consult/report_assembly.hpp"
#include "consult/summary_block.hpp"
#include "report_fixture.hpp"
#include "tests/support/scratch_dir.hpp"

namespace consult {
namespace {

using tests::buildReport;
using tests::loadFixture;
using tests::reportOutline;
using Rows = std::vector<std::string>;

// A newline ends a row rather than separating two: "a\n" gives one row and "a\n\n" gives "a" and
// an empty row, while text after the last newline is a row of its own. An empty append still adds
// one empty row, and 85 letters are cut to 80 without spilling into the next row.
TEST(ReportText, AppendsOneRowPerLine) {
    const std::vector<std::pair<std::string, Rows>> cases{
        {"\n", {""}},
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"  I.\n  ", {"  I.", "  "}},
        {std::string(85, 'r') + "\nx", {std::string(80, 'r'), "x"}},
    };
    for (const auto& [appended, rows] : cases) {
        // A new text for each case, because rows() is compared whole and would otherwise still
        // hold the earlier cases' rows.
        ReportText text;
        EXPECT_TRUE(text.append(appended));
        EXPECT_EQ(text.rows(), rows) << '"' << appended << '"';
    }
}

TEST(ReportText, AnAppendThatDoesNotFitIsDroppedWhole) {
    ReportText text;
    for (int i = 0; i < kReportCapacity - 1; ++i) text.append("row");
    // One row is free and this needs two, so not even "a" may go in.
    EXPECT_FALSE(text.append("a\nb"));
    EXPECT_EQ(text.rowCount(), kReportCapacity - 1);
    EXPECT_TRUE(text.overflowed());
    // A refused append leaves the free row usable: a shorter text that fits is still accepted
    // afterwards.
    EXPECT_TRUE(text.append("last"));
    EXPECT_EQ(text.rows().back(), "last");
    EXPECT_FALSE(text.append("more"));
    EXPECT_EQ(text.rowCount(), kReportCapacity);
}

class ReportAssemblyTest : public ::testing::Test {
  protected:
    // ASSERT rather than EXPECT, so that a fixture that fails to load stops the test before its
    // body runs against an empty store.
    void SetUp() override { ASSERT_TRUE(loadFixture(dir_.path(), store_)); }

    // Declared before the store, so the directory object is constructed first and destroyed last.
    support::ScratchDir dir_{"report"};
    SectionStore store_{kRecommendationCapacity, kRecommendationWidth};
};

TEST_F(ReportAssemblyTest, WholeReportInOrder) {
    ConsultationChoices choices{1, 3, 1, 1, 6, 1, 50, 1, 2};
    const ReportText text = buildReport(choices, store_);
    // Taken from summaryBlock itself, so this test pins the place of the summary and not its
    // wording.
    const auto summary = summaryBlock(choices);
    Rows expected{" " + std::string(76, '*') + " ",
                  "                      MIRLANT RESULTS & RECOMMENDATIONS",
                  " " + std::string(76, '*') + " "};
    expected.insert(expected.end(), summary.begin(), summary.end());
    // DISCLAIM has a two-row body, which shows that the empty row comes after the whole section
    // and not after its first row.
    expected.insert(expected.end(), {"",
                                     "= DISCLAIM",
                                     "  second disclaimer row",
                                     "",
                                     "  RECOMMENDATIONS:",
                                     "  ",
                                     "= RAND",
                                     "",
                                     "= WHAT_DES",
                                     "",
                                     "  I. RECOMMENDED DESCRIPTIVE STATISTICS:",
                                     "  ",
                                     "= D-UNI-NOM",
                                     "",
                                     "= D-NOM-SMALL",
                                     "",
                                     "  II. RECOMMENDED INFERENTIAL STATISTICS:",
                                     "  ",
                                     "= S-UNI-NOM",
                                     ""});
    EXPECT_EQ(text.rows(), expected);
}

TEST_F(ReportAssemblyTest, NonRandomSamplingDropsInferentialSectionsAndHeadingII) {
    // Nominal comparison of independent sub-samples with 40 cases: the exact test is descriptive.
    ConsultationChoices choices{3, 1, 3, 2, 1, 1, 40, 1, 2};
    ReportText text = buildReport(choices, store_);
    // The exact test stays without heading II because its kind is Descriptive; the chi-square
    // section is Inferential and goes.
    EXPECT_EQ(reportOutline(text), (Rows{"*D-COMP1-NOM", "*D-NOM-SMALL", "*FISHER-EXACT"}));
    // Searched in the rows directly, since reportOutline ignores whatever stands before heading I.
    EXPECT_NE(std::find(text.rows().begin(), text.rows().end(), "= NONRAND"), text.rows().end());

    choices.samplingType = 1;
    text = buildReport(choices, store_);
    // Heading II stands before the first inferential section, and table order is kept after it, so
    // the descriptive exact test ends up below the heading.
    EXPECT_EQ(reportOutline(text),
              (Rows{"*D-COMP1-NOM", "*D-NOM-SMALL", "II", "*CHI-COMP-NOM", "*FISHER-EXACT"}));
}

TEST_F(ReportAssemblyTest, UnknownSamplingTypeGivesNoSamplingAdvice) {
    ConsultationChoices choices{0, 3, 1, 1, 6, 2, 50, 1, 0};
    const ReportText text = buildReport(choices, store_);
    const Rows& rows = text.rows();
    const auto recommendations = std::find(rows.begin(), rows.end(), "  RECOMMENDATIONS:");
    ASSERT_LT(recommendations + 2, rows.end());
    EXPECT_EQ(recommendations[2], "  I. RECOMMENDED DESCRIPTIVE STATISTICS:");
}

TEST_F(ReportAssemblyTest, EverySectionIsFollowedByOneEmptyRowAndMissingOnesAreNamed) {
    ConsultationChoices choices{1, 3, 2, 2, 5, 4, 50, 1, 0};
    ReportText text;
    ReportAssembly report{choices, store_, text};
    appendSection(report, SectionKind::Inferential, "*TTEST-BIV-R");
    appendSection(report, SectionKind::Inferential, "*NOT-IN-THE-TEXT");
    appendSection(report, SectionKind::Inferential, "*RETIRED");  // a skipped section
    appendSection(report, SectionKind::Descriptive, "*CHI-PHI");
    // The heading is written once, before the first inferential section, and a missing keyword
    // takes a row and an empty row just as a found one does.
    EXPECT_EQ(text.rows(), (Rows{"  II. RECOMMENDED INFERENTIAL STATISTICS:", "  ", "= TTEST-BIV-R",
                                 "", "  *** MISSING FROM MIRLANT.TXT: *NOT-IN-THE-TEXT", "",
                                 "  *** MISSING FROM MIRLANT.TXT: *RETIRED", "", "= CHI-PHI", ""}));
    EXPECT_EQ(report.missing, (Rows{"*NOT-IN-THE-TEXT", "*RETIRED"}));
    EXPECT_TRUE(report.inferentialHeadingShown);

    choices.samplingType = 3;
    ReportText nonRandom;
    ReportAssembly skipped{choices, store_, nonRandom};
    // This keyword was found in the store above, so the empty report comes from the sampling type
    // and not from a missing section.
    appendSection(skipped, SectionKind::Inferential, "*CHI-PHI");
    EXPECT_EQ(nonRandom.rowCount(), 0);
    EXPECT_FALSE(skipped.inferentialHeadingShown);
}

TEST_F(ReportAssemblyTest, FullReportKeepsWhatFittedWithoutSplittingAnAppend) {
    ConsultationChoices choices{1, 3, 1, 1, 6, 4, 50, 1, 0};
    ReportText text;
    // Leaves two free rows, exactly one body row and its empty row.
    for (int i = 0; i < kReportCapacity - 2; ++i) text.append("filler");
    ReportAssembly report{choices, store_, text};
    appendSection(report, SectionKind::Descriptive, "*D-UNI-INT");  // 2 rows: fills the report
    // Sampling type 1 allows this section, so lack of room is what keeps it out; the last row must
    // still be the empty one of the section before.
    appendSection(report, SectionKind::Inferential, "*S-UNI-INT");
    EXPECT_EQ(text.rowCount(), kReportCapacity);
    EXPECT_EQ(text.rows()[kReportCapacity - 2], "= D-UNI-INT");
    EXPECT_EQ(text.rows().back(), "");
    EXPECT_TRUE(text.overflowed());
}

}  // namespace
}  // namespace consult
