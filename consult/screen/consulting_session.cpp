// The session's road through the boxes: forward with ENTER once the checks pass, back one box
// with ESC, and from the SUMMARY BOX to the report.
#include "consulting_session.hpp"

#include "consult/choice_check.hpp"
#include "consult/colours.hpp"
#include "consult/screen/show_contradiction.hpp"
#include "consult/screen/summary_box.hpp"
#include "screen/tone.hpp"

namespace consult {
namespace {

using namespace screen;

void writeBoxPrompt(MessageLine& messageLine) {
    messageLine.writeCentred(kBoxPrompt);
}

// Whether the answers so far allow leaving box k forward; a contradiction is shown.
bool passesCheck(int box, const ConsultingSession& session) {
    const Contradiction found = checkChoices(session.choices, box);
    if (found == Contradiction::None) return true;
    showContradiction(session.screen, session.messageLine, found);
    return false;
}

}  // namespace

SessionEnd runConsultingSession(ChoiceBoxes& boxes, const ConsultingSession& session) {
    MessageLine& messageLine = session.messageLine;
    int box = 1;
    bool showing = true;  // the box is to be shown anew, with a TRILL
    for (;;) {
        if (showing) {
            if (session.trill) trill(session.screen);
            boxes.show(box);
            writeBoxPrompt(messageLine);
            showing = false;
        }
        const KeyCode key = boxes.read(box);
        if (key == kEsc) {
            boxes.hide(box);
            if (box == 1) return SessionEnd::Left;
            writeBoxPrompt(messageLine);
            --box;
            continue;
        }
        if (key != kEnter) continue;
        if (box < kChoiceBoxCount) {
            writeBoxPrompt(messageLine);
            if (!passesCheck(box, session)) continue;
            ++box;
            showing = true;
            continue;
        }
        if (!passesCheck(box, session)) continue;
        session.screen.hideCursor();
        if (showSummaryBox(session.screen, messageLine, session.choices, session.report) ==
            SummaryAnswer::NotConfirmed) {
            writeBoxPrompt(messageLine);
            continue;
        }
        for (int shown = kChoiceBoxCount; shown >= 1; --shown) boxes.hide(shown);
        messageLine.writeCentred(kThinking, kThinkingColour);
        session.screen.flush();  // the user sees it while the report is put together
        return SessionEnd::Confirmed;
    }
}

}  // namespace consult
