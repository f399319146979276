#include "screen/menu.hpp"

#include <gtest/gtest.h>

#include "screen/headless/headless_backend.hpp"

namespace screen {
namespace {

TEST(HotKey, FirstCharacterUpperCased) {
    EXPECT_EQ(hotKeyOf("1-RUN MIRLANT"), '1');
    EXPECT_EQ(hotKeyOf("quit"), 'Q');
    EXPECT_EQ(hotKeyOf(""), 0);
}

// A grid like a two-column main menu: items 0-2 on the left, 3-5 on the right.
struct GridMenu : ::testing::Test {
    HeadlessBackend backend;
    Screen scr{backend};
    Window window{scr, 7, 0, 7, 80, 43, Border::Double};
    MessageLine line{scr, 23, 2};
    std::vector<int> chosen;
    Menu menu{window, line, MenuOptions{{}, Movement::Grid, true, {}}};

    void SetUp() override {
        const char* texts[] = {"1. one", "2. two", "3. three", "4. four", "5. five", "6. six"};
        for (int i = 0; i < 6; ++i) {
            menu.addItem({(i % 3) * 2, i < 3 ? 2 : 42, texts[i], "", "hint\nsecond row",
                          [this, i] { chosen.push_back(i); }});
        }
    }
};

TEST_F(GridMenu, ArrowsMoveInTheGridAndWrap) {
    menu.show();
    struct Case {
        KeyCode key;
        int current;
    };
    const Case steps[] = {{kDown, 1}, {kDown, 2}, {kDown, 0},     {kUp, 2},   {kRight, 3},
                          {kUp, 5},   {kLeft, 4}, {kCtrlHome, 0}, {kLeft, 5}, {kCtrlEnd, 5}};
    for (const Case& c : steps) {
        EXPECT_EQ(menu.handle(KeyEvent{c.key}).outcome, Outcome::Handled);
        EXPECT_EQ(menu.current(), c.current);
    }
    EXPECT_EQ(rowText(scr.cells(), 24).substr(0, 12), " second row ");
}

TEST_F(GridMenu, HotKeysRunAtOnceAndEscapeCloses) {
    const CellBuffer before = scr.cells();
    backend.pushKeys({'4', 'x', '6', kEnter, kEsc});
    menu.show();
    EXPECT_EQ(runModal(scr, menu), kEsc);
    EXPECT_EQ(chosen, (std::vector<int>{3, 5, 5}));
    EXPECT_EQ(backend.countTones(100, 10), 1);  // the ERROR BEEP
    EXPECT_FALSE(menu.isShown());
    // Only the MESSAGE LINE, which the menu wrote on, is left changed.
    for (int r = 0; r < 23; ++r) EXPECT_EQ(rowText(scr.cells(), r), rowText(before, r));
}

TEST_F(GridMenu, ItemsSharingARowKeepEachOther) {
    menu.show();
    menu.setCurrent(3);
    EXPECT_EQ(rowText(scr.cells(), 8).substr(3, 6), "1. one");
    EXPECT_EQ(rowText(scr.cells(), 8).substr(43, 7), "4. four");
}

// An action that stops the menu ends it with the key that chose the item, and the menu can run
// again afterwards; a menu that ESC does not close takes ESC silently.
TEST(SequentialMenu, StopEndsTheRunAfterTheAction) {
    HeadlessBackend backend;
    Screen scr{backend};
    Window window{scr, 10, 30, 9, 21, 7, Border::Double};
    MessageLine line{scr};
    Menu menu{window, line, MenuOptions{}};
    int runs = 0;
    menu.addItem({0, 2, "1-ONE", "", "", [&] { ++runs; }});
    menu.addItem({2, 2, "2-QUIT", "", "", [&] { menu.stop(); }});
    backend.pushKeys({kEsc, '1', '2', kEnter});
    menu.show();
    EXPECT_EQ(runModal(scr, menu), '2');
    EXPECT_EQ(runModal(scr, menu), kEnter);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(menu.isShown());
    EXPECT_EQ(backend.tones().size(), 0u);
}

TEST(EmptyMenu, RefusesEveryKeyButEscape) {
    HeadlessBackend backend;
    Screen scr{backend};
    Window window{scr, 10, 30, 9, 21, 7, Border::Double};
    MessageLine line{scr};
    Menu menu{window, line, MenuOptions{{}, Movement::Sequential, true, {}}};
    for (KeyCode key : {kDown, kUp, kCtrlEnd, kEnter, KeyCode{'1'}, kF1}) {
        EXPECT_EQ(menu.handle(KeyEvent{key}).outcome, Outcome::Refused);
    }
    EXPECT_EQ(menu.handle(KeyEvent{kEsc}).outcome, Outcome::Finished);
}

}  // namespace
}  // namespace screen
