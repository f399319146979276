// The CPU time of each tutorial step, from the key that ended the step before to the key that
// ends this one, on the in-memory terminal: its clock is virtual, so the 20 ms pauses of the
// opening and closing effects and the tones cost nothing here.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "ornex/tutorial.hpp"
#include "screen/headless/headless_backend.hpp"
#include "tests/support/tutorial_keys.hpp"

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Notes the CPU clock when the program starts to wait for each key it reads. It keeps no
// frames: what a terminal costs to draw them is the terminal back end's own benchmark.
class TimedBackend final : public screen::HeadlessBackend {
  public:
    void present(const screen::CellBuffer&, const screen::CursorState&) override {}
    std::optional<screen::Event> readEvent(int timeoutMs) override {
        if (!waiting_) waitStart_ = threadSeconds();
        const std::optional<screen::Event> event = HeadlessBackend::readEvent(timeoutMs);
        waiting_ = !event;
        if (event) marks.push_back(waitStart_);
        return event;
    }
    std::vector<double> marks;

  private:
    bool waiting_ = false;
    double waitStart_ = 0;
};

// The CPU time of every step in one run of the whole tutorial: step n from the read of the key
// that ended step n - 1 (the start, for step 1) to the read of step n's last key (the end of the
// program, for step 28, so that the exit counts too).
std::array<double, ornex::kStepCount> stepSeconds() {
    TimedBackend backend;
    for (screen::KeyCode k : support::keysTo(ornex::kStepCount + 1)) backend.pushKeys({k});
    screen::Screen scr(backend);
    const double start = threadSeconds();
    ornex::runTutorial(scr);
    const double end = threadSeconds();
    std::array<double, ornex::kStepCount> seconds{};
    double from = start;
    for (int n = 1; n <= ornex::kStepCount; ++n) {
        const double to =
            n == ornex::kStepCount ? end : backend.marks[support::keysTo(n + 1).size() - 1];
        seconds[static_cast<std::size_t>(n - 1)] = to - from;
        from = to;
    }
    return seconds;
}

// The time of an iteration is its slowest step; the counters give each step's mean in
// microseconds.
void tutorialSteps(benchmark::State& state) {
    std::array<double, ornex::kStepCount> total{};
    for (auto _ : state) {
        const std::array<double, ornex::kStepCount> seconds = stepSeconds();
        state.SetIterationTime(*std::max_element(seconds.begin(), seconds.end()));
        for (std::size_t i = 0; i < seconds.size(); ++i) total[i] += seconds[i];
    }
    for (std::size_t i = 0; i < total.size(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "step%02zu_us", i + 1);
        state.counters[name] =
            benchmark::Counter(total[i] * 1e6, benchmark::Counter::kAvgIterations);
    }
}

BENCHMARK(tutorialSteps)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
