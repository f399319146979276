// One Consulting Session on the screen: the seven choice boxes with the checks between them, the
// SUMMARY BOX, and the hand-over to the report.
#pragma once

#include <string_view>

#include "consult/consultation_choices.hpp"
#include "consult/report_text.hpp"
#include "consult/screen/choice_boxes.hpp"

namespace consult {

// The MESSAGE LINE text while a box waits for entry.
inline constexpr std::string_view kBoxPrompt =
    "Press [F1] for Help with choices, [ESC] to go back to previous step.";
inline constexpr std::string_view kThinking = "THINKING -- PLEASE WAIT";

// What a session works on besides its boxes: the screen, the answers and this session's report.
struct ConsultingSession {
    screen::Screen& screen;
    screen::MessageLine& messageLine;
    ConsultationChoices& choices;
    ReportText& report;
    // The TRILL as each box is shown (the consultant's sound switch).
    bool trill = true;
};

enum class SessionEnd {
    Left,       // ESC in box 1: no report
    Confirmed,  // the SUMMARY BOX is in the report, the boxes are down and the MESSAGE LINE
                // says the report is being put together
};

SessionEnd runConsultingSession(ChoiceBoxes& boxes, const ConsultingSession& session);

}  // namespace consult
