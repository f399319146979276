// What the consultant's start-up costs up to the first menu: the background's 20 exploding
// steps, the splash and the main menu, drawn and turned into the bytes for an xterm, with the
// help text loaded; and the frame writer's part of that alone, on the frames recorded once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "consult/help_text.hpp"
#include "mirlant/consultant.hpp"
#include "mirlant/help_window.hpp"
#include "screen/headless/headless_backend.hpp"
#include "writer_backend.hpp"

namespace {

using mirlant::bench::FirstFrameShown;
using mirlant::bench::WriterBackend;

void runToFirstMenu(screen::Screen& scr) {
    screen::ScrollKeyTable scrollKeys;
    mirlant::HelpWindow help(scr, scrollKeys);
    mirlant::ConsultantParts parts;
    parts.openHelpFile = [&help] { return help.openHelpFile(MIRLANT_HELP_PATH); };
    mirlant::Consultant consultant(
        scr, {[](const std::string&) { return std::nullopt; }, [](const std::string&) {}},
        std::move(parts));
    consultant.run();
}

void BM_StartUpToFirstMenu(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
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
    static const std::vector<screen::CellBuffer> frames = startUpFrames();
    const screen::CursorState hidden;
    std::string bytes;
    std::size_t total = 0;
    for (auto _ : state) {
        screen::ScreenWriter writer(mirlant::bench::xtermCaps(), true,
                                    screen::ColourMode::Table256);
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
