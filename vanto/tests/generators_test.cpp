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

// Every call makes a fresh source and sink, so no state passes between runs. A refused run fails
// the expectation here.
RecordingSink run(const GeneratorSettings& s) {
    RandomSource source;
    RecordingSink sink;
    EXPECT_EQ(generate(s, source, sink), RunOutcome::Done);
    return sink;
}

TEST(RandomSource, SeedOneGivesTheKnownDraws) {
    RandomSource source;
    source.seed(1);
    // The first draw by hand: 1 * 214013 + 2531011 = 2745024, and shifting that right by 16 bits
    // gives 41.
    for (const int expected : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(source.draw(), expected);
}

TEST(RandomSource, SeedSetsTheWholeStateAndDrawsStayIn15Bits) {
    RandomSource a;
    RandomSource b;
    // These draws move the state of a away from that of b. If seeding left any of the old 32 bits
    // in place, the two series below would part.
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
    // The comparison is exact because a change in the last bit of the scale would alter the scaled
    // values of a given seed.
    EXPECT_EQ(kUnitScale, 3.051850947599719e-05);
    // The product is about 99.9999998, so truncation gives 99. A slightly larger scale would let
    // the top draw become 100, outside 0 .. 99.
    EXPECT_EQ(static_cast<int>(32767 * kHundredScale), 99);
    EXPECT_EQ(32767 * kUnitScale, 1.0);
}

TEST(UniformIntegers, WorkedExample) {
    GeneratorSettings s = settingsFor(GeneratorKind::UniformIntegers, 1, 3);
    s.minimum = 1;
    s.maximum = 100;
    const RecordingSink sink = run(s);
    EXPECT_EQ(sink.usedSeed, 1);
    // The divisor is 32767 / 100 = 327. The draws 41, 18467, 6334 and 26500 divide to 0, 56, 19
    // and 81, and the 0 is discarded because it lies below the minimum.
    EXPECT_EQ(sink.values, (std::vector<double>{56, 19, 81}));
    EXPECT_EQ(sink.positions, (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(sink.summary);
    EXPECT_DOUBLE_EQ(sink.summary->mean, 52.0);
    // The squared deviations 16, 1089 and 841 add up to 1946. Dividing by 3, not by 2, gives
    // 648.67, whose root is 25.469, so this is the deviation of the whole population.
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
    // None of the draws used for these 9999 values is 32767, so not a single 1 appears.
    EXPECT_EQ(std::count(zeroOne.values.begin(), zeroOne.values.end(), 1.0), 0);

    s.seed = 2;
    s.quantity = 30000;
    s.minimum = 1;
    s.maximum = 6;  // divisor 5461: 6 only from the draws 32766 and 32767
    const RecordingSink die = run(s);
    std::map<double, int> counts;
    for (const double v : die.values) counts[v]++;
    // The counts add up to 30000 although draws below 5461 divide to 0: those are discarded and
    // replaced, so the quantity asked for is still reached.
    EXPECT_EQ(counts, (std::map<double, int>{
                          {1, 5957}, {2, 6169}, {3, 5914}, {4, 5891}, {5, 6067}, {6, 2}}));
}

TEST(UniformIntegers, LargeMaximumUsesDivisorOneAndDiscardsAbove) {
    GeneratorSettings s = settingsFor(GeneratorKind::UniformIntegers, 7, 2000);
    // With 32767 / 20000 = 1 a draw is its own value, and only the eleven draws 19990 .. 20000 are
    // kept. Reaching both limits shows that the range includes its ends.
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
    // Six picks out of six leave no choice and are refused; six out of seven, used in the lottery
    // test below, is accepted.
    lottery.largest = 6;
    for (const GeneratorSettings& s : {equal, below, lottery}) {
        RandomSource source;
        RecordingSink sink;
        EXPECT_EQ(generate(s, source, sink), RunOutcome::Refused);
        // An unset seed shows that the refusal comes before the sink's begin, so a printed run
        // would not even send its header.
        EXPECT_FALSE(sink.usedSeed);
        EXPECT_TRUE(sink.values.empty() && sink.sets.empty() && !sink.summary);
    }
}

TEST(UniformDecimals, EveryDrawScaledByTheUnitFactor) {
    const RecordingSink sink = run(settingsFor(GeneratorKind::UniformDecimals, 1, 5));
    const std::vector<double> expected = {41 * kUnitScale, 18467 * kUnitScale, 6334 * kUnitScale,
                                          26500 * kUnitScale, 19169 * kUnitScale};
    // The values must match bit for bit, which holds only if each is a single product of draw and
    // scale.
    EXPECT_EQ(sink.values, expected);
    double sum = 0;
    // The sum runs in the order of the values, since adding doubles in another order can change
    // the last bits.
    for (const double v : expected) sum += v;
    EXPECT_DOUBLE_EQ(sink.summary->mean, sum / 5);
}

TEST(Normal, PolarMethodUsesOneDeviatePerAcceptedPair) {
    // Seed 1: the pair (41, 18467) lies outside the unit circle and is dropped whole; the pair
    // (6334, 26500) gives the first deviate.
    const auto scaled = [](int r) { return r * kUnitScale * 2.0 - 1.0; };
    // The two draws scale to about -0.997 and 0.127, whose squares add up to 1.011, just outside
    // the circle.
    ASSERT_GE(scaled(41) * scaled(41) + scaled(18467) * scaled(18467), 1.0);
    const double x1 = scaled(6334);
    const double x2 = scaled(26500);
    const double sq = x1 * x1 + x2 * x2;
    // Here the squares are about 0.376 and 0.381, together 0.758. Below 1 the logarithm is
    // negative, so the factor -2 makes the argument of the root positive.
    ASSERT_LT(sq, 1.0);
    // The result is about -0.525. The order of the operations matters, because the first value is
    // compared exactly below.
    const double first = x1 * std::sqrt(std::log(sq) / sq * (-2.0));

    const RecordingSink standard = run(settingsFor(GeneratorKind::StandardNormal, 1, 400));
    EXPECT_EQ(standard.values.front(), first);
    // With 400 values the mean has a standard error of 1 / 20 = 0.05, so the tolerance is three
    // times that.
    EXPECT_NEAR(standard.summary->mean, 0.0, 0.15);
    EXPECT_NEAR(standard.summary->standardDeviation, 1.0, 0.1);

    GeneratorSettings chosen = settingsFor(GeneratorKind::Normal, 1, 400);
    chosen.mean = 50.0;
    chosen.standardDeviation = 10.0;
    const RecordingSink shifted = run(chosen);
    for (std::size_t i = 0; i < shifted.values.size(); ++i) {
        // The same seed gives the same deviates, so the chosen mean and deviation may only scale
        // and shift them. Drawing differently for the two kinds would break this.
        EXPECT_EQ(shifted.values[i], standard.values[i] * 10.0 + 50.0);
    }
}

TEST(ExactOnes, TargetRoundsUpOnlyAbove0445) {
    struct Case {
        int quantity;
        double proportion;
        int target;
    };
    // 10 x 0.45 = 4.5 gives 5 and 10 x 0.44 = 4.4 gives 4. The case 3 x 0.15 = 0.45 tells this
    // rule from ordinary rounding, which would give 0.
    for (const Case c : {Case{10, 0.45, 5}, Case{10, 0.44, 4}, Case{3, 0.15, 1}, Case{100, 0.5, 50},
                         Case{9999, 0.99, 9899}, Case{1, 0.01, 0}}) {
        EXPECT_EQ(exactOnesTarget(c.quantity, c.proportion), c.target)
            << c.quantity << " x " << c.proportion;
    }
}

// The seeds below were found by working the search through by hand from its steps: with 50
// values and 0.3 the target is 15, and 100 .. 116 all miss it; from 65535 on, with 40 values
// and 0.5, the first to hit 20 is 13 (after 65535 and 0 .. 12).
TEST(ExactOnes, SearchTakesFirstSeedHittingTheTarget) {
    struct Case {
        std::uint16_t seed;
        int quantity;
        double proportion;
        std::uint16_t used;
        std::int16_t ones;
    };
    // The second case also covers the wrap of the 16-bit seed from 65535 to 0. In the third the
    // target is 5, from 4.5.
    for (const Case c :
         {Case{100, 50, 0.3, 117, 15}, Case{65535, 40, 0.5, 13, 20}, Case{11, 10, 0.45, 15, 5}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed);
        GeneratorSettings s = settingsFor(GeneratorKind::ExactOnes, c.seed, c.quantity);
        s.proportion = c.proportion;
        RandomSource source;
        EXPECT_EQ(searchExactSeed(s, source), c.used);
        // The run starts again from the seed asked for, with its own source, and must arrive at
        // the same seed as the direct search.
        const RecordingSink sink = run(s);
        EXPECT_EQ(sink.usedSeed, c.used);
        EXPECT_EQ(sink.summary->ones, c.ones);
        EXPECT_EQ(sink.summary->zeros, c.quantity - c.ones);
        // The summary reports the proportion reached, not the one asked for: the third case has 5
        // ones in 10, so 0.5 and not 0.45.
        EXPECT_DOUBLE_EQ(sink.summary->proportion, c.ones / static_cast<double>(c.quantity));
    }
}

TEST(ExactOnes, WithoutHitKeepsEarliestSmallestMiss) {
    // None of the seeds 1 .. 99 gives exactly 2500 ones in 5000; seed 56 is the first to miss
    // by the smallest amount, 2.
    GeneratorSettings s = settingsFor(GeneratorKind::ExactOnes, 1, 5000);
    s.proportion = 0.5;
    RandomSource source;
    EXPECT_EQ(searchExactSeed(s, source), 56);
    const RecordingSink sink = run(s);
    // The run must go back to the best seed found, not stay with the last one tried. A later seed
    // with an equal miss must not replace it.
    EXPECT_EQ(sink.usedSeed, 56);
    // The run therefore holds either 2498 or 2502 ones.
    EXPECT_EQ(std::abs(sink.summary->ones - 2500), 2);
}

TEST(Treatments, EverySetIsAPermutation) {
    GeneratorSettings s = settingsFor(GeneratorKind::Treatments, 3, 200);
    for (const int n : {3, 20}) {
        s.treatments = static_cast<std::int16_t>(n);
        const RecordingSink sink = run(s);
        ASSERT_EQ(sink.sets.size(), 200u);
        // Each set is copied on purpose, as it is sorted below. Once sorted, it must read 1, 2, ..
        // n, which rules out both repeats and gaps.
        for (std::vector<std::int16_t> set : sink.sets) {
            std::sort(set.begin(), set.end());
            for (int i = 0; i < n; ++i) ASSERT_EQ(set[static_cast<std::size_t>(i)], i + 1);
        }
    }
}

TEST(Lottery, SetsAreAscendingDistinctPicks) {
    GeneratorSettings s = settingsFor(GeneratorKind::Lottery, 9, 300);
    s.picks = 6;
    // Six picks out of seven leave out just one number per set, so draws that repeat an earlier
    // pick are frequent and have to be rejected.
    s.largest = 7;
    const RecordingSink sink = run(s);
    ASSERT_EQ(sink.sets.size(), 300u);
    for (const auto& set : sink.sets) {
        ASSERT_EQ(set.size(), 6u);
        // The search looks for a neighbour pair whose left number is not smaller than the right
        // one. Finding none proves the set strictly ascending and so free of repeats, and the
        // first and last numbers then bound all the others.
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
    // Scaled to 0 .. 99, the first five draws of seed 1 are 0, 56, 19, 80 and 58. Only the 0 is a
    // single digit; the others give no digit at all, and the row goes on with a 1 from a later
    // draw.
    EXPECT_EQ(sink.sets, (std::vector<std::vector<std::int16_t>>{{0, 1, 9, 0}, {0, 5, 2, 9}}));
}

// Fixed-seed runs of every kind, with the values worked out from the generators' steps apart
// from this code (by a separate calculation of the draws, scales and rejections), the edges
// among them: a range 0 .. 1, the top of 1 .. 6, the divisor 1, the lottery's largest number
// drawn and its smallest range, twenty treatments and twenty digits.
struct FixedRun {
    const char* name;
    GeneratorSettings settings;
    // A kind fills either the values or the sets; the other list stays empty and is compared as
    // such.
    std::vector<double> values;                   // kinds 1 to 6
    std::vector<std::vector<std::int16_t>> sets;  // kinds 7 to 9
    // Rows of other kinds hold 0 here, which is not compared with the summary.
    double mean = 0, sd = 0;                      // kinds 1 to 4
    // This equals the seed asked for except in the exact-ones row, where the search goes from 11
    // to 15.
    std::uint16_t used = 0;                       // the seed the run was made with
};

// A lambda without captures converts to this function pointer, so each row of the table can set
// the fields its kind needs in place.
GeneratorSettings settings(GeneratorKind kind, std::uint16_t seed, int quantity,
                           void (*set)(GeneratorSettings&)) {
    GeneratorSettings s = settingsFor(kind, seed, quantity);
    set(s);
    return s;
}

TEST(FixedSeedRuns, EveryKindGivesTheValuesWorkedOutByHand) {
    using K = GeneratorKind;
    // The initialisers follow the order of the members of FixedRun. The two normal rows share seed
    // 5, so they check each other: -0.70136 * 15 + 100 = 89.4796.
    const FixedRun runs[] = {
        {"integers 1..100",
         settings(K::UniformIntegers, 1, 3,
                  [](GeneratorSettings& s) { s.minimum = 1, s.maximum = 100; }),
         {56, 19, 81},
         {},
         52.0,
         25.468935326524086,
         1},
        {"integers 0..1",
         settings(K::UniformIntegers, 7, 6,
                  [](GeneratorSettings& s) { s.minimum = 0, s.maximum = 1; }),
         {0, 0, 0, 0, 0, 0},
         {},
         0.0,
         0.0,
         7},
        {"integers 1..6",
         settings(K::UniformIntegers, 5, 5,
                  [](GeneratorSettings& s) { s.minimum = 1, s.maximum = 6; }),
         {5, 2, 4, 5, 5},
         {},
         4.2,
         1.1661903789690597,
         5},
        {"integers 0..20000",
         settings(K::UniformIntegers, 2, 5,
                  [](GeneratorSettings& s) { s.minimum = 0, s.maximum = 20000; }),
         {45, 17795, 19650, 14590, 10705},
         {},
         12557.0,
         6955.004385332909,
         2},
        {"integers 10..32767",
         settings(K::UniformIntegers, 3, 4,
                  [](GeneratorSettings& s) { s.minimum = 10, s.maximum = 32767; }),
         {48, 7196, 9294, 9091},
         {},
         6407.25,
         3761.5830028725936,
         3},
        {"decimals",
         settings(K::UniformDecimals, 4, 4, [](GeneratorSettings&) {}),
         {0.0015564439832758568, 0.5476546525467696, 0.8288521988586077, 0.011780144657734916},
         {},
         0.34746086001159704,
         0.35501640221787906,
         4},
        {"standard normal",
         settings(K::StandardNormal, 5, 4, [](GeneratorSettings&) {}),
         {-0.7013572113674403, 1.7214652450241588, -2.420782578421156, -1.5613872256124208},
         {},
         -0.7405154425942146,
         1.545963324692262,
         5},
        {"normal 100, 15",
         settings(K::Normal, 5, 4,
                  [](GeneratorSettings& s) { s.mean = 100, s.standardDeviation = 15; }),
         {89.4796418294884, 125.82197867536237, 63.68826132368266, 76.57919161581368},
         {},
         88.89226836108678,
         23.189449870383942,
         5},
        {"approximate ones",
         settings(K::ApproximateOnes, 6, 10, [](GeneratorSettings& s) { s.proportion = 0.3; }),
         {1, 1, 0, 0, 1, 1, 0, 0, 0, 0},
         {},
         0,
         0,
         6},
        {"exact ones",
         settings(K::ExactOnes, 11, 10, [](GeneratorSettings& s) { s.proportion = 0.45; }),
         {1, 1, 0, 1, 0, 1, 0, 0, 0, 1},
         {},
         0,
         0,
         15},
        {"three treatments",
         settings(K::Treatments, 8, 3, [](GeneratorSettings& s) { s.treatments = 3; }),
         {},
         {{1, 3, 2}, {1, 2, 3}, {3, 2, 1}},
         0,
         0,
         8},
        {"twenty treatments",
         settings(K::Treatments, 8, 1, [](GeneratorSettings& s) { s.treatments = 20; }),
         {},
         {{1, 14, 4, 19, 12, 8, 9, 17, 3, 11, 7, 2, 20, 10, 18, 5, 15, 6, 13, 16}},
         0,
         0,
         8},
        {"lottery 6 of 7",
         settings(K::Lottery, 3, 6, [](GeneratorSettings& s) { s.picks = 6, s.largest = 7; }),
         {},
         {{2, 3, 4, 5, 6, 7},
          {1, 2, 3, 4, 5, 6},
          {1, 2, 3, 4, 6, 7},
          {1, 3, 4, 5, 6, 7},
          {1, 2, 4, 5, 6, 7},
          {1, 2, 3, 4, 5, 7}},
         0,
         0,
         3},
        {"lottery 5 of 99",
         settings(K::Lottery, 12, 3, [](GeneratorSettings& s) { s.picks = 5, s.largest = 99; }),
         {},
         {{4, 17, 19, 79, 88}, {12, 36, 39, 68, 91}, {6, 14, 75, 83, 87}},
         0,
         0,
         12},
        {"lottery 1 of 2",
         settings(K::Lottery, 3, 2, [](GeneratorSettings& s) { s.picks = 1, s.largest = 2; }),
         {},
         {{2}, {1}},
         0,
         0,
         3},
        {"four digits",
         settings(K::Digits, 1, 2, [](GeneratorSettings& s) { s.picks = 4; }),
         {},
         {{0, 1, 9, 0}, {0, 5, 2, 9}},
         0,
         0,
         1},
        {"twenty digits",
         settings(K::Digits, 10, 2, [](GeneratorSettings& s) { s.picks = 20; }),
         {},
         {{0, 9, 9, 5, 5, 1, 9, 0, 4, 7, 7, 2, 2, 1, 6, 7, 0, 0, 0, 7},
          {5, 9, 2, 2, 9, 0, 3, 9, 1, 6, 0, 8, 5, 1, 7, 8, 7, 3, 8, 3}},
         0,
         0,
         10},
    };
    for (const FixedRun& r : runs) {
        SCOPED_TRACE(r.name);
        const RecordingSink sink = run(r.settings);
        EXPECT_EQ(sink.usedSeed, r.used);
        // The sizes must agree before the loop indexes both lists. A failure here ends the whole
        // test, so the later rows are not run.
        ASSERT_EQ(sink.values.size(), r.values.size());
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            // The expected decimals come from a separate calculation, so a difference of a few
            // units in the last place is accepted.
            EXPECT_DOUBLE_EQ(sink.values[i], r.values[i]) << "value " << i;
        }
        EXPECT_EQ(sink.sets, r.sets);
        // The summary is dereferenced below, so the test must stop here if the run never delivered
        // one.
        ASSERT_TRUE(sink.summary);
        // Kinds 5 and 6 go to the second branch, which checks ones and zeros. Kinds 7 to 9 have no
        // values and take neither.
        if (static_cast<int>(r.settings.kind) <= 4) {
            EXPECT_DOUBLE_EQ(sink.summary->mean, r.mean);
            EXPECT_DOUBLE_EQ(sink.summary->standardDeviation, r.sd);
        } else if (!r.values.empty()) {
            // The expected count comes from the row itself: the approximate-ones row has 4 ones
            // among 10 values, hence 6 zeros, although 0.3 was asked for.
            const auto ones =
                static_cast<std::int16_t>(std::count(r.values.begin(), r.values.end(), 1.0));
            EXPECT_EQ(sink.summary->ones, ones);
            EXPECT_EQ(sink.summary->zeros, r.settings.quantity - ones);
        }
    }
}

TEST(Runs, DoNotDependOnEarlierRuns) {
    GeneratorSettings s = settingsFor(GeneratorKind::ApproximateOnes, 77, 100);
    s.proportion = 0.4;
    // Both runs share this source on purpose. The first leaves its state far from the start, so
    // equal values show that generate seeds the source again for every run.
    RandomSource source;
    RecordingSink first;
    RecordingSink second;
    generate(s, source, first);
    generate(s, source, second);
    EXPECT_EQ(first.values, second.values);
}

}  // namespace
}  // namespace vanto
