// Wires a Consulting Session to the consultant: TRILL, field help, REPORT WINDOW and printer.
#include "consultation.hpp"

#include "consult/screen/consulting_session.hpp"
#include "report_window.hpp"

namespace mirlant {

void Consultation::runSession() {
    ConsultantContext& c = context_;
    if (!boxes_) {
        boxes_ = consult::buildChoiceBoxes(
            c.screen, c.messageLine, choices_,
            [&c](std::string_view keyword) { c.help.showHelp(keyword, kDataHelp, c.messageLine); });
    }
    // This session's report: released with the window when the session ends, shown or not.
    const std::unique_ptr<ReportWindow> report = openReportWindow(c.screen, c.scrollKeys);
    const consult::ConsultingSession session{c.screen, c.messageLine, choices_, report->text,
                                             c.sounds.on()};
    if (consult::runConsultingSession(*boxes_, session) == consult::SessionEnd::Confirmed) {
        assembleReport(*report, choices_, c);
    }
}

}  // namespace mirlant
