// The index file: its exact format, the round trip, and when it is trusted, rebuilt or not written.
#include "consult/index_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "consult/text_file.hpp"
#include "report_fixture.hpp"
#include "test_support.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace consult {
namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::writeFile;
using tests::currentSection;
using tests::makeOlder;
using tests::rowTexts;
using Rows = std::vector<std::string>;

// Row lines of an index followed by the check line that makes them a sound index of text.
std::string sealed(const std::string& rowLines, std::string_view text) {
    const auto rows = static_cast<std::size_t>(std::count(rowLines.begin(), rowLines.end(), '\n'));
    return rowLines + indexCheckLine(rowLines, textCheckOf(text), rows);
}

// The rows of the index at `index` sealed anew for the text now at `text`, as though written for
// it: a load then takes every resident row from the index alone.
void resealFor(const fs::path& index, const fs::path& text) {
    const std::string bytes = readFile(index);
    writeFile(index, sealed(bytes.substr(0, bytes.find('\x1a')), readFile(text)));
    makeOlder(text, index);
}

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
    StoreResult load(SectionStore& store) { return loadRecommendationText(store, text_); }

    support::ScratchDir dir_{"index-file"};
    fs::path text_ = dir_.path() / "rec.txt";
    fs::path index_ = dir_.path() / "rec.inx";
};

TEST_F(IndexTest, IndexHasOneLinePerStoredRowInItsExactFormat) {
    writeFile(text_, "pre\n*ONE\nab          c\n*TWO,A\nx\ny\n*THREE,M\nz\n*FOUR\n\n" +
                         std::string(80, 'w') + "\n");
    SectionStore store(600, 80);
    ASSERT_TRUE(load(store));
    // After the rows: Ctrl-Z, the text's size and hash, the number of rows and the rows' hash.
    EXPECT_EQ(readFile(index_),
              "pre\r\n*ONE\r\nab\t    c\r\n*TWO,A*30,2\r\n*THREE,M*43,1\r\n*FOUR\r\n\r\n" +
                  std::string(80, 'w') +
                  "\r\n\x1a"
                  "133,7eb71ad762d63a19,8,e0483359cf7e5358\r\n");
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

    // Change the text behind the index's back, keeping its size, and seal the index for it:
    // resident rows then come from the index alone.
    const std::string edited = text.substr(0, text.find("*LAST")) + "*LAST\r\nLAST\r\n";
    writeFile(text_, edited);
    resealFor(index_, text_);
    SectionStore fromIndex(600, 80);
    ASSERT_TRUE(load(fromIndex));
    EXPECT_EQ(rowTexts(fromIndex), rowTexts(fromText));
    for (const char* keyword : {"*ONE", "*WHAT_DES", "*EMPTY", "*LAST"}) {
        ASSERT_TRUE(selectSection(fromText, keyword)) << keyword;
        ASSERT_TRUE(selectSection(fromIndex, keyword)) << keyword;
        EXPECT_EQ(currentSection(fromIndex), currentSection(fromText)) << keyword;
    }
    EXPECT_EQ(currentSection(fromIndex), Rows{"last"});
    EXPECT_EQ(selectSection(fromIndex, "*OLD"), StoreResult{StoreError::NotFound});
}

