// What the consultant's start-up costs up to the first menu: the background's 20 exploding
// steps, the splash and the main menu, drawn and turned into the bytes for an xterm, with the
// help text loaded; and the frame writer's part of that alone, on the frames recorded once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "consult/help_text.hpp"
#include "mirlant/consultant.hpp"
#include "screen/headless/headless_backend.hpp"
#include "writer_backend.hpp"

namespace {

using mirlant::bench::FirstFrameShown;
using mirlant::bench::WriterBackend;

// Runs the consultant from start-up until it first waits for a key, with a fixed clock, a null
// printer and no tutorial to find. One benchmark times that whole run; the other times only the
// writer, on frames recorded beforehand from the same run. Both runs are ended by an exception
// from the back end, so a normal return means that the menu did not wait.
class NoTutorial final : public mirlant::TutorialLauncher {
  public:
    std::optional<std::string> find() override { return std::nullopt; }
    void run(const std::string&) override {}
};

void runToFirstMenu(screen::Screen& scr) {
    platform::PrintFile printer("/dev/null");
    const platform::FixedDateTime clock{{1991, 3, 5, 0, 5, 0}};
    mirlant::ConsultantContext context(scr, printer, clock, {MIRLANT_HELP_PATH});
    mirlant::Consultation consultation(context);
    NoTutorial tutorial;
    mirlant::Consultant consultant(context, consultation, tutorial);
    consultant.run();
}

void BM_StartUpToFirstMenu(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Declared outside the try block so that its byte count can still be read after the
        // exception has unwound the run.
        WriterBackend backend;
        screen::Screen scr(backend);
        try {
            runToFirstMenu(scr);
            state.SkipWithError("the main menu did not wait for a key");
        } catch (const FirstFrameShown&) {
        }
        bytes = backend.totalBytes();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StartUpToFirstMenu);

std::vector<screen::CellBuffer> startUpFrames() {
    screen::HeadlessBackend backend;
    screen::Screen scr(backend);
    try {
        runToFirstMenu(scr);
    } catch (const screen::KeysExhausted&) {
    }
    return backend.frames();
}

void BM_WriterOnStartUpFrames(benchmark::State& state) {
    // Static, because the library may call this function several times; the recording is made once
    // and stays outside the timed loop.
    static const std::vector<screen::CellBuffer> frames = startUpFrames();
    const screen::CursorState hidden;
    std::string bytes;
    std::size_t total = 0;
    for (auto _ : state) {
        // A new writer for each pass, so that no pass starts from the last frame of the one
        // before.
        screen::ScreenWriter writer(mirlant::bench::xtermCaps(), true,
                                    screen::ColourMode::Table256);
        // Reset for each pass, so the counter gives the bytes of one start-up, however many passes
        // are run.
        total = 0;
        for (const screen::CellBuffer& frame : frames) {
            bytes.clear();
            writer.update(bytes, frame, hidden);
            total += bytes.size();
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_WriterOnStartUpFrames);

}  // namespace

BENCHMARK_MAIN();
