// The REPORT WINDOW's keys and the road from the confirmed choices to the shown report.
#include "report_window.hpp"

#include "colours.hpp"
#include "consult/report_assembly.hpp"
#include "consult/screen/load_failure_window.hpp"
#include "consult/section_store.hpp"
#include "screen/tone.hpp"

namespace mirlant {
namespace {

// F10 prints; every other key goes through the scroll keys, whose ESC closes the window.
class ReportKeys : public screen::Widget<screen::KeyCode> {
  public:
    ReportKeys(ReportWindow& report, const ReportServices& services)
        : report_(report), services_(services) {}

    screen::KeyReply handle(const screen::Event& event) override {
        if (screen::keyOf(event) != screen::kF10) return report_.scroll.handle(event);
        printReport(report_.text, services_);
        return screen::KeyReply::handled();
    }

  private:
    ReportWindow& report_;
    const ReportServices& services_;
};

}  // namespace

ReportWindow::ReportWindow(screen::Screen& screen, screen::ScrollKeyTable& keys)
    : window(screen, 0, 0, screen::kRows - 1, screen::kCols, kReportWindowColour,
             screen::Border::Double),
      scroll(window, keys) {
    window.setOpening(screen::OpenStyle::Plain);
    window.setShadow({});
    // The report is at most 80 columns wide: the window always shows its first 78.
    scroll.setHorizontalScrolling(false);
}

std::unique_ptr<ReportWindow> openReportWindow(screen::Screen& screen,
                                               screen::ScrollKeyTable& keys) {
    auto report = std::make_unique<ReportWindow>(screen, keys);
    consult::appendReportHeader(report->text);
    return report;
}

void showReport(ReportWindow& report, const ReportServices& services) {
    report.scroll.setText(report.text.rows());
    report.scroll.setView({});
    report.scroll.show();
    ReportKeys keys(report, services);
    screen::runModal(services.sounds.screen, keys);
}

void assembleReport(ReportWindow& report, const consult::ConsultationChoices& choices,
                    const ReportServices& services) {
    const consult::RecommendationOutcome outcome =
        consult::appendRecommendationsFromFile(report.text, choices, services.textFile);
    if (!outcome.load) {
        consult::showLoadFailure(services.sounds.screen, services.messageLine, outcome.load);
        return;
    }
    services.messageLine.clear();
    if (outcome.missing.empty()) {
        services.messageLine.write(consult::kReportScrollHint);
    } else {
        // The report names each missing section; the user learns of them before reading it.
        services.messageLine.write(consult::kMissingSectionsHint);
        screen::errorBeep(services.sounds.screen);
    }
    showReport(report, services);
}

}  // namespace mirlant
