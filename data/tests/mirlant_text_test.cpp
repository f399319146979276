// The shipped recommendation text: its line format, its keywords against the rules, its fit in
// the section store and through the index file, and the length of every report it can produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "consult/consultation_choices.hpp"
#include "consult/index_file.hpp"
#include "consult/report_assembly.hpp"
#include "consult/report_text.hpp"
#include "consult/section_store.hpp"
#include "consult/tests/test_support.hpp"
#include "consult/text_file.hpp"
#include "shipped_lines.hpp"
#include "tests/support/answer_sets.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using consult::ConsultationChoices;
using consult::SectionStore;

// Checks the shipped text from three sides: its raw lines, the sections a store loads from it, and
// the reports built from those sections. The keywords and reports come from running the rules over
// every valid combination of answers, so a change to the rules can fail these tests as easily as a
// change to the text. Tests that load work on a private copy, where the first load leaves an index
// file behind that a later load in the same directory finds.
constexpr std::size_t kWindowWidth = 78;  // the REPORT WINDOW's text area

const fs::path kSourceText = MIRLANT_TEXT_PATH;

std::vector<std::string> sourceLines() {
    return shipped::fileLines(kSourceText);
}

bool isKeywordLine(std::string_view line) {
    return !line.empty() && line.front() == '*';
}

// The keywords a session can ask for: the general sections and every section that the rules
// name for some combination of answers that passes the checks.
std::set<std::string> reachableKeywords() {
    // These four are listed by hand, so a new general section must be added here as well as to the
    // text. The set keeps one copy of a keyword that many combinations share.
    std::set<std::string> keywords{"*DISCLAIM", "*RAND", "*NONRAND", "*WHAT_DES"};
    for (const ConsultationChoices& choices : support::validChoiceCombinations()) {
        for (const consult::SectionRef& section : consult::recommendedSections(choices)) {
            keywords.emplace(section.keyword);
        }
    }
    return keywords;
}

// A copy of the text in a scratch directory of its own, so that the index file written on
// loading never lands in the source tree.
class ShippedText : public ::testing::Test {
  protected:
    // Runs after the members below are set up, so the scratch directory and the target path
    // already exist.
    ShippedText() { fs::copy_file(kSourceText, text_); }

    consult::StoreResult load(SectionStore& store) {
        return consult::loadRecommendationText(store, text_);
    }

    // Must stay declared before the two paths, which are built from it in declaration order.
    support::ScratchDir dir_{"mirlant-text"};
    fs::path text_ = dir_.path() / "mirlant.txt";
    fs::path index_ = dir_.path() / "mirlant.inx";
};

TEST(MirlantTextFormat, EveryLineFitsTheReportWindowAndHoldsOnlyPrintableCharacters) {
    const std::string bytes = support::readFile(kSourceText);
    // Stops the test here on an empty or unreadable file, since back() on an empty string is
    // undefined.
    ASSERT_FALSE(bytes.empty()) << kSourceText;
    EXPECT_EQ(bytes.back(), '\n') << "the last line ends with a line end";
    const std::vector<std::string> lines = sourceLines();
    shipped::expectPrintableLinesWithin(lines, kWindowWidth);
}

TEST(MirlantTextFormat, KeywordLinesAreExactlyTheReachableKeywordsEachOnceWithoutTrailingBlanks) {
    // A text line that began with "*" would show up here as a keyword line that no rule names.
    std::multiset<std::string> inFile;
    // The multiset keeps repeats, so a keyword heading two sections still counts twice when the
    // sizes are compared below.
    for (const std::string& line : sourceLines()) {
        if (!isKeywordLine(line)) continue;
        EXPECT_NE(line.back(), ' ') << '"' << line << '"';
        // The search starts after the leading "*", so any hit is a second one within the keyword
        // line.
        EXPECT_EQ(line.find('*', 1), std::string::npos) << '"' << line << '"';
        inFile.emplace(consult::rowKeyword(line));
    }
    const std::set<std::string> reachable = reachableKeywords();
    // The four general keywords are part of this number. It has to be updated whenever the rules
    // gain or lose a section, even if text and rules still agree.
    EXPECT_EQ(reachable.size(), 95u);
    // Compared as sets first, which shows missing and surplus keywords but hides repeats; the size
    // check after it catches those.
    EXPECT_EQ(std::set<std::string>(inFile.begin(), inFile.end()), reachable);
    EXPECT_EQ(inFile.size(), reachable.size()) << "a keyword heads more than one section";
}

TEST_F(ShippedText, LoadsWithinCapacityWithRoomForTheLargestOnDemandSection) {
    SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    const consult::StoreResult loaded = load(store);
    ASSERT_TRUE(loaded) << static_cast<int>(loaded.error);
    int largestOnDemand = 0;
    int onDemand = 0;
    for (const consult::StoreRow& row : store.rows()) {
        EXPECT_NE(row.kind, consult::RowKind::Skipped) << row.text;
        if (row.kind == consult::RowKind::OnDemand) {
            ++onDemand;
            // The absolute value is taken so that a negative count still yields the size of the
            // body.
            largestOnDemand = std::max(largestOnDemand, std::abs(row.lineCount));
        }
    }
    // With no on-demand row the largest body would be 0 and the capacity check below would say
    // nothing about them.
    EXPECT_GT(onDemand, 0);
    const int stored = static_cast<int>(store.rows().size());
    // The body needs space on top of the stored rows: 300 rows and a largest body of 40 would call
    // for a capacity of at least 340.
    EXPECT_LE(stored + largestOnDemand, consult::kRecommendationCapacity)
        << stored << " rows stored, largest on-demand body " << largestOnDemand;
}

