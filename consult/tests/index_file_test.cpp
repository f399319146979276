// The index file: its exact format, the round trip, and when it is trusted, rebuilt or not written.
#include "consult/index_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.hpp"

namespace consult {
namespace {

namespace fs = std::filesystem;
using testing::currentSection;
using testing::makeOlder;
using testing::readFile;
using testing::rowTexts;
using testing::writeFile;
using Rows = std::vector<std::string>;

TEST(CompressBlanks, WritesBlankRunsThatReachATabStopAsTabs) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ab      c", "ab\tc"},          // blanks from column 2 to the stop at 8
        {"ab          c", "ab\t    c"},  // the rest does not reach the stop at 16
        {"abcdefg h", "abcdefg h"},      // a single blank before a stop stays
        {"abcdefg         x", "abcdefg \tx"},
        {"                x", "\t\tx"},
        {"ab   ", "ab   "},  // trailing blanks short of a stop
        {"ab      ", "ab\t"},
        {"", ""},
    };
    for (const auto& [row, written] : cases) {
        EXPECT_EQ(compressBlanks(row), written) << '"' << row << '"';
    }
}

class IndexTest : public ::testing::Test {
  protected:
    bool load(SectionStore& store) { return loadRecommendationText(store, text_); }

    testing::TempDir dir_;
    fs::path text_ = dir_.path() / "rec.txt";
    fs::path index_ = dir_.path() / "rec.inx";
};

TEST_F(IndexTest, IndexHasOneLinePerStoredRowInItsExactFormat) {
    writeFile(text_, "pre\n*ONE\nab          c\n*TWO,A\nx\ny\n*THREE,M\nz\n*FOUR\n\n" +
                         std::string(80, 'w') + "\n");
    SectionStore store(600, 80);
    ASSERT_TRUE(load(store));
    EXPECT_EQ(readFile(index_),
              "pre\r\n*ONE\r\nab\t    c\r\n*TWO,A*30,2\r\n*THREE,M*43,1\r\n*FOUR\r\n\r\n" +
                  std::string(80, 'w') + "\r\n");
    // No temporary file is left beside the index.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator{}), 2);
    // The offsets and counts never show in the rows.
    EXPECT_EQ(rowTexts(store)[3], "*TWO,A");
    EXPECT_EQ(rowTexts(store)[4], "*THREE,M");
}

TEST_F(IndexTest, LoadThroughTheIndexGivesTheSameSections) {
    const std::string text =
        "preamble  with   blanks\r\n*ONE\r\n\tindented\r\nend       spaced        \r\n"
        "*WHAT_DES,A\r\nwhat 1\r\n\r\nwhat 3\r\n*OLD,M\r\nold\r\n*EMPTY\r\n*LAST\r\nlast\r\n";
    writeFile(text_, text);
    SectionStore fromText(600, 80);
    ASSERT_TRUE(load(fromText));
    ASSERT_TRUE(fs::exists(index_));

    // Change the text behind the index's back: resident rows then come from the index alone.
    const std::string edited = text.substr(0, text.find("*LAST")) + "*LAST\r\nedited\r\n";
    writeFile(text_, edited);
    makeOlder(text_, index_);
    SectionStore fromIndex(600, 80);
    ASSERT_TRUE(load(fromIndex));
    EXPECT_EQ(rowTexts(fromIndex), rowTexts(fromText));
    for (const char* keyword : {"*ONE", "*WHAT_DES", "*EMPTY", "*LAST"}) {
        ASSERT_TRUE(selectSection(fromText, keyword)) << keyword;
        ASSERT_TRUE(selectSection(fromIndex, keyword)) << keyword;
        EXPECT_EQ(currentSection(fromIndex), currentSection(fromText)) << keyword;
    }
    EXPECT_EQ(currentSection(fromIndex), Rows{"last"});
    EXPECT_FALSE(selectSection(fromIndex, "*OLD"));
    EXPECT_EQ(fromIndex.lastError(), StoreError::kNotFound);
}

