// Mouse reports in both forms, byte by byte: what each means on the model's cells, where a
// report ends, and which bytes cannot belong to one.
#include "screen/terminal/mouse_report.hpp"

#include <gtest/gtest.h>

#include <string>

namespace screen {
namespace {

struct Fed {
    MouseReport::Step step = MouseReport::Step::More;
    std::size_t used = 0;  // bytes taken up to the last step
    std::optional<MouseEvent> event;
};

Fed feed(KeyCode start, std::string_view bytes, int originRow = 0, int originCol = 0) {
    MouseReport report(start);
    Fed fed;
    while (fed.used < bytes.size() && fed.step == MouseReport::Step::More) {
        fed.step = report.add(static_cast<unsigned char>(bytes[fed.used++]));
    }
    if (fed.step == MouseReport::Step::Done) fed.event = report.event(originRow, originCol);
    return fed;
}

TEST(MouseReport, SgrReportsMeanPressesReleasesAndTheWheel) {
    using enum MouseAction;
    struct Case {
        const char* bytes;
        int originRow, originCol;
        std::optional<MouseEvent> expected;
    } const cases[] = {
        // 1-based terminal cells to 0-based model cells
        {"0;1;1M", 0, 0, MouseEvent{Press, MouseButton::Left, 0, 0}},
        {"0;80;25M", 0, 0, MouseEvent{Press, MouseButton::Left, 24, 79}},
        {"0;12;5m", 0, 0, MouseEvent{Release, MouseButton::Left, 4, 11}},
        {"2;3;4M", 0, 0, MouseEvent{Press, MouseButton::Right, 3, 2}},
        {"1;3;4M", 0, 0, MouseEvent{Press, MouseButton::Middle, 3, 2}},
        // shift (4), meta (8) and control (16) do not change what a click is
        {"20;3;4M", 0, 0, MouseEvent{Press, MouseButton::Left, 3, 2}},
        {"32;3;4M", 0, 0, MouseEvent{Drag, MouseButton::Left, 3, 2}},
        {"64;10;10M", 0, 0, MouseEvent{WheelUp, MouseButton::None, 9, 9}},
        {"65;10;10M", 0, 0, MouseEvent{WheelDown, MouseButton::None, 9, 9}},
        // a terminal larger than the model: the model sits at an origin
        {"0;11;4M", 3, 10, MouseEvent{Press, MouseButton::Left, 0, 0}},
        // beside the model: a click is nothing, the wheel counts at the nearest edge
        {"0;10;4M", 3, 10, std::nullopt},
        {"0;91;10m", 3, 10, std::nullopt},
        {"65;200;1M", 3, 10, MouseEvent{WheelDown, MouseButton::None, 0, 79}},
        // nothing the programs know: motion with no button, the horizontal wheel, buttons 8-11
        {"35;3;4M", 0, 0, std::nullopt},
        {"66;3;4M", 0, 0, std::nullopt},
        {"128;3;4M", 0, 0, std::nullopt},
        // malformed: too few numbers, an empty one
        {"0;3M", 0, 0, std::nullopt},
        {"0;;4M", 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const Fed fed = feed(kSgrMouseReport, c.bytes, c.originRow, c.originCol);
        EXPECT_EQ(fed.step, MouseReport::Step::Done) << c.bytes;
        EXPECT_EQ(fed.used, std::string_view(c.bytes).size()) << c.bytes;
        EXPECT_EQ(fed.event, c.expected) << c.bytes;
    }
}

TEST(MouseReport, AReportEndsAtItsFinalByteOrBreaksAtAStrangeOne) {
    // The bytes after the final one are keys again.
    EXPECT_EQ(feed(kSgrMouseReport, "0;5;5M12").used, 6u);
    EXPECT_EQ(feed(kSgrMouseReport, "0;5;5").step, MouseReport::Step::More);
    for (const char* broken : {"0;5;5x", "0;5\033", "11111111111111111;1;1M"}) {
        EXPECT_EQ(feed(kSgrMouseReport, broken).step, MouseReport::Step::Broken) << broken;
    }
    MouseReport report(kSgrMouseReport);
    EXPECT_EQ(report.add(kF1), MouseReport::Step::Broken);
}

TEST(MouseReport, TheOlderFormIsThreeBytesOfThirtyTwoPlusValue) {
    using enum MouseAction;
    struct Case {
        std::string bytes;
        std::optional<MouseEvent> expected;
    } const cases[] = {
        {{char(32 + 0), char(32 + 1), char(32 + 1)}, MouseEvent{Press, MouseButton::Left, 0, 0}},
        {{char(32 + 3), char(32 + 5), char(32 + 7)}, MouseEvent{Release, MouseButton::None, 6, 4}},
        {{char(32 + 65), char(32 + 5), char(32 + 7)},
         MouseEvent{WheelDown, MouseButton::None, 6, 4}},
    };
    for (const Case& c : cases) {
        const Fed fed = feed(kX10MouseReport, c.bytes);
        EXPECT_EQ(fed.used, 3u);
        EXPECT_EQ(fed.event, c.expected) << static_cast<int>(c.bytes[0]);
    }
}

}  // namespace
}  // namespace screen