TEST_F(ShippedText, EveryReachableKeywordSelectsASectionWithText) {
    SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    ASSERT_TRUE(load(store));
    for (const std::string& keyword : reachableKeywords()) {
        // Selecting changes the store's current section, and the row count below refers to that
        // section, so the two calls must stay in this order.
        const consult::StoreResult selected = consult::selectSection(store, keyword);
        EXPECT_TRUE(selected) << keyword << ": error " << static_cast<int>(selected.error);
        EXPECT_GT(consult::sectionRowCount(store), 0) << keyword;
    }
}

TEST_F(ShippedText, IndexFileReproducesEveryRowAndEverySection) {
    std::vector<consult::StoreRow> fromText;
    std::vector<std::vector<std::string>> sectionsFromText;
    const std::set<std::string> keywords = reachableKeywords();
    {
        SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
        // No index may exist yet, or the rows kept for comparison might not come from the text
        // itself.
        ASSERT_FALSE(fs::exists(index_));
        ASSERT_TRUE(load(store));
        ASSERT_TRUE(fs::exists(index_));
        fromText = store.rows();
        for (const std::string& keyword : keywords) {
            // The result is dropped here because the same selections are checked when the sections
            // are compared at the end.
            static_cast<void>(consult::selectSection(store, keyword));
            sectionsFromText.push_back(consult::tests::currentSection(store));
        }
    }
    // One index line per stored row, each one parsing back into the row it came from, then the
    // check line.
    const std::string indexBytes = support::readFile(index_);
    // The rows end at the first Ctrl-Z. If there were none, this would take the whole file and
    // leave nothing to compare with the expected check line.
    const std::string rowLines = indexBytes.substr(0, indexBytes.find('\x1a'));
    // The check line depends on the index rows, the size and hash of the text, and the row count,
    // so all three are worked out afresh here.
    EXPECT_EQ(indexBytes.substr(rowLines.size()),
              consult::indexCheckLine(rowLines, consult::textCheckOf(support::readFile(text_)),
                                      fromText.size()));
    std::istringstream index(rowLines);
    std::vector<std::string> indexLines;
    // getline removes only the LF, so each line must still end in a CR, which is checked and then
    // cut off before the comparison.
    for (std::string line; std::getline(index, line);) {
        ASSERT_FALSE(line.empty()) << "index lines end in CR LF";
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        indexLines.push_back(line);
    }
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(indexLines.size(), fromText.size());
    for (std::size_t i = 0; i < fromText.size(); ++i) {
        EXPECT_EQ(indexLines[i], consult::indexLine(fromText[i])) << "row " << i;
    }

    // A new store, loaded now that the index is in place, so nothing can be left over from the
    // first load.
    SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    ASSERT_TRUE(load(store));
    ASSERT_EQ(store.rows().size(), fromText.size());
    for (std::size_t i = 0; i < fromText.size(); ++i) {
        const consult::StoreRow& row = store.rows()[i];
        SCOPED_TRACE("row " + std::to_string(i) + ": " + fromText[i].text);
        EXPECT_EQ(row.text, fromText[i].text);
        EXPECT_EQ(row.kind, fromText[i].kind);
        EXPECT_EQ(row.offset, fromText[i].offset);
        EXPECT_EQ(row.lineCount, fromText[i].lineCount);
    }
    // Counts along with the loop: the keywords are visited in the same sorted order as when the
    // sections were recorded.
    std::size_t n = 0;
    for (const std::string& keyword : keywords) {
        EXPECT_TRUE(consult::selectSection(store, keyword)) << keyword;
        EXPECT_EQ(consult::tests::currentSection(store), sectionsFromText[n++]) << keyword;
    }
}

TEST_F(ShippedText, EveryReachableReportFitsInTheReportText) {
    SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    ASSERT_TRUE(load(store));
    const std::vector<ConsultationChoices> combinations = support::validChoiceCombinations();
    ASSERT_FALSE(combinations.empty());
    int longest = 0;
    for (const ConsultationChoices& choices : combinations) {
        // Each combination starts with an empty report, while the loaded store is shared by all of
        // them.
        consult::ReportText text;
        consult::appendReportHeader(text);
        consult::appendSummaryBlock(text, choices);
        consult::ReportAssembly report{choices, store, text};
        consult::appendRecommendations(report);
        longest = std::max(longest, text.rowCount());
        // The first report cut short ends the test, and the message lists the answers needed to
        // build it again.
        ASSERT_FALSE(text.overflowed())
            << "report cut short: sampling " << choices.samplingType << ", independence "
            << choices.independence << ", focus " << choices.analyticalFocus << ", complexity "
            << choices.complexity << ", levels " << choices.dependentLevel << "/"
            << choices.independentLevel << ", N " << choices.caseCount << ", variables "
            << choices.variableCount << ", sub-samples " << choices.subSampleCount;
        for (const std::string& row : text.rows()) {
            ASSERT_LE(row.size(), kWindowWidth) << row;
        }
    }
    // Puts the figure in the test's XML output, which shows how much room is left even when the
    // test passes.
    RecordProperty("longest_report_rows", longest);
    EXPECT_LE(longest, consult::kReportCapacity);
}

}  // namespace
