// The consultant's parts wired together, the same for every back end.
#include "consultant_program.hpp"

#include "consult/help_text.hpp"
#include "consult/report_assembly.hpp"
#include "mirlant/consultation.hpp"
#include "platform/data_files.hpp"
#include "platform/date_time.hpp"

namespace mirlant {

// Builds the context first, then the consultation and the frame that keep references to it, and
// runs the menu until the user quits.
int runConsultantProgram(screen::Screen& scr, platform::PrinterPort& printer,
                         TutorialLauncher& tutorial) {
    // Locals are destroyed in reverse order, so each object outlives those below that refer to it.
    platform::SystemDateTime clock;
    ConsultantContext context(scr, printer, clock,
                              {platform::findDataFile(consult::kHelpFile),
                               platform::findDataFile(consult::kRecommendationFile)});
    Consultation consultation(context);
    Consultant consultant(context, consultation, tutorial);
    return consultant.run();
}

}  // namespace mirlant
