// The ESC decision in virtual time: ESC alone after the delay, ESC and the rest of a sequence as
// one key, and timed reads that come back empty.
#include "screen/esc_prefix.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "screen/headless/headless_backend.hpp"

namespace screen {
namespace {

// A terminal with a few sequences in its key table.
struct Terminal : HeadlessBackend {
    Terminal() {
        defineSequence("\033[A", kUp);
        defineSequence("\033OP", kF1);
        defineSequence("\033[21~", kF10);
    }

    // The next event as a key; none when the time ran out.
    std::optional<KeyCode> readKey(int timeoutMs) {
        const std::optional<Event> event = readEvent(timeoutMs);
        return event ? keyOf(*event) : std::nullopt;
    }

    // Every key until the script runs out.
    std::vector<KeyCode> readAll() {
        std::vector<KeyCode> keys;
        try {
            for (;;) keys.push_back(*readKey(kWaitForever));
        } catch (const KeysExhausted&) {
        }
        return keys;
    }
};

struct EscTest : ::testing::Test {
    Terminal backend;
};

TEST_F(EscTest, EscAloneIsReportedOnceTheDelayHasPassed) {
    backend.pushKeys({kEsc, 'y'});
    EXPECT_EQ(backend.readKey(kWaitForever), kEsc);
    EXPECT_EQ(backend.nowMs(), kEscDelayMs);
    // The user's next key comes later than the delay: it is a key of its own.
    EXPECT_EQ(backend.readKey(kWaitForever), 'y');
    EXPECT_EQ(backend.nowMs(), kEscDelayMs);
}

TEST(Esc, WhatFollowsEscWithinTheDelay) {
    struct Case {
        const char* what;
        std::vector<KeyCode> sent;
        int gapMs;
        std::vector<KeyCode> read;
    };
    const Case cases[] = {
        {"a sequence in one piece", {kEsc, '[', 'A'}, 0, {kUp}},
        {"a sequence in slow pieces", {kEsc, '[', '2', '1', '~'}, kEscDelayMs, {kF10}},
        {"a rest that comes too late", {kEsc, '[', 'A'}, kEscDelayMs + 1, {kEsc, '[', 'A'}},
        {"bytes that start no sequence", {kEsc, '[', 'x'}, 5, {kEsc, '[', 'x'}},
        {"a letter (no Alt letters)", {kEsc, 'n'}, 5, {kEsc, 'n'}},
        {"F1 decoded whole: Alt-F1", {kEsc, kF1}, 5, {kAltF1}},
        {"another key decoded whole", {kEsc, kDown}, 5, {kEsc, kDown}},
        {"two ESCs", {kEsc, kEsc}, 5, {kEsc, kEsc}},
        {"ESC before a sequence", {kEsc, kEsc, 'O', 'P'}, 0, {kEsc, kF1}},
    };
    for (const Case& c : cases) {
        Terminal terminal;
        terminal.pushBurst(c.sent, c.gapMs);
        EXPECT_EQ(terminal.readAll(), c.read) << c.what;
    }
}

TEST_F(EscTest, TimedReadsComeBackEmptyWhenTheTimeRunsOut) {
    EXPECT_EQ(backend.readKey(0), std::nullopt);
    EXPECT_EQ(backend.readKey(100), std::nullopt);
    EXPECT_EQ(backend.nowMs(), 100);
    backend.pushKeys({'a'});
    EXPECT_EQ(backend.readKey(100), 'a');
    EXPECT_EQ(backend.nowMs(), 100);
    // A burst's later key arrives within a long enough wait, not within a short one.
    backend.pushBurst({'b', 'c'}, 50);
    EXPECT_EQ(backend.readKey(0), 'b');
    EXPECT_EQ(backend.readKey(10), std::nullopt);
    EXPECT_EQ(backend.readKey(100), 'c');
    EXPECT_EQ(backend.nowMs(), 150);
}

// The decision itself, as the terminal back end uses it with its own clock.
TEST(EscPrefix, WaitsFromTheLastByteForTheRest) {
    const LookupSequence lookup = [](std::string_view s) {
        if (s == "\033[") return SequenceLookup{SequenceMatch::Prefix, std::nullopt};
        return SequenceLookup{SequenceMatch::None, std::nullopt};
    };
    EscPrefix prefix;
    EXPECT_EQ(prefix.waitMs(0), -1);
    prefix.arrive(KeyEvent{kEsc}, 1000, lookup);
    EXPECT_EQ(prefix.waitMs(1010), kEscDelayMs - 10);
    EXPECT_EQ(prefix.take(1010, lookup), std::nullopt);
    prefix.arrive(KeyEvent{'['}, 1020, lookup);
    EXPECT_EQ(prefix.take(1044, lookup), std::nullopt);
    EXPECT_EQ(prefix.waitMs(1044), 1);
    EXPECT_EQ(prefix.take(1045, lookup), Event{KeyEvent{kEsc}});
    EXPECT_EQ(prefix.waitMs(1045), 0);
    EXPECT_EQ(prefix.take(1045, lookup), Event{KeyEvent{'['}});
    EXPECT_FALSE(prefix.pending());
}

// A mouse action or a resize is no part of a key's sequence: it decides the ESC before it at
// once, and the events come out in the order they arrived.
TEST(EscPrefix, AnotherEventEndsTheSequence) {
    const LookupSequence lookup = [](std::string_view) {
        return SequenceLookup{SequenceMatch::Prefix, std::nullopt};
    };
    const MouseEvent click{MouseAction::Press, MouseButton::Left, 3, 4};
    EscPrefix prefix;
    prefix.arrive(KeyEvent{kEsc}, 1000, lookup);
    prefix.arrive(KeyEvent{'['}, 1001, lookup);
    prefix.arrive(click, 1002, lookup);
    prefix.arrive(ResizeEvent{30, 100}, 1002, lookup);
    EXPECT_FALSE(prefix.pending());
    const std::vector<Event> expected{KeyEvent{kEsc}, KeyEvent{'['}, click, ResizeEvent{30, 100}};
    for (const Event& e : expected) EXPECT_EQ(prefix.take(1002, lookup), e);
    EXPECT_EQ(prefix.take(1002, lookup), std::nullopt);
}

}  // namespace
}  // namespace screen
