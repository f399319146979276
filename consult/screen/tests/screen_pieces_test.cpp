// The error window of a failed load and the contradiction message, on the in-memory terminal.
#include <gtest/gtest.h>

#include <string>

#include "consult/screen/load_failure_window.hpp"
#include "consult/screen/show_contradiction.hpp"
#include "screen/headless/headless_backend.hpp"

namespace consult {
namespace {

// Runs the load failure window and the contradiction message on a headless terminal, then compares
// the text, colour and tones it recorded. Keys are queued before the call that waits for them, and
// the window's text is read from the last recorded frame, because the window is closed by the time
// the call returns. The screen is built on the backend and the MESSAGE LINE on the screen, so the
// members must keep this order.
class ScreenPiecesTest : public ::testing::Test {
  protected:
    // The frame shown while the program waited for a key.
    const screen::CellBuffer& frameAtKey() const { return backend_.frames().back(); }

    void expectOneErrorBeep() const {
        // A wrong count ends this helper at once, so the first tone is not read from an empty
        // list; the calling test itself goes on.
        ASSERT_EQ(backend_.tones().size(), 1u);
        EXPECT_EQ(backend_.tones()[0].request.frequency, 100);
        EXPECT_EQ(backend_.tones()[0].request.duration, 10);
    }

    screen::HeadlessBackend backend_;
    screen::Screen screen_{backend_};
    screen::MessageLine messageLine_{screen_};
};

// An odd remainder goes to the right: 5 characters get 37 blanks before and 38 after. The text
// must not exceed 80 characters, or the unsigned subtraction wraps.
std::string centred(std::string_view text) {
    const std::size_t left = (80 - text.size()) / 2;
    return std::string(left, ' ') + std::string(text) + std::string(80 - left - text.size(), ' ');
}

TEST_F(ScreenPiecesTest, LoadFailureWindowNamesTheCauseAndWaitsForAKey) {
    const std::string pressAnyKey =
        centred("PRESS ANY KEY TO RETURN TO MENU (SELECT QUIT FROM MENU)");
    const std::string advice =
        centred("Read Installation Instructions: All MIRLANT files must be in same directory.");
    const struct {
        StoreResult result;
        std::string row0;
        std::string row1;
    } cases[] = {
        {{StoreError::CannotOpen},
         centred("CAN'T PROCESS RECOMMENDATIONS!  CAN'T FIND/READ 'MIRLANT.TXT' FILE"),
         advice},
        // The same code for an index that cannot be made, naming the index.
        {{StoreError::CannotOpen, StoreFile::Index},
         centred("CAN'T PROCESS RECOMMENDATIONS!  CAN'T CREATE 'MIRLANT.INX' FILE"),
         advice},
        {{StoreError::Full}, centred("NOT ENOUGH MEMORY TO PROCESS REPORT!"), centred("")},
        {{StoreError::NoMemory}, centred("NOT ENOUGH MEMORY TO PROCESS REPORT!"), centred("")},
        {{StoreError::IndexWrite, StoreFile::Index}, centred(""), centred("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result.error));
        // Fresh recordings for each case, so the single beep and the last frame belong to this
        // case alone.
        backend_ = screen::HeadlessBackend{};
        messageLine_.writeCentred("an earlier message");
        const screen::CellBuffer before = screen_.cells();
        messageLine_.clear();
        const screen::CellBuffer cleared = screen_.cells();
        backend_.pushKeys({'x'});
        showLoadFailure(screen_, messageLine_, c.result);

        expectOneErrorBeep();
        // The one queued key has been used up, which shows that the window did wait.
        EXPECT_EQ(backend_.keysLeft(), 0);
        EXPECT_EQ(screen::rowText(frameAtKey(), 21), c.row0);
        EXPECT_EQ(screen::rowText(frameAtKey(), 22), c.row1);
        EXPECT_EQ(screen::rowText(frameAtKey(), 23), pressAnyKey);
        EXPECT_EQ(frameAtKey().at(22, 0).attr, screen_.attribute(24));
        // Confirms that the earlier message had changed the cells, so the two snapshots really
        // differ.
        EXPECT_NE(cleared, before);
        EXPECT_EQ(screen_.cells(), cleared);  // the window is gone again
    }
}

TEST_F(ScreenPiecesTest, ContradictionIsWrittenFromTheFirstColumnWithTheErrorBeep) {
    messageLine_.writeCentred("an earlier message that is longer than the contradiction text is");
    showContradiction(screen_, messageLine_, Contradiction::TooFewSubSamples);
    expectOneErrorBeep();
    const std::string text =
        " Last 2 Entries Contradict: Too Few Sub-Samples/Categories.  Edit Box 7.";
    // The row is compared over its full width, so the blanks after the text are checked too.
    EXPECT_EQ(screen::rowText(screen_.cells(), 24), text + std::string(80 - text.size(), ' '));
}

}  // namespace
}  // namespace consult