TEST_F(IndexTest, KeywordLinesWithASecondStarKeepTheirKindThroughTheIndex) {
    // The keyword ends at the second "*"; the mark is still the line's last two characters, so a
    // keyword line that looks like an index entry of its own is still a resident section.
    const struct {
        const char* name;
        std::string keywordLine;
        RowKind kind;
        bool found;
    } cases[] = {
        {"OnDemand", "*KEY* note,A", RowKind::OnDemand, true},
        {"OnDemandRightAfterStar", "*KEY*,A", RowKind::OnDemand, true},
        {"Skipped", "*KEY* old,M", RowKind::Skipped, false},
        {"Resident", "*KEY* note", RowKind::Resident, true},
        {"ResidentOtherLetter", "*KEY* note,B", RowKind::Resident, true},
        {"ResidentLikeAnIndexEntry", "*KEY,A*1,2", RowKind::Resident, true},
        {"ResidentLikeASkippedEntry", "*KEY,M*1,2", RowKind::Resident, true},
        {"OnDemandLikeAnIndexEntry", "*KEY,A*1,2,A", RowKind::OnDemand, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(index_);
        writeFile(text_, c.keywordLine + "\nbody 1\nbody 2\n*END\nend\n");
        SectionStore fromText(600, 80);
        ASSERT_TRUE(load(fromText));
        // Same offsets, other resident text: "end" can then only come from the index.
        writeFile(text_, c.keywordLine + "\nbody 1\nbody 2\n*END\nEND\n");
        resealFor(index_, text_);
        SectionStore fromIndex(600, 80);
        ASSERT_TRUE(load(fromIndex));
        for (SectionStore* store : {&fromText, &fromIndex}) {
            ASSERT_FALSE(store->rows().empty());
            EXPECT_EQ(store->rows().front().text,
                      c.keywordLine.substr(0, c.keywordLine.find('*', 1)));
            EXPECT_EQ(store->rows().front().kind, c.kind);
            EXPECT_EQ(static_cast<bool>(selectSection(*store, "*KEY")), c.found);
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
    EXPECT_EQ(readFile(index_), sealed("*ONE\r\nnew\r\nnew\r\n*TWO,A*20,1\r\n", readFile(text_)));
}

// Copies that keep the old date (cp -p, tar, rsync -t) leave an index that looks current; the
// text's own bytes tell it is not.
TEST_F(IndexTest, ChangedTextWithAnIndexNewerThanItIsReadAnew) {
    const struct {
        const char* name;
        std::string before;
        std::string after;  // the same size
        const char* keyword;
        Rows section;
    } cases[] = {
        {"ResidentText", "*ONE\nold\n*TWO,A\ntwo\n", "*ONE\nnew\n*TWO,A\ntwo\n", "*ONE", {"new"}},
        {"ShiftedBody", "*ONE\nab\n*TWO,A\ntwo\n", "*ONE\na\n*TWO,A\nxtwo\n", "*TWO", {"xtwo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.before.size(), c.after.size());
        writeFile(text_, c.before);
        SectionStore store(600, 80);
        ASSERT_TRUE(load(store));
        writeFile(text_, c.after);
        makeOlder(text_, index_);
        ASSERT_TRUE(load(store));
        ASSERT_TRUE(selectSection(store, c.keyword));
        EXPECT_EQ(currentSection(store), c.section);
    }
}

// Each index carries a correct check line, so that only the keyword line is at fault.
TEST_F(IndexTest, UnsoundKeywordLineIsRebuiltFromTheText) {
    const std::string text = "*ONE\none\n*TWO,A\nx\ny\n";  // the body of *TWO starts at 16
    const std::string sound = sealed("*ONE\r\none\r\n*TWO,A*16,2\r\n", text);
    for (const std::string& keywordLine : std::vector<std::string>{
             "*TWO,A", "*TWO,A*", "*TWO,A*16", "*TWO,A*16,", "*TWO,A*x,2", "*TWO,A*16,y",
             "*TWO,A*-1,2", "*TWO,A*16,-2", "*TWO,A*21,2", "*TWO,A*99999999999,2",
             "*TWO,A*16,40000", "*TWO,A*16,2x", "*TWO,A*+16,2", "*TWO,M*16", "*TWO,A*X16,2",
             "*TWO,A*A", "*" + std::string(85, 'K')}) {
        SCOPED_TRACE(keywordLine);
        writeFile(text_, text);
        writeFile(index_, sealed("*ONE\r\none\r\n" + keywordLine + "\r\n", text));
        makeOlder(text_, index_);
        SectionStore store(600, 80);
        ASSERT_TRUE(load(store));
        ASSERT_TRUE(selectSection(store, "*TWO"));
        EXPECT_EQ(currentSection(store), (Rows{"x", "y"}));
        EXPECT_EQ(readFile(index_), sound);
    }
}

TEST_F(IndexTest, StaleOffsetsFailTheSelectionAndKeepTheStore) {
    // *TWO claims three lines, which fit in the text's size but are not there.
    const std::string text = "*ONE,A\none\n*TWO,A\nxyz\n";
    writeFile(text_, text);
    writeFile(index_, sealed("*ONE,A*7,1\r\n*TWO,A*18,3\r\n", text));
    makeOlder(text_, index_);
    SectionStore store(600, 80);
    ASSERT_TRUE(load(store));
    ASSERT_TRUE(selectSection(store, "*ONE"));
    const Rows before = rowTexts(store);

    EXPECT_EQ(selectSection(store, "*TWO"), StoreResult{StoreError::SectionRead});
    EXPECT_EQ(sectionRowCount(store), 0);
    EXPECT_EQ(rowTexts(store), before);
    ASSERT_TRUE(selectSection(store, "*ONE"));
    EXPECT_EQ(currentSection(store), Rows{"one"});
}

TEST_F(IndexTest, IndexWithMoreRowsThanTheCapacityIsRebuilt) {
    writeFile(text_, "*ONE\na\n");
    writeFile(index_, sealed("*ONE\r\na\r\nb\r\nc\r\n", "*ONE\na\n"));
    makeOlder(text_, index_);
    SectionStore store(3, 80);
    ASSERT_TRUE(load(store));
    EXPECT_EQ(rowTexts(store), (Rows{"*ONE", "a"}));
    EXPECT_EQ(readFile(index_), sealed("*ONE\r\na\r\n", "*ONE\na\n"));
}

TEST_F(IndexTest, FullStoreWritesNoIndex) {
    std::string text = "*ONE\n";
    for (int i = 0; i < 600; ++i) text += "row\n";
    writeFile(text_, text);
    SectionStore store(600, 80);
    EXPECT_EQ(load(store), StoreResult{StoreError::Full});
    EXPECT_FALSE(fs::exists(index_));

    writeFile(text_, text.substr(5));  // exactly 600 rows
    EXPECT_TRUE(load(store));
    EXPECT_TRUE(fs::exists(index_));
}

TEST_F(IndexTest, IndexThatCannotBeCreatedFailsTheLoad) {
    writeFile(text_, "*ONE\none\n");
    fs::create_directory(index_);
    SectionStore store(600, 80);
    EXPECT_EQ(load(store), (StoreResult{StoreError::CannotOpen, StoreFile::Index}));
    EXPECT_TRUE(store.rows().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator{}), 2);
}

// An installed text sits in a folder its users cannot write to: it is read in full, every time,
// and gives the same sections as through an index. The load runs in a child process without
// root's rights, where the folder's modes apply.
TEST_F(IndexTest, TextInAFolderThatCannotBeWrittenIsReadWithoutAnIndex) {
    writeFile(text_, "*ONE\none\n*TWO,A\ntwo\nmore\n");
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    fs::permissions(dir_.path(), fs::perms::owner_write, fs::perm_options::remove);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        SectionStore store(600, 80);
        if (!load(store)) ::_exit(1);
        ::_exit(selectSection(store, "*TWO") && sectionRowCount(store) == 2 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fs::permissions(dir_.path(), fs::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(index_));
}

// A text and the index beside it.
struct Files {
    std::string text;
    std::string index;
};

// The index with other numbers on the line of `keyword`, sealed again so that only the numbers
// are wrong.
std::string renumbered(const Files& files, const std::string& keyword, std::uintmax_t offset,
                       std::uintmax_t count) {
    const std::size_t line = files.index.find("\n" + keyword + "*") + 1;
    const std::size_t end = files.index.find('\r', line);
    std::string rows = files.index.substr(0, files.index.find('\x1a'));
    rows.replace(line, end - line,
                 keyword + "*" + std::to_string(offset) + "," + std::to_string(count));
    return sealed(rows, files.text);
}

// The offset written for a keyword's body.
std::uintmax_t offsetOf(const Files& files, const std::string& keyword) {
    const std::size_t at = files.index.find("\n" + keyword + "*") + keyword.size() + 2;
    return std::stoull(files.index.substr(at));
}

struct DamageCase {
    const char* name;
    // Makes the files to load from the fixture and its sound index.
    Files (*damage)(Files sound);
};

class DamagedIndexTest : public ::testing::TestWithParam<DamageCase> {
  protected:
    // Loads the text in a folder of its own without an index: the store of a full read and the
    // index that read writes.
    std::string fullRead(const std::string& text, SectionStore& store) {
        const fs::path fresh = dir_.path() / "fresh";
        fs::create_directories(fresh);
        writeFile(fresh / "rec.txt", text);
        fs::remove(fresh / "rec.inx");
        EXPECT_TRUE(loadRecommendationText(store, fresh / "rec.txt"));
        return readFile(fresh / "rec.inx");
    }

    support::ScratchDir dir_{"damaged-index"};
    fs::path text_ = dir_.path() / "rec.txt";
    fs::path index_ = dir_.path() / "rec.inx";
};

TEST_P(DamagedIndexTest, GivesTheFullReportAndIsRebuilt) {
    SectionStore fixture(600, 80);
    const std::string text = readFile(tests::kReportFixture);
    const Files damaged = GetParam().damage({text, fullRead(text, fixture)});
    SectionStore expected(600, 80);
    const std::string soundIndex = fullRead(damaged.text, expected);

    writeFile(text_, damaged.text);
    writeFile(index_, damaged.index);
    makeOlder(text_, index_);
    SectionStore store(600, 80);
    const StoreResult loaded = loadRecommendationText(store, text_);
    ASSERT_TRUE(loaded) << static_cast<int>(loaded.error);
    EXPECT_EQ(rowTexts(store), rowTexts(expected));
    int sections = 0;
    for (const StoreRow& row : expected.rows()) {
        if (row.kind == RowKind::Text) continue;
        const std::string keyword(rowKeyword(row.text));
        EXPECT_EQ(selectSection(store, keyword), selectSection(expected, keyword)) << keyword;
        EXPECT_EQ(currentSection(store), currentSection(expected)) << keyword;
        sections += sectionRowCount(store) > 0;
    }
    EXPECT_EQ(sections, 95);  // every section of the fixture but the skipped one
    EXPECT_EQ(readFile(index_), soundIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedIndexTest,
    ::testing::Values(DamageCase{"TruncatedAtALine",
                                 [](Files f) {
                                     f.index.resize(f.index.find('\n', f.index.size() / 2) + 1);
                                     return f;
                                 }},
                      DamageCase{"TruncatedMidLine",
                                 [](Files f) {
                                     f.index.resize(f.index.find('\n', f.index.size() / 2) + 3);
                                     return f;
                                 }},
                      DamageCase{"Empty",
                                 [](Files f) {
                                     f.index.clear();
                                     return f;
                                 }},
                      DamageCase{"RandomBytes",
                                 [](Files f) {
                                     std::mt19937 random(1);
                                     for (char& c : f.index) c = static_cast<char>(random() & 0xFF);
                                     return f;
                                 }},
                      DamageCase{"RepeatedFourTimes",
                                 [](Files f) {
                                     f.index = f.index + f.index + f.index + f.index;
                                     return f;
                                 }},
                      DamageCase{"LongerThanAFullStore",
                                 [](Files f) {
                                     f.index += std::string(600 * 100, 'x');
                                     return f;
                                 }},
                      DamageCase{"CountPastTheEnd",
                                 [](Files f) {
                                     const std::uintmax_t offset = offsetOf(f, "*WHAT_DES,A");
                                     f.index = renumbered(f, "*WHAT_DES,A", offset,
                                                          f.text.size() - offset + 1);
                                     return f;
                                 }},
                      DamageCase{"OffsetPastTheEnd",
                                 [](Files f) {
                                     f.index = renumbered(f, "*WHAT_DES,A", f.text.size() + 1, 0);
                                     return f;
                                 }},
                      DamageCase{"OffsetBeforeTheLinesAheadOfIt",
                                 [](Files f) {
                                     f.index =
                                         renumbered(f, "*MANOVA,A", offsetOf(f, "*ANCOVA,A"), 1);
                                     return f;
                                 }},
                      DamageCase{"TextOfADifferentSizeWithAnOlderTime",
                                 [](Files f) {
                                     const std::size_t at = f.text.find("= ANOVA/REGN") + 12;
                                     f.text.insert(at, ", now longer");
                                     return f;
                                 }}),
    support::CaseName{});

TEST_F(IndexTest, RebuildReplacesTheIndexFileWithANewOne) {
    writeFile(text_, "*ONE\none\n");
    writeFile(index_, "*ONE\r\n");
    makeOlder(text_, index_);
    // A second name for the damaged file shows whether it was rewritten in place.
    fs::create_hard_link(index_, dir_.path() / "old.inx");
    SectionStore store(600, 80);
    ASSERT_TRUE(load(store));
    EXPECT_EQ(readFile(dir_.path() / "old.inx"), "*ONE\r\n");
    EXPECT_EQ(readFile(index_), sealed("*ONE\r\none\r\n", "*ONE\none\n"));
    // The index has the permissions of any file the user creates, and nothing else is left.
    EXPECT_EQ(fs::status(index_).permissions(), fs::status(text_).permissions());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator{}), 3);
}

}  // namespace
}  // namespace consult
