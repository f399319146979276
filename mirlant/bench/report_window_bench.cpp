// What confirming the SUMMARY BOX costs up to the first frame of the REPORT WINDOW: the longest
// report that the shipped text can give, assembled, drawn and turned into the bytes for an
// xterm, with the recommendation text scanned in full and read through its index file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "consult/report_assembly.hpp"
#include "report_run.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"
#include "writer_backend.hpp"

namespace {

namespace fs = std::filesystem;
using mirlant::bench::FirstFrameShown;
using mirlant::bench::WriterBackend;

class FirstReportFrame : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        dir_.emplace("report-window-bench");
        support::writeFile(dir_->path() / consult::kRecommendationFile,
                           support::readFile(MIRLANT_TEXT_PATH));
        previous_ = fs::current_path();
        fs::current_path(dir_->path());
        static const consult::ConsultationChoices longest =
            mirlant::bench::longestReport(std::string(consult::kRecommendationFile));
        choices_ = longest;
    }
    void TearDown(const benchmark::State&) override {
        fs::current_path(previous_);
        dir_.reset();
    }

  protected:
    // From the confirmed answers to the first frame, on a terminal that shows a blank screen;
    // the frame's size in bytes beside the time.
    void firstFrame(benchmark::State& state, bool fromIndex) {
        const fs::path index = fs::path(consult::kRecommendationFile).replace_extension(".inx");
        if (fromIndex) {
            consult::SectionStore store(consult::kRecommendationCapacity,
                                        consult::kRecommendationWidth);
            if (!consult::loadRecommendationText(store,
                                                 consult::kRecommendationFile)) {  // writes it
                state.SkipWithError("load failed");
                return;
            }
        }
        std::size_t frameBytes = 0;
        for (auto _ : state) {
            state.PauseTiming();
            if (!fromIndex) fs::remove(index);
            WriterBackend backend;
            screen::Screen screen(backend);
            screen.flush();
            state.ResumeTiming();
            try {
                mirlant::bench::confirmAndShowReport(screen, choices_, printer_, clock_);
                state.SkipWithError("the REPORT WINDOW did not wait for a key");
            } catch (const FirstFrameShown&) {
            }
            frameBytes = backend.frameBytes();
        }
        state.counters["frame_bytes"] = static_cast<double>(frameBytes);
    }

  private:
    std::optional<support::ScratchDir> dir_;
    fs::path previous_;
    consult::ConsultationChoices choices_;
    platform::PrintFile printer_{"/dev/null"};
    platform::FixedDateTime clock_{{1991, 3, 5, 13, 7, 0}};
};

BENCHMARK_F(FirstReportFrame, FromText)(benchmark::State& state) {
    firstFrame(state, false);  // scans the whole text and writes the index
}

BENCHMARK_F(FirstReportFrame, FromIndex)(benchmark::State& state) {
    firstFrame(state, true);
}

}  // namespace

BENCHMARK_MAIN();
