// A RunSink that keeps everything a generator produced, for the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "vanto/generators.hpp"

namespace vanto {

// Stores each callback of a run: seed and summary in optionals that stay empty until begin and end
// are called, numbers in parallel position and value vectors.
struct RecordingSink : RunSink {
    void begin(std::uint16_t seed) override { usedSeed = seed; }
    void value(int position, double v) override {
        positions.push_back(position);
        values.push_back(v);
    }
    // Copies the elements, so a set outlives the caller's buffer.
    void set(std::span<const std::int16_t> s) override { sets.emplace_back(s.begin(), s.end()); }
    void end(const RunSummary& s) override { summary = s; }

    std::optional<std::uint16_t> usedSeed;
    std::vector<int> positions;
    std::vector<double> values;
    std::vector<std::vector<std::int16_t>> sets;
    std::optional<RunSummary> summary;
};

}  // namespace vanto
