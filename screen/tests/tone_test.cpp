/*
 * Runs tone() and its tick arithmetic against a headless backend with a simulated clock, so a
 * tone's length can be checked exactly. Results are read back as recorded tones and counted bells.
 */
#include "screen/tone.hpp"

#include <gtest/gtest.h>

#include "screen/headless/headless_backend.hpp"

namespace screen {
namespace {

struct ToneTest : ::testing::Test {
    HeadlessBackend backend;
    Screen scr{backend};
};

TEST_F(ToneTest, TrillFirstToneEndsTwoTicksAfterItsStartTick) {
    // All three starts lie in tick 0 and duration 7 is one tick (700 / 549), so the tone stops as
    // tick 2 begins at 110 ms: 56 ms after a start at 54.
    for (int startMs : {0, 30, 54}) {
        HeadlessBackend b;
        Screen s(b);
        b.advanceClock(startMs);
        tone(s, 300, 7);
        ASSERT_EQ(b.tones().size(), 1u);
        const RecordedTone& t = b.tones()[0];
        EXPECT_EQ(clockTick(t.endMs), clockTick(t.startMs) + 2);
        EXPECT_GE(t.endMs - t.startMs, 55);
        EXPECT_LE(t.endMs - t.startMs, 110);
        EXPECT_EQ(t.request.divisor, 1193180 / 300);
    }
}

TEST_F(ToneTest, ShortSilentClampedAndBell) {
    tone(scr, 800, 4);
    EXPECT_EQ(backend.nowMs(), 0);
    ASSERT_EQ(backend.tones().size(), 1u);

    // Silent calls and bells record no tone, so the clamped tones below are entries 1 and 2.
    tone(scr, 0, 10);
    tone(scr, 100, 0);
    tone(scr, -5, 10);
    EXPECT_EQ(backend.tones().size(), 1u);

    tone(scr, -1, 10);
    tone(scr, 300, -1);
    EXPECT_EQ(backend.bells(), 2);

    tone(scr, 10, 4);
    tone(scr, 30000, 4);
    EXPECT_EQ(backend.tones()[1].request.frequency, 40);
    EXPECT_EQ(backend.tones()[2].request.frequency, 20000);
    EXPECT_EQ(backend.tones()[2].request.divisor, 59);
}

TEST(ToneTicks, DurationToTicks) {
    EXPECT_EQ(toneTicks(7), 1);
    EXPECT_EQ(toneTicks(5), 0);
    EXPECT_EQ(toneTicks(10), 1);
    EXPECT_EQ(toneTicks(11), 2);
    EXPECT_EQ(clockTick(54), 0);
    EXPECT_EQ(clockTick(55), 1);
}

}  // namespace
}  // namespace screen