TEST_F(IndexTest, KeywordLinesWithASecondStarKeepTheirKindThroughTheIndex) {
    // The keyword ends at the second "*"; the mark is still the line's last two characters.
    const struct {
        const char* name;
        std::string keywordLine;
        RowKind kind;
        bool found;
    } cases[] = {
        {"OnDemand", "*KEY* note,A", RowKind::kOnDemand, true},
        {"OnDemandRightAfterStar", "*KEY*,A", RowKind::kOnDemand, true},
        {"Skipped", "*KEY* old,M", RowKind::kSkipped, false},
        {"Resident", "*KEY* note", RowKind::kResident, true},
        {"ResidentOtherLetter", "*KEY* note,B", RowKind::kResident, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(index_);
        writeFile(text_, c.keywordLine + "\nbody 1\nbody 2\n*END\nend\n");
        SectionStore fromText(600, 80);
        ASSERT_TRUE(load(fromText));
        // Same offsets, other resident text: "end" can then only come from the index.
        writeFile(text_, c.keywordLine + "\nbody 1\nbody 2\n*END\nEND\n");
        makeOlder(text_, index_);
        SectionStore fromIndex(600, 80);
        ASSERT_TRUE(load(fromIndex));
        for (SectionStore* store : {&fromText, &fromIndex}) {
            ASSERT_FALSE(store->rows().empty());
            EXPECT_EQ(store->rows().front().text, "*KEY");
            EXPECT_EQ(store->rows().front().kind, c.kind);
            EXPECT_EQ(selectSection(*store, "*KEY"), c.found);
            EXPECT_EQ(currentSection(*store), (c.found ? Rows{"body 1", "body 2"} : Rows{}));
            ASSERT_TRUE(selectSection(*store, "*END"));
            EXPECT_EQ(currentSection(*store), Rows{"end"});
        }
    }
}

TEST_F(IndexTest, IndexOlderThanItsTextIsRebuilt) {
    writeFile(text_, "*ONE\nold\n*TWO,A\nold two\n");
    SectionStore store(600, 80);
    ASSERT_TRUE(load(store));

    writeFile(text_, "*ONE\nnew\nnew\n*TWO,A\nnew two\n");
    makeOlder(index_, text_);
    ASSERT_TRUE(load(store));
    ASSERT_TRUE(selectSection(store, "*ONE"));
    EXPECT_EQ(currentSection(store), (Rows{"new", "new"}));
    ASSERT_TRUE(selectSection(store, "*TWO"));
    EXPECT_EQ(currentSection(store), Rows{"new two"});
    EXPECT_EQ(readFile(index_), "*ONE\r\nnew\r\nnew\r\n*TWO,A*20,1\r\n");
}

TEST_F(IndexTest, UnsoundIndexIsRebuiltFromTheText) {
    const std::string text = "*ONE\none\n*TWO,A\nx\ny\n";  // the body of *TWO starts at 16
    const std::string sound = "*ONE\r\none\r\n*TWO,A*16,2\r\n";
    for (const std::string& keywordLine :
         std::vector<std::string>{"*TWO,A", "*TWO,A*", "*TWO,A*16", "*TWO,A*16,", "*TWO,A*x,2",
                                  "*TWO,A*16,y", "*TWO,A*-1,2", "*TWO,A*16,-2", "*TWO,A*21,2",
                                  "*TWO,A*99999999999,2", "*TWO,A*16,40000", "*TWO,A*16,2x",
                                  "*TWO,A*+16,2", "*TWO,M*16", "*" + std::string(85, 'K')}) {
        SCOPED_TRACE(keywordLine);
        writeFile(text_, text);
        writeFile(index_, "*ONE\r\none\r\n" + keywordLine + "\r\n");
        makeOlder(text_, index_);
        SectionStore store(600, 80);
        ASSERT_TRUE(load(store));
        ASSERT_TRUE(selectSection(store, "*TWO"));
        EXPECT_EQ(currentSection(store), (Rows{"x", "y"}));
        EXPECT_EQ(readFile(index_), sound);
    }
}

TEST_F(IndexTest, StaleOffsetsFailTheSelectionAndKeepTheStore) {
    writeFile(text_, "*ONE,A\none\n*TWO,A\nx\ny\n");
    writeFile(index_, "*ONE,A*7,1\r\n*TWO,A*18,5\r\n");  // *TWO claims more lines than remain
    makeOlder(text_, index_);
    SectionStore store(600, 80);
    ASSERT_TRUE(load(store));
    ASSERT_TRUE(selectSection(store, "*ONE"));
    const Rows before = rowTexts(store);

    EXPECT_FALSE(selectSection(store, "*TWO"));
    EXPECT_EQ(store.lastError(), StoreError::kSectionRead);
    EXPECT_EQ(sectionRowCount(store), 0);
    EXPECT_EQ(rowTexts(store), before);
    ASSERT_TRUE(selectSection(store, "*ONE"));
    EXPECT_EQ(currentSection(store), Rows{"one"});
}

TEST_F(IndexTest, IndexWithMoreRowsThanTheCapacityFails) {
    writeFile(text_, "*ONE\na\n");
    writeFile(index_, "*ONE\r\na\r\nb\r\nc\r\n");
    makeOlder(text_, index_);
    SectionStore store(3, 80);
    EXPECT_FALSE(load(store));
    EXPECT_EQ(store.lastError(), StoreError::kFull);
}

TEST_F(IndexTest, FullStoreWritesNoIndex) {
    std::string text = "*ONE\n";
    for (int i = 0; i < 600; ++i) text += "row\n";
    writeFile(text_, text);
    SectionStore store(600, 80);
    EXPECT_FALSE(load(store));
    EXPECT_EQ(store.lastError(), StoreError::kFull);
    EXPECT_FALSE(fs::exists(index_));

    writeFile(text_, text.substr(5));  // exactly 600 rows
    EXPECT_TRUE(load(store));
    EXPECT_TRUE(fs::exists(index_));
}

TEST_F(IndexTest, IndexThatCannotBeCreatedFailsTheLoad) {
    writeFile(text_, "*ONE\none\n");
    fs::create_directory(index_);
    SectionStore store(600, 80);
    EXPECT_FALSE(load(store));
    EXPECT_EQ(store.lastError(), StoreError::kCannotOpen);
    EXPECT_TRUE(store.rows().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator{}), 2);
}

}  // namespace
}  // namespace consult
