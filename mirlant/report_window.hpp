// The REPORT WINDOW: a session's report in a scroll window over the screen above the MESSAGE
// LINE, read with the cursor keys, printed with F10 and left with ESC.
#pragma once

#include <memory>

#include "consult/consultation_choices.hpp"
#include "consult/report_text.hpp"
#include "report_printing.hpp"
#include "screen/scroll_window.hpp"

namespace mirlant {

// One session's REPORT WINDOW and the report it shows.
struct ReportWindow {
    ReportWindow(screen::Screen& screen, screen::ScrollKeyTable& keys);

    screen::Window window;
    consult::ReportText text;
    screen::ScrollWindow scroll;
};

// A new, not yet shown REPORT WINDOW with an empty report that holds the three header rows.
std::unique_ptr<ReportWindow> openReportWindow(screen::Screen& screen,
                                               screen::ScrollKeyTable& keys);

// Shows the report from its start and handles keys until ESC, which closes the window and puts
// the cursor back as it was.
void showReport(ReportWindow& report, ConsultantContext& context);

// Once the summary is in the report: loads the recommendation text (telling the user when it
// cannot), appends the recommendations, shows the report with the scroll hint and returns when
// the user has left it.
void assembleReport(ReportWindow& report, const consult::ConsultationChoices& choices,
                    ConsultantContext& context);

}  // namespace mirlant
