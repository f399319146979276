// What a report costs when its recommendation text is scanned in full and when it is read
// through the index file that the first load writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "consult/report_assembly.hpp"
#include "consult/summary_block.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using namespace consult;

// A text shaped like the shipped one: the keywords of the test fixture, every third section
// on demand with a long body, resident sections of a few indented rows, one long skipped section.
std::string syntheticText() {
    std::ifstream fixture(CONSULT_FIXTURE);
    std::ostringstream text;
    std::string line;
    int section = 0;
    const std::string row = "   This row\tstands for advice,   with\tblank runs   and tabs.";
    while (std::getline(fixture, line)) {
        if (!line.starts_with('*') || line.ends_with(",M")) continue;
        const bool onDemand = line.ends_with(",A") || ++section % 3 == 0;
        const std::string keyword = line.ends_with(",A") ? line.substr(0, line.size() - 2) : line;
        text << keyword << (onDemand ? ",A" : "") << "\r\n";
        for (int i = 0; i < (onDemand ? 40 : 4); ++i) text << row << "\r\n";
    }
    text << "*RETIRED,M\r\n";
    for (int i = 0; i < 300; ++i) text << row << "\r\n";
    return text.str();
}

class ReportFixture : public benchmark::Fixture {
  public:
    void SetUp(const benchmark::State&) override {
        dir_.emplace("consult-bench");
        text_ = dir_->path() / "mirlant.txt";
        support::writeFile(text_, syntheticText());
        index_ = dir_->path() / "mirlant.inx";
    }
    void TearDown(const benchmark::State&) override { dir_.reset(); }

  protected:
    // One report: load the text, then header, summary and recommendations.
    void report(benchmark::State& state) {
        // Interval comparison with control variables: resident and on-demand sections.
        const ConsultationChoices choices{1, 1, 4, 3, 4, 1, 250, 3, 6};
        SectionStore store(kRecommendationCapacity, kRecommendationWidth);
        if (!loadRecommendationText(store, text_)) state.SkipWithError("load failed");
        ReportText text;
        appendReportHeader(text);
        appendSummaryBlock(text, choices);
        ReportAssembly assembly{choices, store, text};
        appendRecommendations(assembly);
        benchmark::DoNotOptimize(text.rowCount());
    }

    std::optional<support::ScratchDir> dir_;
    fs::path text_;
    fs::path index_;
};

BENCHMARK_F(ReportFixture, FromText)(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(index_);
        state.ResumeTiming();
        report(state);  // scans the whole text and writes the index
    }
}

BENCHMARK_F(ReportFixture, FromIndex)(benchmark::State& state) {
    report(state);  // the first report writes the index
    for (auto _ : state) report(state);
}

}  // namespace

BENCHMARK_MAIN();
