// The shipped help text: its line format, its keywords against the menu and the choice boxes, its
// fit in the help store, and the options and contradiction messages each field's help explains.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "consult/choice_catalogue.hpp"
#include "consult/choice_check.hpp"
#include "consult/help_text.hpp"
#include "consult/section_store.hpp"
#include "shipped_lines.hpp"
#include "tests/support/answer_sets.hpp"
#include "tests/support/files.hpp"

namespace {

using consult::Contradiction;

const std::filesystem::path kHelpPath = MIRLANT_HELP_PATH;
constexpr std::size_t kHelpWindowWidth = 76;

std::vector<std::string> helpLines() {
    return shipped::fileLines(kHelpPath);
}

// The keywords of the entry fields of box 1 to 7.
std::map<int, std::vector<std::string>> fieldKeywords() {
    std::map<int, std::vector<std::string>> keywords;
    int box = 1;
    for (const consult::ChoiceBoxSpec& spec : consult::choiceBoxes()) {
        for (const consult::EntryFieldSpec& field : spec.fields)
            keywords[box].emplace_back(field.helpKeyword);
        ++box;
    }
    return keywords;
}

// Each section's text as one line, its rows joined by blanks, so that a quoted message may wrap.
std::map<std::string, std::string> sectionTexts() {
    std::map<std::string, std::string> sections;
    std::string* current = nullptr;
    for (const std::string& line : helpLines()) {
        if (!line.empty() && line.front() == '*') {
            current = &sections[line];
        } else if (current != nullptr) {
            *current += line + ' ';
        }
    }
    for (auto& [keyword, text] : sections) {
        // A quotation broken after a "/" joins without a blank.
        for (std::size_t at; (at = text.find("/ ")) != std::string::npos;) text.erase(at + 1, 1);
    }
    return sections;
}

// The contradictions a user can meet in each box: all earlier boxes passed their checks.
std::map<int, std::set<Contradiction>> reachableContradictions() {
    std::map<int, std::set<Contradiction>> found;
    support::forEachAnswerSetReachingABox(
        [&found](const consult::ConsultationChoices&, int box, Contradiction contradiction) {
            if (contradiction != Contradiction::None) found[box].insert(contradiction);
        });
    return found;
}

TEST(MirlantHelpFormat, EveryLineFitsTheHelpWindowAndHoldsOnlyPrintableCharacters) {
    const std::string bytes = support::readFile(kHelpPath);
    ASSERT_FALSE(bytes.empty()) << kHelpPath;
    EXPECT_EQ(bytes.back(), '\n');
    const std::vector<std::string> lines = helpLines();
    EXPECT_LE(lines.size(), static_cast<std::size_t>(consult::kHelpCapacity));
    shipped::expectPrintableLinesWithin(lines, kHelpWindowWidth);
}

TEST(MirlantHelpFormat, KeywordLinesAreExactlyTheKeywordsTheProgramAsksFor) {
    // A text line beginning with "*" would show up here as a keyword nobody asks for.
    std::multiset<std::string> inFile;
    for (const std::string& line : helpLines()) {
        if (line.empty() || line.front() != '*') continue;
        EXPECT_EQ(consult::keywordKind(line), consult::RowKind::Resident) << line;
        inFile.insert(line);
    }
    std::set<std::string> asked{"*RUNIT",  "*TUTOR",     "*SOUND",
                                "*QUITIT", "*MENU HELP", "*DATA HELP"};
    for (const auto& [box, keywords] : fieldKeywords())
        asked.insert(keywords.begin(), keywords.end());
    EXPECT_EQ(asked.size(), 15u);
    EXPECT_EQ(std::set<std::string>(inFile.begin(), inFile.end()), asked);
    EXPECT_EQ(inFile.size(), asked.size()) << "a keyword heads more than one section";
    // Text before the first keyword line would belong to no section.
    EXPECT_EQ(helpLines().front().substr(0, 1), "*");
}

TEST(MirlantHelpFormat, LoadsIntoTheHelpStoreAndEverySectionHasText) {
    consult::SectionStore store(consult::kHelpCapacity, consult::kHelpWidth);
    const consult::StoreResult loaded = consult::loadSectionText(store, kHelpPath);
    ASSERT_TRUE(loaded) << static_cast<int>(loaded.error);
    for (const auto& [keyword, text] : sectionTexts()) {
        EXPECT_TRUE(consult::selectSection(store, keyword)) << keyword;
        EXPECT_GE(consult::sectionRowCount(store), 2) << keyword;
    }
}

TEST(MirlantHelpContent, EachBoxHelpExplainsEveryOption) {
    const std::map<std::string, std::string> sections = sectionTexts();
    const std::map<int, std::vector<std::string>> keywords = fieldKeywords();
    for (int box = 1; box <= 6; ++box) {
        const std::string& text = sections.at(keywords.at(box).front());
        const auto options = consult::choiceBoxes()[static_cast<std::size_t>(box - 1)].options;
        for (std::size_t option = 1; option <= options.size(); ++option) {
            EXPECT_NE(text.find(std::to_string(option) + ". "), std::string::npos)
                << "box " << box << " option " << option;
        }
        EXPECT_NE(text.find("Example"), std::string::npos) << "box " << box;
    }
}

TEST(MirlantHelpContent, EveryContradictionIsExplainedWhereItCanBeMet) {
    const std::map<std::string, std::string> sections = sectionTexts();
    const std::map<int, std::vector<std::string>> keywords = fieldKeywords();
    const std::string& general = sections.at("*DATA HELP");
    EXPECT_NE(general.find("contradicts Box"), std::string::npos);
    for (const auto& [box, contradictions] : reachableContradictions()) {
        for (const Contradiction contradiction : contradictions) {
            // The message up to its first full stop names what is wrong.
            const std::string_view message = consult::contradictionMessage(contradiction);
            const std::string quoted(message.substr(0, message.find('.')));
            const bool explained = std::any_of(
                keywords.at(box).begin(), keywords.at(box).end(), [&](const std::string& k) {
                    return sections.at(k).find(quoted) != std::string::npos;
                });
            EXPECT_TRUE(explained) << "box " << box << ": " << quoted;
        }
    }
}

}  // namespace
