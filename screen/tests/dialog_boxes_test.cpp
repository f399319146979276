// The ready-made questions on a queue of keys: the keys each accepts, the ERROR BEEP for the
// keys it refuses, and the box a question stands in.
#include "screen/dialog_boxes.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "screen/headless/headless_backend.hpp"

namespace screen {
namespace {

// The ERROR BEEP.
int errorBeeps(const HeadlessBackend& backend) {
    return backend.countTones(100, 10);
}

// backend comes first because scr is built on it: members are constructed in the order declared
// and destroyed in reverse, so the screen never outlives its backend.
struct DialogTest : ::testing::Test {
    HeadlessBackend backend;
    Screen scr{backend};
};

TEST(Dialog, EachQuestionAcceptsItsKeysAndBeepsAtTheRest) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        // A plain function pointer is enough because the lambdas below capture nothing; one with a
        // capture would not convert.
        bool (*ask)(Screen&);
        bool answer;
        int beeps;
    };
    const auto yesNo = [](Screen& s) { return askYesNo(s, YesNoQuestion::OtherKeys::Refused); };
    const auto yesNoElseNo = [](Screen& s) {
        return askYesNo(s, YesNoQuestion::OtherKeys::MeanNo);
    };
    const auto confirm = [](Screen& s) { return askConfirm(s); };
    const Case cases[] = {
        {"Y", {'Y'}, yesNo, true, 0},
        {"y", {'y'}, yesNo, true, 0},
        {"N", {'N'}, yesNo, false, 0},
        {"ESC, ENTER and x only beep, then n", {kEsc, kEnter, 'x', 'n'}, yesNo, false, 3},
        {"any other key is no", {kEsc}, yesNoElseNo, false, 0},
        {"y with other keys meaning no", {'y'}, yesNoElseNo, true, 0},
        {"ENTER confirms", {kEnter}, confirm, true, 0},
        {"y, Y and F1 only beep, then ESC", {'y', 'Y', kF1, kEsc}, confirm, false, 3},
    };
    for (const Case& c : cases) {
        // A new backend and screen for each case, so that keys left over and tones counted do not
        // carry into the next.
        HeadlessBackend b;
        Screen s(b);
        for (const KeyCode key : c.keys) b.pushKeys({key});
        EXPECT_EQ(c.ask(s), c.answer) << c.what;
        // An empty queue shows that the refused keys were read and that the question went on to
        // the last key, the one that answers it.
        EXPECT_EQ(b.keysLeft(), 0) << c.what;
        EXPECT_EQ(errorBeeps(b), c.beeps) << c.what;
        // The total equals the ERROR BEEPs, so no tone of another kind sounded either.
        EXPECT_EQ(b.tones().size(), static_cast<std::size_t>(c.beeps)) << c.what;
    }
}

TEST_F(DialogTest, AnyKeyWaitReturnsTheKey) {
    // The second key must stay in the queue: the wait takes one key and no more.
    backend.pushKeys({kF10, 'a'});
    EXPECT_EQ(waitForAnyKey(scr), kF10);
    EXPECT_EQ(scr.lastKey(), kF10);
    EXPECT_EQ(backend.keysLeft(), 1);
    EXPECT_EQ(errorBeeps(backend), 0);
}

TEST_F(DialogTest, QuestionBoxLayoutAndShadow) {
    // Every cell gets a visible character, so the shadow has something to keep and the close
    // something to put back.
    for (int r = 0; r < kRows; ++r) scr.put(r, 0, std::string(kCols, 'x'), 0x07);
    const CellBuffer before = scr.cells();
    auto box = openQuestionBox(
        scr, {13, 25, 24, 9, "ARE YOU SURE?", "Press [ENTER] to Quit", "Press [ESC] to Resume"});
    // Cuts out the box's own 30 columns, 25 to 54: two borders and 28 cells between them.
    const auto row = [&](int r) { return rowText(scr.cells(), r).substr(25, 30); };
    EXPECT_EQ(row(13), "\xC9" + std::string(28, '\xCD') + "\xBB");
    // Texts are centred, with the odd blank on the right: 13 characters in 28 cells leave 7 before
    // and 8 after.
    EXPECT_EQ(row(14), "\xBA       ARE YOU SURE?        \xBA");
    EXPECT_EQ(row(15), "\xC7" + std::string(28, '\xC4') + "\xB6");
    EXPECT_EQ(row(16), "\xBA   Press [ENTER] to Quit    \xBA");
    EXPECT_EQ(row(17), "\xBA   Press [ESC] to Resume    \xBA");
    EXPECT_EQ(scr.cells().at(14, 30).attr, scr.attribute(24));
    // The shadow keeps the characters beneath and recolours them.
    EXPECT_EQ(scr.cells().at(19, 27), (Cell{'x', scr.attribute(9)}));
    // Column 55 is the first to the right of the box. Below it, in row 19, the shadow begins at
    // column 27, two in from the left edge, so column 26 keeps its old attribute.
    EXPECT_EQ(scr.cells().at(14, 55), (Cell{'x', scr.attribute(9)}));
    EXPECT_EQ(scr.cells().at(19, 26), (Cell{'x', 0x07}));
    // Closing has to restore the shadowed cells as well as those under the box, since the whole
    // screen is compared.
    box->close();
    EXPECT_EQ(scr.cells(), before);
}

}  // namespace
}  // namespace screen
