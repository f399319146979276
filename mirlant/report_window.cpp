// The REPORT WINDOW's keys and the road from the confirmed choices to the shown report.
#include "report_window.hpp"

#include "colours.hpp"
#include "consult/report_assembly.hpp"
#include "consult/screen/load_failure_window.hpp"
#include "consult/section_store.hpp"
#include "screen/mouse_keys.hpp"
#include "screen/tone.hpp"

namespace mirlant {
namespace {

// F10 prints; every other key goes through the scroll keys, whose ESC closes the window.
class ReportKeys : public screen::Widget<screen::KeyCode> {
  public:
    ReportKeys(ReportWindow& report, ConsultantContext& context)
        : report_(report), context_(context) {}

    screen::KeyReply handle(const screen::Event& event) override {
        if (screen::keyOf(event) != screen::kF10) return report_.scroll.handle(event);
        printReport(report_.text, context_);
        return screen::KeyReply::handled();
    }

  private:
    ReportWindow& report_;
    ConsultantContext& context_;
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

void showReport(ReportWindow& report, ConsultantContext& context) {
    report.scroll.setText(report.text.rows());
    report.scroll.setView({});
    report.scroll.show();
    ReportKeys keys(report, context);
    screen::MouseKeys mouse(keys, context.messageLine);
    screen::runModal(context.screen, mouse);
}

void assembleReport(ReportWindow& report, const consult::ConsultationChoices& choices,
                    ConsultantContext& context) {
    const consult::RecommendationOutcome outcome =
        consult::appendRecommendationsFromFile(report.text, choices, context.files.recommendations);
    if (!outcome.load) {
        consult::showLoadFailure(context.screen, context.messageLine, outcome.load);
        return;
    }
    context.messageLine.clear();
    if (outcome.missing.empty()) {
        context.messageLine.write(consult::kReportScrollHint);
    } else {
        // The report names each missing section; the user learns of them before reading it.
        context.messageLine.write(consult::kMissingSectionsHint);
        context.sounds.errorBeep();
    }
    showReport(report, context);
}

}  // namespace mirlant
