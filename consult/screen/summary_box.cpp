// The SUMMARY BOX's window, its rows and the keys that confirm or return.
#include "summary_box.hpp"

#include "consult/colours.hpp"
#include "consult/report_assembly.hpp"
#include "consult/summary_block.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/window.hpp"

namespace consult {
namespace {

using namespace screen;

constexpr int kStepLimit = 7;

constexpr std::string_view kSummaryPrompt =
    "Press [ENTER] to Confirm Your Choices, [ESC] to Return & Make Changes.";

}  // namespace

SummaryAnswer showSummaryBox(Screen& screen, MessageLine& messageLine,
                             const ConsultationChoices& choices, ReportText& report) {
    Window box(screen, 7, 4, 15, 72, kSummaryBoxColour, Border::Double);
    box.setShadow({true, 0, kBoxShadowColour});
    box.setOpening(OpenStyle::Plain);
    box.open();
    const auto rows = summaryBlock(choices);
    for (std::size_t r = 0; r < rows.size(); ++r) box.write(static_cast<int>(r), 0, rows[r]);
    messageLine.writeCentred(kSummaryPrompt);

    const bool confirmed = askConfirm(screen, &box);
    if (confirmed) appendSummaryBlock(report, choices);
    // Drawn at once, it shrinks towards its middle column when it goes.
    box.setOpening(OpenStyle::Exploding, StartShape::MiddleColumn, kStepLimit);
    box.close();
    if (!confirmed) return SummaryAnswer::NotConfirmed;
    messageLine.clear();
    return SummaryAnswer::Confirmed;
}

}  // namespace consult
