// One Consulting Session on the screen: the seven choice boxes with the checks between them, the
// SUMMARY BOX, and the hand-over to the report.
#pragma once

#include <functional>
#include <string_view>

#include "consult/consultation_choices.hpp"
#include "consult/report_text.hpp"
#include "consult/screen/choice_boxes.hpp"

namespace consult {

// The MESSAGE LINE text while a box waits for entry.
inline constexpr std::string_view kBoxPrompt =
    "Press [F1] for Help with choices, [ESC] to go back to previous step.";
inline constexpr std::string_view kThinking = "THINKING -- PLEASE WAIT";

// What a session needs besides its boxes: the answers, this session's report, the TRILL, and
// the report's assembly, which returns when the user has left the report.
struct SessionServices {
    screen::Screen& screen;
    screen::MessageLine& messageLine;
    ConsultationChoices& choices;
    ReportText& report;
    std::function<void()> trill;
    std::function<void()> assembleReport;
};

// Returns when the user leaves box 1 with ESC or when the report has been shown.
void runConsultingSession(ChoiceBoxes& boxes, const SessionServices& services);

}  // namespace consult
