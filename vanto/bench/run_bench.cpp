// A 9999-value run of each kind: generation and formatting, with the device left out.
#include <benchmark/benchmark.h>

#include "vanto/generators.hpp"
#include "vanto/printed_stream.hpp"

namespace {

using vanto::GeneratorKind;

// Counts the bytes of each piece and drops the text, so the timing covers generation and
// formatting but no output device.
struct CountingOutput : vanto::PieceOutput {
    void write(std::string_view piece) override { bytes += piece.size(); }
    std::size_t bytes = 0;
};

void runOfKind(benchmark::State& state) {
    // One record holds settings for every kind, so a single function can serve all nine; the
    // benchmark's argument picks the kind.
    vanto::GeneratorSettings s;
    s.kind = static_cast<GeneratorKind>(state.range(0));
    s.seed = 12345;
    s.quantity = 9999;
    s.minimum = 1;
    s.maximum = 6;
    s.mean = 100.0;
    s.standardDeviation = 15.0;
    s.proportion = 0.37;
    s.treatments = 20;
    s.picks = 6;
    s.largest = 49;
    vanto::RandomSource source;
    for (auto _ : state) {
        CountingOutput out;
        vanto::PrintedStream stream(s, out);
        vanto::generate(s, source, stream);
        // Keeps the byte count observable, so the optimiser cannot discard it.
        benchmark::DoNotOptimize(out.bytes);
    }
    // An item is one unit of quantity, which for the treatment, lottery and digit kinds is a whole
    // set.
    state.SetItemsProcessed(state.iterations() * s.quantity);
}

BENCHMARK(runOfKind)->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
