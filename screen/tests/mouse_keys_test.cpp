// Key names on the MESSAGE LINE under a click: inside their brackets only, named keys only.
#include "screen/mouse_keys.hpp"

#include <gtest/gtest.h>

#include "screen/headless/headless_backend.hpp"

namespace screen {
namespace {

TEST(HintKey, OnlyAClickInsideTheBracketsOfAKnownNameIsAKey) {
    HeadlessBackend backend;
    Screen scr{backend};
    MessageLine line{scr};
    // Text area from column 1: "[F10]" at 1-5, "<ESC>" at 10-14, "[F1" without its end at 17,
    // "[MENU]" at 25-30, "[ENTER]" at 64-70.
    line.write("[F10] to <ESC>. [F1 and [MENU] hint ......................... [ENTER]");
    const Window& w = line.window();
    struct Case {
        int row, col;
        std::optional<KeyCode> key;
    } const cases[] = {
        {24, 1, kF10},          {24, 3, kF10},          {24, 5, kF10},
        {24, 0, std::nullopt},  {24, 6, std::nullopt},  {24, 12, kEsc},
        {24, 14, kEsc},         {24, 15, std::nullopt}, {24, 18, std::nullopt},
        {24, 21, std::nullopt}, {24, 27, std::nullopt}, {24, 66, kEnter},
        {23, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            hintKeyAt(scr, w, MouseEvent{MouseAction::Press, MouseButton::Left, c.row, c.col}),
            c.key)
            << c.row << ", " << c.col << ": " << rowText(scr.cells(), 24);
    }
}

}  // namespace
}  // namespace screen
