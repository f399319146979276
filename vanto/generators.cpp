// The arithmetic of the generators, draw for draw. This file is compiled without floating-point
// contraction so that every machine produces the same values from the same seed.
#include "generators.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "generator_kinds.hpp"

namespace vanto {

namespace {

using WorkSet = std::array<std::int16_t, 20>;

// Sums for the mean and the standard deviation with divisor n.
class Moments {
  public:
    // Only the running sum and the sum of squares are kept, so no value has to be stored, whatever
    // the length of the run.
    void add(double v) {
        sum_ += v;
        squares_ += v * v;
    }
    RunSummary summary(int n) const {
        RunSummary s;
        s.mean = sum_ / n;
        // The mean square deviation is worked out from the two sums. For the values 1, 2 and 3 the
        // sums are 6 and 14, so (14 - 36 / 3) / 3 = 0.667 and the result is about 0.816.
        s.standardDeviation = std::sqrt((squares_ - sum_ * sum_ / n) / n);
        return s;
    }

  private:
    double sum_ = 0.0;
    double squares_ = 0.0;
};

// Takes one draw and cuts the scaled value to a whole number. Callers reject what falls outside
// their own range and draw again.
int hundredDraw(RandomSource& source) {
    return static_cast<int>(source.draw() * kHundredScale);
}

// Uses exactly one draw per value. The seed search and the real run both go through here, so a
// trial's count of ones is the count its seed gives in the run.
bool isOne(RandomSource& source, double proportion) {
    return source.draw() * kUnitScale <= proportion;
}

// Kinds 1 to 4: quantity values, each from next(), with their mean and standard deviation.
template <typename Next>
void momentsRun(const GeneratorSettings& s, RandomSource& source, RunSink& sink, Next next) {
    // Seeding precedes the first draw, so the same seed and settings repeat the whole run.
    source.seed(s.seed);
    sink.begin(s.seed);
    Moments moments;
    for (int i = 0; i < s.quantity; ++i) {
        const double v = next();
        moments.add(v);
        sink.value(i, v);
    }
    sink.end(moments.summary(s.quantity));
}

// Polar method: one deviate per accepted pair, the second one is thrown away.
double normalDeviate(RandomSource& source) {
    for (;;) {
        const int r1 = source.draw();
        const int r2 = source.draw();
        // Each draw is stretched to a coordinate that starts at -1 for a draw of 0, so the pair is
        // a point in a square around the origin.
        const double x1 = r1 * kUnitScale * 2.0 - 1.0;
        const double x2 = r2 * kUnitScale * 2.0 - 1.0;
        const double sq = x1 * x1 + x2 * x2;
        // Points on or outside the unit circle are dropped, since the logarithm below must be
        // negative for the square root to give a deviate. The point (0.8, 0.8) has sq 1.28 and
        // costs another two draws; (0.5, 0.5) has sq 0.5 and yields 0.5 * sqrt(2.7726), about
        // 0.833.
        if (sq >= 1.0) continue;
        return x1 * std::sqrt(std::log(sq) / sq * (-2.0));
    }
}

void normal(const GeneratorSettings& s, bool chosen, RandomSource& source, RunSink& sink) {
    momentsRun(s, source, sink, [&] {
        const double z = normalDeviate(source);
        // Both normal kinds consume the same draws, so one seed gives the same z in each. With
        // mean 100 and deviation 15, a z of -2 becomes 70.
        return chosen ? z * s.standardDeviation + s.mean : z;
    });
}

// The seed is a separate argument because kind 6 runs with the one its search found, which may
// differ from s.seed.
void onesAndZeros(const GeneratorSettings& s, std::uint16_t seed, RandomSource& source,
                  RunSink& sink) {
    source.seed(seed);
    sink.begin(seed);
    int ones = 0;
    for (int i = 0; i < s.quantity; ++i) {
        const int v = isOne(source, s.proportion) ? 1 : 0;
        ones += v;
        sink.value(i, v);
    }
    RunSummary summary;
    summary.ones = static_cast<std::int16_t>(ones);
    summary.zeros = static_cast<std::int16_t>(s.quantity - ones);
    // This is the proportion reached, not the one asked for: 13 ones in 40 values give 0.325.
    summary.proportion = static_cast<double>(ones) / s.quantity;
    sink.end(summary);
}

bool holds(const WorkSet& slots, int n, int v) {
    return std::find(slots.begin(), slots.begin() + n, v) != slots.begin() + n;
}

// Fills slots 0 .. n-1 with different numbers from 1 .. highest.
void drawDistinct(WorkSet& slots, int n, int highest, RandomSource& source) {
    // The loop ends only if highest is at least n, and n may not exceed the 20 slots.
    for (int j = 0; j < n;) {
        const int v = hundredDraw(source);
        // All n slots are searched, even those still unfilled. That works because they hold 0 or
        // -1, which a number from 1 up can't match.
        if (v < 1 || v > highest || holds(slots, n, v)) continue;
        slots[static_cast<std::size_t>(j++)] = static_cast<std::int16_t>(v);
    }
}

// Kinds 7 to 9: quantity sets, each made by makeSet in a fresh work set.
template <typename MakeSet>
void setRun(const GeneratorSettings& s, RandomSource& source, RunSink& sink, MakeSet makeSet) {
    source.seed(s.seed);
    sink.begin(s.seed);
    for (int set = 0; set < s.quantity; ++set) {
        WorkSet slots{};
        // The span points into slots, which goes at the end of this pass, so the sink must use the
        // values during the call.
        sink.set(makeSet(slots));
    }
    sink.end({});
}

std::span<const std::int16_t> firstOf(const WorkSet& slots, int n) {
    return std::span(slots).first(static_cast<std::size_t>(n));
}

}  // namespace

int exactOnesTarget(int quantity, double proportion) {
    const double x = quantity * proportion;
    int target = static_cast<int>(x);
    // 10 * 0.25 = 2.5 gives a target of 3, while 11 * 0.4 = 4.4 stays at 4.
    if (x - target > 0.445) ++target;
    return target;
}

std::uint16_t searchExactSeed(const GeneratorSettings& s, RandomSource& source) {
    const int target = exactOnesTarget(s.quantity, s.proportion);
    std::uint16_t trial = s.seed;
    std::uint16_t best = s.seed;
    int bestMiss = 0;
    for (int k = 1; k < 100; ++k) {
        // The first trial is the user's own seed. After 65535 the 16-bit seed wraps to 0.
        if (k > 1) ++trial;
        source.seed(trial);
        int ones = 0;
        for (int i = 0; i < s.quantity; ++i) ones += isOne(source, s.proportion) ? 1 : 0;
        const int miss = std::abs(target - ones);
        if (k == 1) bestMiss = miss;
        if (miss == 0) return trial;
        // The strict comparison keeps the earliest of equal misses: from seed 500, misses of 3, 1
        // and 1 leave 501 as the best.
        if (miss < bestMiss) {
            best = trial;
            bestMiss = miss;
        }
    }
    return best;
}

void uniformIntegers(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    // Shrinking the draws makes fewer of them miss the range. For a maximum of 100 the divisor is
    // 327, so a draw of 1000 becomes 3; a result below the minimum is drawn again.
    const int divisor = s.maximum < 32767 ? 32767 / s.maximum : 1;
    momentsRun(s, source, sink, [&] {
        for (;;) {
            const int v = source.draw() / divisor;
            if (v >= s.minimum && v <= s.maximum) return v;
        }
    });
}

void uniformDecimals(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    momentsRun(s, source, sink, [&] { return source.draw() * kUnitScale; });
}

void standardNormal(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    normal(s, false, source, sink);
}

void chosenNormal(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    normal(s, true, source, sink);
}

void approximateOnes(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    onesAndZeros(s, s.seed, source, sink);
}

void exactOnes(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    onesAndZeros(s, searchExactSeed(s, source), source, sink);
}

void treatmentOrders(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    const int n = s.treatments;
    setRun(s, source, sink, [&](WorkSet& slots) {
        // Count and highest number are the same, so each set is a complete ordering of 1 to n.
        drawDistinct(slots, n, n, source);
        return firstOf(slots, n);
    });
}

void lotteryNumbers(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    const int n = s.picks;
    setRun(s, source, sink, [&](WorkSet& slots) {
        // With three picks of 17, 4 and 9, sorting leaves seventeen slots of -1 and then 4, 9, 17,
        // which are the last three.
        slots.fill(-1);
        drawDistinct(slots, n, s.largest, source);
        std::sort(slots.begin(), slots.end());
        // The unused slots hold -1 and sort to the front.
        return std::span<const std::int16_t>(slots).last(static_cast<std::size_t>(n));
    });
}

void digitSequence(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    const int n = s.picks;
    setRun(s, source, sink, [&](WorkSet& slots) {
        for (int j = 0; j < n;) {
            const int v = hundredDraw(source);
            // Only numbers above 9 are rejected; repeats stay. Scaled draws of 42, 7, 7, 10 and 0
            // give the sequence 7 7 0.
            if (v > 9) continue;
            slots[static_cast<std::size_t>(j++)] = static_cast<std::int16_t>(v);
        }
        return firstOf(slots, n);
    });
}

std::optional<std::string_view> crossFieldProblem(const GeneratorSettings& s) {
    // The pointer is called untested, so every descriptor needs a check function, even one that
    // finds no problem.
    return describe(s.kind).crossFieldProblem(s);
}

RunOutcome generate(const GeneratorSettings& s, RandomSource& source, RunSink& sink) {
    // The check comes before the source is seeded, so a refused run never reaches the sink, not
    // even its begin.
    if (crossFieldProblem(s)) return RunOutcome::Refused;
    describe(s.kind).generate(s, source, sink);
    return RunOutcome::Done;
}

}  // namespace vanto
