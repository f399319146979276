// The SUMMARY BOX: every answer of the session for the user to confirm before the report.
#pragma once

#include "consult/consultation_choices.hpp"
#include "consult/report_text.hpp"
#include "screen/message_line.hpp"
#include "screen/screen.hpp"

namespace consult {

enum class SummaryAnswer { Confirmed, NotConfirmed };

// Shows the box with the summary prompt and waits: ENTER copies the summary rows and one empty
// row to the report and confirms, ESC returns without; any other key gives the ERROR BEEP. The
// box shrinks away either way.
SummaryAnswer showSummaryBox(screen::Screen& screen, screen::MessageLine& messageLine,
                             const ConsultationChoices& choices, ReportText& report);

}  // namespace consult
