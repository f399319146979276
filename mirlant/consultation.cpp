// Wires a Consulting Session to the consultant: TRILL, field help, REPORT WINDOW and printer.
#include "consultation.hpp"

#include "consult/screen/consulting_session.hpp"
#include "help_window.hpp"
#include "report_window.hpp"

namespace mirlant {

Consultation::Consultation(screen::ScrollKeyTable& keys, platform::PrinterPort& printer,
                           const platform::DateTimeSource& clock, HelpHook help,
                           std::filesystem::path textFile)
    : keys_(keys),
      printer_(printer),
      clock_(clock),
      help_(std::move(help)),
      textFile_(std::move(textFile)) {}

void Consultation::runSession(Sounds& sounds, screen::MessageLine& messageLine) {
    screen::Screen& screen = sounds.screen;
    if (!boxes_) {
        boxes_ = consult::buildChoiceBoxes(
            screen, messageLine, choices_, [this, &messageLine](std::string_view keyword) {
                if (help_) help_(std::string(keyword), std::string(kDataHelp), messageLine);
            });
    }
    // This session's report: released with the window when the session ends, shown or not.
    const std::unique_ptr<ReportWindow> report = openReportWindow(screen, keys_);
    const ReportServices services{sounds, messageLine, printer_, clock_, textFile_};
    consult::runConsultingSession(
        *boxes_, {screen, messageLine, choices_, report->text, [&sounds] { sounds.trill(); },
                  [&] { assembleReport(*report, choices_, services); }});
}

}  // namespace mirlant
