// Every word the tutorial shows: the INFO BOX texts of its steps, the MESSAGE LINE texts, the
// demonstration menu, the sample session's answers and summary, the help text and the report.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "consult/choice_catalogue.hpp"

namespace ornex {

inline constexpr int kStepCount = 28;

enum class InfoBox { Upper, Lower };

// One line of an INFO BOX: its inner line and column (kCentred centres it).
inline constexpr int kCentred = -1;
struct InfoLine {
    InfoBox box;
    int line;
    int col;
    std::string_view text;
};

// The INFO BOX lines of step 1 to 28; none for the steps that show only the session's screens.
std::span<const InfoLine> stepText(int step);

inline constexpr std::string_view kStandardPrompt =
    "Press [ENTER] to proceed to the next step, or [Q] to quit";
inline constexpr std::string_view kMessageLineDemo = "This is the MESSAGE LINE";
inline constexpr std::string_view kHelpStepPrompt = "Press [F1] to proceed";
inline constexpr std::string_view kExitPrompt = "PRESS ANY KEY TO EXIT THE TUTORIAL NOW";
inline constexpr std::string_view kHelpScrollHint =
    "Use \x18, \x19, to Scroll Thru HELP WINDOW.  Press [ESC] to Exit Help";
inline constexpr std::string_view kReportScrollHint =
    "    Scroll with \x18,\x19,PgUp,PgDn,Home. Press [F10] to Print, [ESC] to exit.";

inline constexpr std::string_view kInfoBoxTitle = " TUTORIAL INFO ";
inline constexpr std::string_view kQuitQuestion = "QUIT TUTORIAL NOW?";
inline constexpr std::string_view kQuitAnswer = "Press [ENTER] to Quit";
inline constexpr std::string_view kResumeAnswer = "Press [ESC] to Resume";

// The demonstration menu's items, each shown as its digit and the rest of its text.
inline constexpr std::array<std::string_view, 4> kMenuItems{"1-RUN MIRLANT", "2-Tutorial",
                                                            "3-Sound On/Off", "4-QUIT MIRLANT"};

// The sample session's answers, field by field, in boxes 1 to 7: the option chosen in boxes 1
// to 6 (the user types box 1's), and box 7's three numbers.
inline constexpr auto kSampleAnswers =
    std::to_array<std::array<std::string_view, consult::kMostFields>>(
        {{"1"}, {"1"}, {"3"}, {"2"}, {"4"}, {"1"}, {"100", "1", "2"}});

// One answer for each field of each box.
constexpr bool answersEveryField() {
    if (kSampleAnswers.size() != consult::choiceBoxes().size()) return false;
    for (std::size_t box = 0; box < kSampleAnswers.size(); ++box) {
        for (std::size_t f = 0; f < kSampleAnswers[box].size(); ++f) {
            const bool isField = f < consult::choiceBoxes()[box].fields.size();
            if (kSampleAnswers[box][f].empty() == isField) return false;
        }
    }
    return true;
}
static_assert(answersEveryField());

inline constexpr std::string_view kSummaryTitle = " SUMMARY OF YOUR CHOICES: ";
// The SUMMARY BOX: the nine summary lines, then the tutorial's note below the rule.
std::span<const std::string_view> summaryLines();
std::span<const std::string_view> summaryNote();

// The help demonstration's text (27 lines) and the report demonstration's text (61 lines).
std::vector<std::string> helpText();
std::vector<std::string> reportText();

}  // namespace ornex
