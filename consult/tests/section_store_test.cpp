// The section store: reading text files, keyword sections of each kind, selection and errors.
#include "consult/section_store.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "test_support.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/files.hpp"
#include "tests/support/returned_within.hpp"
#include "tests/support/scratch_dir.hpp"

namespace consult {
namespace {

using support::writeFile;
using tests::currentSection;
using tests::rowTexts;
using Rows = std::vector<std::string>;
namespace fs = std::filesystem;

// Writes small texts to a scratch directory, loads them into a store and checks the rows, the
// selected section and the error codes. The fixture's load builds a new store_, so a second load
// in one test starts without rows or a selection from the first. A test selects a keyword and then
// reads through sectionRow and sectionRowCount, which follow the store's current selection. The
// text must stay on disk after the load, because on-demand bodies are read from it only at
// selection.
class SectionStoreTest : public ::testing::Test {
  protected:
    // Loads the bytes as a section text without an index.
    StoreResult load(std::string_view bytes, int capacity = 600, int width = 80) {
        writeFile(text_, bytes);
        store_ = std::make_unique<SectionStore>(capacity, width);
        return loadSectionText(*store_, text_);
    }

    // Must stay above text_, whose initialiser calls dir_.path(): members are built in declaration
    // order.
    support::ScratchDir dir_{"section-store"};
    fs::path text_ = dir_.path() / "sections.txt";
    std::unique_ptr<SectionStore> store_;
};

struct LineCase {
    const char* name;
    std::string bytes;
    Rows rows;
};

class LineReadingTest : public SectionStoreTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineReadingTest, StoresTheLinesOfTheFile) {
    ASSERT_TRUE(load(GetParam().bytes));
    EXPECT_EQ(rowTexts(*store_), GetParam().rows);
}

// Five characters over the default width of 80, so the stored row must lose exactly those five.
const std::string k85(85, 'x');

// CR and LF side by side, in either order, are one line end, while a repeated CR or LF leaves an
// empty row. Tab stops are eight columns apart: after the five characters of "abcde" a tab adds
// three spaces, after eight it adds eight, and after 78 only two fit before the width of 80. The
// literals are split after \x1a because a following b or c would be read as another hex digit. The
// NUL case passes its length, since a plain C string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, LineReadingTest,
    ::testing::Values(
        LineCase{"Lf", "a\nb\n", {"a", "b"}}, LineCase{"NoFinalEnd", "a\nb", {"a", "b"}},
        LineCase{"Cr", "a\rb\r", {"a", "b"}}, LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        LineCase{"LfCr", "a\n\rb\n\r", {"a", "b"}},
        LineCase{"CrCrIsTwoEnds", "a\r\rb", {"a", "", "b"}},
        LineCase{"LfLfIsTwoEnds", "a\n\nb", {"a", "", "b"}},
        LineCase{"CrLfLfIsTwoEnds", "a\r\n\nb", {"a", "", "b"}}, LineCase{"Empty", "", {}},
        LineCase{"TabToNextStop", "abcde\tx\n\ty", {"abcde   x", "        y"}},
        LineCase{"TabAtStop", "abcdefgh\tx", {"abcdefgh        x"}},
        LineCase{"LongLineKeepsEighty", k85 + "\nnext", {std::string(80, 'x'), "next"}},
        LineCase{"TabCutAtWidth",
                 std::string(78, 'x') + "\tyz\nnext",
                 {std::string(78, 'x') + "  ", "next"}},
        LineCase{"CtrlZAtLineStartEnds",
                 "a\n\x1a"
                 "b\n",
                 {"a"}},
        LineCase{"CtrlZInsideLineEndsTheLine",
                 "ab\x1a"
                 "cd\nef",
                 {"ab", "cd", "ef"}},
        LineCase{"NulBytesAreText", std::string("a\0b\n", 4), {std::string("a\0b", 3)}}),
    support::CaseName{});

