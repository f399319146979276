// The nine generators: from the settings they produce the values of a run, in order, and the
// figures of its closing line. They know nothing of printing; a RunSink receives the output.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "generator_settings.hpp"
#include "random_source.hpp"

namespace vanto {

// Closing figures: mean and SD for kinds 1 to 4, counts and proportion for kinds 5 and 6.
struct RunSummary {
    double mean = 0.0;
    double standardDeviation = 0.0;
    std::int16_t ones = 0;
    std::int16_t zeros = 0;
    double proportion = 0.0;
};

class RunSink {
  public:
    virtual ~RunSink() = default;
    // Before any value; usedSeed is the seed the run was made with (kind 6 may change it).
    virtual void begin(std::uint16_t usedSeed) = 0;
    // Kinds 1 to 6: one value at its 0-based position in the run.
    virtual void value(int position, double v) = 0;
    // Kinds 7 to 9: one complete set.
    virtual void set(std::span<const std::int16_t> values) = 0;
    virtual void end(const RunSummary& summary) = 0;
};

enum class RunOutcome { Done, Refused };

// The message of the kind's check between two fields when the settings fail it: kind 1 needs
// the maximum above the minimum, kind 8 the largest number above the picks.
std::optional<std::string_view> crossFieldProblem(const GeneratorSettings& settings);

// Settings that fail crossFieldProblem are refused before anything is produced; the others are
// run by the generator of their kind.
RunOutcome generate(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);

// The generator of each kind: seeds the source and hands the output to the sink, in order.
void uniformIntegers(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void uniformDecimals(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void standardNormal(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void chosenNormal(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void approximateOnes(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void exactOnes(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void treatmentOrders(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void lotteryNumbers(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);
void digitSequence(const GeneratorSettings& settings, RandomSource& source, RunSink& sink);

// The kind 6 target count of ones: quantity x proportion, rounded up only above .445.
int exactOnesTarget(int quantity, double proportion);

// The kind 6 seed search: the first of at most 99 consecutive seeds whose run hits the target,
// or else the earliest with the smallest miss.
std::uint16_t searchExactSeed(const GeneratorSettings& settings, RandomSource& source);

}  // namespace vanto
