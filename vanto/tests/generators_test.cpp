// The generators against the worked examples and the edge cases of their arithmetic.
#include "vanto/generators.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "recording_sink.hpp"
#include "settings_for.hpp"

namespace vanto {
namespace {

RecordingSink run(const GeneratorSettings& s) {
    RandomSource source;
    RecordingSink sink;
    EXPECT_EQ(generate(s, source, sink), RunOutcome::Done);
    return sink;
}

TEST(RandomSource, SeedOneGivesTheKnownDraws) {
    RandomSource source;
    source.seed(1);
    for (const int expected : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(source.draw(), expected);
}

TEST(RandomSource, SeedSetsTheWholeStateAndDrawsStayIn15Bits) {
    RandomSource a;
    RandomSource b;
    for (int i = 0; i < 7; ++i) a.draw();
    a.seed(65535);
    b.seed(65535);
    for (int i = 0; i < 1000; ++i) {
        const int r = a.draw();
        EXPECT_EQ(r, b.draw());
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(ScaleFactors, AreTheFixedConstants) {
    EXPECT_EQ(kUnitScale, 3.051850947599719e-05);
    EXPECT_EQ(static_cast<int>(32767 * kHundredScale), 99);
    EXPECT_EQ(32767 * kUnitScale, 1.0);
}

TEST(UniformIntegers, WorkedExample) {
    GeneratorSettings s = settingsFor(GeneratorKind::UniformIntegers, 1, 3);
    s.minimum = 1;
    s.maximum = 100;
    const RecordingSink sink = run(s);
    EXPECT_EQ(sink.usedSeed, 1);
    EXPECT_EQ(sink.values, (std::vector<double>{56, 19, 81}));
    EXPECT_EQ(sink.positions, (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(sink.summary);
    EXPECT_DOUBLE_EQ(sink.summary->mean, 52.0);
    EXPECT_NEAR(sink.summary->standardDeviation, 25.469, 0.0005);
}

// The top value of a range comes only from the draws at the very top of 0 .. 32767: with the
// range 0 .. 1 only the draw 32767 gives a 1. This bias is part of the output series and must
// stay: the same seed has to repeat the same series.
TEST(UniformIntegers, TopValueIsRareByDesign) {
    GeneratorSettings s = settingsFor(GeneratorKind::UniformIntegers, 1, 9999);
    s.minimum = 0;
    s.maximum = 1;
    const RecordingSink zeroOne = run(s);
    EXPECT_EQ(std::count(zeroOne.values.begin(), zeroOne.values.end(), 1.0), 0);

    s.seed = 2;
    s.quantity = 30000;
    s.minimum = 1;
    s.maximum = 6;  // divisor 5461: 6 only from the draws 32766 and 32767
    const RecordingSink die = run(s);
    std::map<double, int> counts;
    for (const double v : die.values) counts[v]++;
    EXPECT_EQ(counts, (std::map<double, int>{
                          {1, 5957}, {2, 6169}, {3, 5914}, {4, 5891}, {5, 6067}, {6, 2}}));
}

TEST(UniformIntegers, LargeMaximumUsesDivisorOneAndDiscardsAbove) {
    GeneratorSettings s = settingsFor(GeneratorKind::UniformIntegers, 7, 2000);
    s.minimum = 19990;
    s.maximum = 20000;
    const RecordingSink sink = run(s);
    ASSERT_EQ(sink.values.size(), 2000u);
    EXPECT_EQ(*std::min_element(sink.values.begin(), sink.values.end()), 19990);
    EXPECT_EQ(*std::max_element(sink.values.begin(), sink.values.end()), 20000);
}

TEST(Refusals, InconsistentRangesProduceNothing) {
    GeneratorSettings equal = settingsFor(GeneratorKind::UniformIntegers, 1, 5);
    equal.minimum = 500;
    equal.maximum = 500;
    GeneratorSettings below = equal;
    below.maximum = 499;
    GeneratorSettings lottery = settingsFor(GeneratorKind::Lottery, 1, 5);
    lottery.picks = 6;
    lottery.largest = 6;
    for (const GeneratorSettings& s : {equal, below, lottery}) {
        RandomSource source;
        RecordingSink sink;
        EXPECT_EQ(generate(s, source, sink), RunOutcome::Refused);
        EXPECT_FALSE(sink.usedSeed);
        EXPECT_TRUE(sink.values.empty() && sink.sets.empty() && !sink.summary);
    }
}

TEST(UniformDecimals, EveryDrawScaledByTheUnitFactor) {
    const RecordingSink sink = run(settingsFor(GeneratorKind::UniformDecimals, 1, 5));
    const std::vector<double> expected = {41 * kUnitScale, 18467 * kUnitScale, 6334 * kUnitScale,
                                          26500 * kUnitScale, 19169 * kUnitScale};
    EXPECT_EQ(sink.values, expected);
    double sum = 0;
    for (const double v : expected) sum += v;
    EXPECT_DOUBLE_EQ(sink.summary->mean, sum / 5);
}

TEST(Normal, PolarMethodUsesOneDeviatePerAcceptedPair) {
    // Seed 1: the pair (41, 18467) lies outside the unit circle and is dropped whole; the pair
    // (6334, 26500) gives the first deviate.
    const auto scaled = [](int r) { return r * kUnitScale * 2.0 - 1.0; };
    ASSERT_GE(scaled(41) * scaled(41) + scaled(18467) * scaled(18467), 1.0);
    const double x1 = scaled(6334);
    const double x2 = scaled(26500);
    const double sq = x1 * x1 + x2 * x2;
    ASSERT_LT(sq, 1.0);
    const double first = x1 * std::sqrt(std::log(sq) / sq * (-2.0));

    const RecordingSink standard = run(settingsFor(GeneratorKind::StandardNormal, 1, 400));
    EXPECT_EQ(standard.values.front(), first);
    EXPECT_NEAR(standard.summary->mean, 0.0, 0.15);
    EXPECT_NEAR(standard.summary->standardDeviation, 1.0, 0.1);

    GeneratorSettings chosen = settingsFor(GeneratorKind::Normal, 1, 400);
    chosen.mean = 50.0;
    chosen.standardDeviation = 10.0;
    const RecordingSink shifted = run(chosen);
    for (std::size_t i = 0; i < shifted.values.size(); ++i) {
        EXPECT_EQ(shifted.values[i], standard.values[i] * 10.0 + 50.0);
    }
}

TEST(ExactOnes, TargetRoundsUpOnlyAbove0445) {
    struct Case {
        int quantity;
        double proportion;
        int target;
    };
    for (const Case c : {Case{10, 0.45, 5}, Case{10, 0.44, 4}, Case{3, 0.15, 1}, Case{100, 0.5, 50},
                         Case{9999, 0.99, 9899}, Case{1, 0.01, 0}}) {
        EXPECT_EQ(exactOnesTarget(c.quantity, c.proportion), c.target)
            << c.quantity << " x " << c.proportion;
    }
}

int onesWithSeed(std::uint16_t seed, const GeneratorSettings& s) {
    RandomSource source;
    source.seed(seed);
    int ones = 0;
    for (int i = 0; i < s.quantity; ++i) ones += source.draw() * kUnitScale <= s.proportion;
    return ones;
}

TEST(ExactOnes, SearchTakesFirstSeedHittingTheTarget) {
    GeneratorSettings s = settingsFor(GeneratorKind::ExactOnes, 100, 50);
    s.proportion = 0.3;
    const int target = exactOnesTarget(50, 0.3);
    std::uint16_t expected = 0;
    for (std::uint16_t g = 100;; ++g) {
        if (onesWithSeed(g, s) == target) {
            expected = g;
            break;
        }
    }
    RandomSource source;
    EXPECT_EQ(searchExactSeed(s, source), expected);
    const RecordingSink sink = run(s);
    EXPECT_EQ(sink.usedSeed, expected);
    EXPECT_EQ(sink.summary->ones, target);
    EXPECT_EQ(sink.summary->zeros, 50 - target);
    EXPECT_DOUBLE_EQ(sink.summary->proportion, target / 50.0);
}

TEST(ExactOnes, SeedWrapsFrom65535ToZero) {
    // Find a setting where seed 65535 misses, so the search visits 0, 1, ... next.
    GeneratorSettings s = settingsFor(GeneratorKind::ExactOnes, 65535, 40);
    s.proportion = 0.5;
    const int target = exactOnesTarget(40, 0.5);
    ASSERT_NE(onesWithSeed(65535, s), target);
    std::uint16_t expected = 0;
    while (onesWithSeed(expected, s) != target) ++expected;
    ASSERT_LT(expected, 98);
    RandomSource source;
    EXPECT_EQ(searchExactSeed(s, source), expected);
}

TEST(ExactOnes, WithoutHitKeepsEarliestSmallestMiss) {
    // None of the seeds 1 .. 99 gives exactly 2500 ones in 5000; seed 56 is the first to miss
    // by the smallest amount, 2.
    GeneratorSettings s = settingsFor(GeneratorKind::ExactOnes, 1, 5000);
    s.proportion = 0.5;
    RandomSource source;
    EXPECT_EQ(searchExactSeed(s, source), 56);
    const RecordingSink sink = run(s);
    EXPECT_EQ(sink.usedSeed, 56);
    EXPECT_EQ(std::abs(sink.summary->ones - 2500), 2);
}

TEST(Treatments, EverySetIsAPermutation) {
    GeneratorSettings s = settingsFor(GeneratorKind::Treatments, 3, 200);
    for (const int n : {3, 20}) {
        s.treatments = static_cast<std::int16_t>(n);
        const RecordingSink sink = run(s);
        ASSERT_EQ(sink.sets.size(), 200u);
        for (std::vector<std::int16_t> set : sink.sets) {
            std::sort(set.begin(), set.end());
            for (int i = 0; i < n; ++i) ASSERT_EQ(set[static_cast<std::size_t>(i)], i + 1);
        }
    }
}

TEST(Lottery, SetsAreAscendingDistinctPicks) {
    GeneratorSettings s = settingsFor(GeneratorKind::Lottery, 9, 300);
    s.picks = 6;
    s.largest = 7;
    const RecordingSink sink = run(s);
    ASSERT_EQ(sink.sets.size(), 300u);
    for (const auto& set : sink.sets) {
        ASSERT_EQ(set.size(), 6u);
        EXPECT_TRUE(std::adjacent_find(set.begin(), set.end(), std::greater_equal<>()) ==
                    set.end());
        EXPECT_GE(set.front(), 1);
        EXPECT_LE(set.back(), 7);
    }
}

TEST(Digits, WorkedExampleAndRepeatsAllowed) {
    GeneratorSettings s = settingsFor(GeneratorKind::Digits, 1, 2);
    s.picks = 4;
    const RecordingSink sink = run(s);
    EXPECT_EQ(sink.sets, (std::vector<std::vector<std::int16_t>>{{0, 1, 9, 0}, {0, 5, 2, 9}}));
}

TEST(Runs, DoNotDependOnEarlierRuns) {
    GeneratorSettings s = settingsFor(GeneratorKind::ApproximateOnes, 77, 100);
    s.proportion = 0.4;
    RandomSource source;
    RecordingSink first;
    RecordingSink second;
    generate(s, source, first);
    generate(s, source, second);
    EXPECT_EQ(first.values, second.values);
}

}  // namespace
}  // namespace vanto