TEST_F(SectionStoreTest, SectionsRunFromKeywordLineToTheNext) {
    ASSERT_TRUE(load("preamble\n*ONE\none a\none b\n*EMPTY\n*TWO,B\ntwo\n"));
    // Before any selection the whole store counts as the current section.
    EXPECT_EQ(currentSection(*store_),
              (Rows{"preamble", "*ONE", "one a", "one b", "*EMPTY", "*TWO,B", "two"}));
    EXPECT_EQ(store_->currentKeyword(), "");

    ASSERT_TRUE(selectSection(*store_, "*ONE"));
    EXPECT_EQ(currentSection(*store_), (Rows{"one a", "one b"}));
    EXPECT_EQ(store_->sectionMaxLength(), 5);
    // Rows 0 and 1 exist, so 2 and -1 are the nearest indexes outside the section; both give empty
    // text.
    EXPECT_EQ(sectionRow(*store_, 2), "");
    EXPECT_EQ(sectionRow(*store_, -1), "");

    ASSERT_TRUE(selectSection(*store_, "*EMPTY"));
    EXPECT_EQ(sectionRowCount(*store_), 0);

    // A comma with a letter other than A or M marks nothing but is still no part of the keyword.
    ASSERT_TRUE(selectSection(*store_, "*TWO"));
    EXPECT_EQ(currentSection(*store_), Rows{"two"});
}

TEST_F(SectionStoreTest, KeywordsMatchExactly) {
    ASSERT_TRUE(load("*RANDOMNESS\nlong\n*RAND\nshort\n*SOUND \nblank\n"));
    // Near misses in turn: a prefix of *RANDOMNESS, the wrong case, a missing trailing blank, a
    // missing star and an extra trailing blank.
    for (const char* keyword : {"*RANDOM", "*rand", "*SOUND", "RAND", "*RAND "}) {
        EXPECT_EQ(selectSection(*store_, keyword), StoreResult{StoreError::NotFound}) << keyword;
        // A failed selection leaves an empty section, never the whole store.
        EXPECT_EQ(sectionRowCount(*store_), 0);
    }
    ASSERT_TRUE(selectSection(*store_, "*RAND"));
    EXPECT_EQ(currentSection(*store_), Rows{"short"});
    ASSERT_TRUE(selectSection(*store_, "*SOUND "));
    EXPECT_EQ(currentSection(*store_), Rows{"blank"});
}

TEST_F(SectionStoreTest, OnDemandBodyIsReadWhenSelectedAndReleasedAfter) {
    ASSERT_TRUE(load("*FIRST\nfirst\n*WHAT_DES,A\nwhat\tone\n" + k85 + "\n*LAST\nlast\n"));
    const Rows loaded = rowTexts(*store_);
    // After the load only the keyword line of the on-demand section is a row; its body is still on
    // disk.
    EXPECT_EQ(loaded, (Rows{"*FIRST", "first", "*WHAT_DES,A", "*LAST", "last"}));

    ASSERT_TRUE(selectSection(*store_, "*WHAT_DES"));
    // Bodies read at selection get the same tab expansion and width cut as rows stored by the
    // load.
    EXPECT_EQ(currentSection(*store_), (Rows{"what    one", std::string(80, 'x')}));
    EXPECT_EQ(store_->rows().size(), loaded.size() + 2);

    // Selecting the current section again changes nothing.
    ASSERT_TRUE(selectSection(*store_, "*WHAT_DES"));
    EXPECT_EQ(store_->rows().size(), loaded.size() + 2);

    ASSERT_TRUE(selectSection(*store_, "*LAST"));
    EXPECT_EQ(currentSection(*store_), Rows{"last"});
    EXPECT_EQ(rowTexts(*store_), loaded);

    // The body was dropped when *LAST was selected, so this selection has to read it from the file
    // again.
    ASSERT_TRUE(selectSection(*store_, "*WHAT_DES"));
    EXPECT_EQ(sectionRowCount(*store_), 2);
}

TEST_F(SectionStoreTest, SkippedSectionIsNeverFound) {
    ASSERT_TRUE(load("*OLD,M\nold\nold\n*NEW\nnew\n"));
    // The keyword line of a section marked M stays as a row although its body is dropped, so
    // selection has to refuse it separately.
    EXPECT_EQ(rowTexts(*store_), (Rows{"*OLD,M", "*NEW", "new"}));
    EXPECT_EQ(selectSection(*store_, "*OLD"), StoreResult{StoreError::NotFound});
    EXPECT_FALSE(selectSection(*store_, "*OLD,M"));
}

TEST_F(SectionStoreTest, FullStoreFailsTheLoad) {
    std::string exact = "*ONE\n";
    // The keyword line and nine rows make ten, exactly the capacity; one more line fails the load
    // and leaves no rows at all.
    for (int i = 1; i < 10; ++i) exact += "row\n";
    EXPECT_TRUE(load(exact, 10));

    EXPECT_EQ(load(exact + "one too many\n", 10), StoreResult{StoreError::Full});
    EXPECT_TRUE(store_->rows().empty());

    // Only stored rows count: the bodies of on-demand and skipped sections after the last row
    // that fits are never stored.
    for (const char* tail : {"*LATE,A\nbody\nbody\n", "*LATE,M\nbody\n"}) {
        // Cutting the last four bytes removes one "row\n" and leaves nine rows, so the tail's
        // keyword line becomes the tenth.
        EXPECT_TRUE(load(exact.substr(0, exact.size() - 4) + tail, 10)) << tail;
        EXPECT_EQ(store_->rows().size(), 10U) << tail;
    }
}

TEST_F(SectionStoreTest, OnDemandBodyThatDoesNotFitLeavesTheStoreAsItWas) {
    // Three keyword lines are stored at first and the body of *SMALL makes four rows. *BIG would
    // need 3 + 4 = 7 of 5, even with the body of *SMALL released.
    ASSERT_TRUE(load("*SMALL,A\ns\n*BIG,A\n1\n2\n3\n4\n*END\n", 5));
    ASSERT_TRUE(selectSection(*store_, "*SMALL"));
    const Rows before = rowTexts(*store_);

    EXPECT_EQ(selectSection(*store_, "*BIG"), StoreResult{StoreError::Full});
    EXPECT_EQ(sectionRowCount(*store_), 0);
    EXPECT_EQ(rowTexts(*store_), before);

    // The body in memory is released before the next one is counted against the capacity.
    ASSERT_TRUE(load("*SMALL,A\ns\n*FITS,A\n1\n2\n*END\n", 5));
    ASSERT_TRUE(selectSection(*store_, "*SMALL"));
    // Three keyword lines and two body rows fill the five places; counting the old body as well
    // would give six.
    EXPECT_TRUE(selectSection(*store_, "*FITS"));
    EXPECT_EQ(currentSection(*store_), (Rows{"1", "2"}));
}

// Only a regular file is a text: a pipe would block the open until a writer came, a device such
// as /dev/zero would never end. Without the check these loads hang, so each runs under a limit.
TEST_F(SectionStoreTest, AnythingButARegularFileFailsToOpen) {
    const fs::path fifo = dir_.path() / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = dir_.path() / "zero.txt";
    // Opening the link follows it to the device, so the file type checked must be that of the
    // target.
    fs::create_symlink("/dev/zero", zero);
    const fs::path folder = dir_.path() / "folder.txt";
    fs::create_directory(folder);
    for (const fs::path& path : {dir_.path() / "absent.txt", fifo, zero, folder}) {
        for (auto* const load : {&loadSectionText, &loadRecommendationText}) {
            SCOPED_TRACE(path.filename().string() +
                         (load == &loadSectionText ? ", without an index" : ", with an index"));
            const std::optional<StoreResult> loaded =
                support::returnedWithin(std::chrono::seconds(5), [&path, load] {
                    SectionStore store(600, 80);
                    return load(store, path);
                });
            // Stops here when no result came back, because the next line dereferences the
            // optional.
            ASSERT_TRUE(loaded) << "the load had not ended after 5 s";
            EXPECT_EQ(*loaded, StoreResult{StoreError::CannotOpen});
        }
    }
}

TEST_F(SectionStoreTest, WideStoreKeepsLongLines) {
    const std::string line(300, 'h');
    // The width of 512 is what keeps all 300 characters; the default would cut the row to 80.
    ASSERT_TRUE(load("*HELP\n" + line + "\n", 270, 512));
    ASSERT_TRUE(selectSection(*store_, "*HELP"));
    EXPECT_EQ(currentSection(*store_), Rows{line});
}

TEST_F(SectionStoreTest, HelpKeywordLinesKeepASecondStar) {
    ASSERT_TRUE(load("*A*B\nbody\n", 270, 512));
    EXPECT_TRUE(selectSection(*store_, "*A*B"));
}

TEST_F(SectionStoreTest, FreeStoreReleasesEverything) {
    ASSERT_TRUE(load("*ONE,A\nbody\n"));
    // Selecting first puts an on-demand body in memory, so the release has to cover it as well as
    // the loaded rows.
    ASSERT_TRUE(selectSection(*store_, "*ONE"));
    freeStore(*store_);
    EXPECT_TRUE(store_->rows().empty());
    EXPECT_EQ(sectionRowCount(*store_), 0);
    // The text is still on disk here, so a freed store must not find the keyword by going back to
    // the file.
    EXPECT_FALSE(selectSection(*store_, "*ONE"));
}

}  // namespace
}  // namespace consult
