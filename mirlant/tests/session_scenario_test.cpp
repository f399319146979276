// Consulting Sessions run from the main menu on the in-memory terminal: the choice boxes, the
// checks between them, the SUMMARY BOX, and the report with its print.
#include <gtest/gtest.h>

#include <filesystem>

#include "consult/choice_catalogue.hpp"
#include "consult/colours.hpp"
#include "consult/screen/consulting_session.hpp"
#include "consult/tests/report_building.hpp"
#include "consultant_run.hpp"
#include "mirlant/colours.hpp"
#include "mirlant/help_window.hpp"
#include "mirlant/printed_report.hpp"
#include "scenario/scenario.hpp"
#include "scenario/tone_timeline.hpp"
#include "screen/box_chars.hpp"
#include "screen/esc_prefix.hpp"

namespace mirlant {
namespace {

using namespace screen;
using Keys = std::vector<KeyCode>;

// A sample study: men's and women's salaries compared in a random sample of 100 graduates.
const Keys kSampleAnswers{'1', kEnter, '1', kEnter, '3', kEnter, '2', kEnter, '4', kEnter,
                          '1', kEnter, '1', '0',    '0', kEnter, '1', kEnter, '2', kEnter};
const consult::ConsultationChoices kSampleChoices{1, 1, 3, 2, 4, 1, 100, 1, 2};

const std::string kBoxPrompt(consult::kBoxPrompt);
const std::string kSummaryPrompt(
    "Press [ENTER] to Confirm Your Choices, [ESC] to Return & Make Changes.");
const std::string kRefused("Field value is too large or small");

Keys join(std::initializer_list<Keys> parts) {
    Keys all;
    for (const Keys& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// RUN from the main menu, then the sample study's answers to the first `boxes` boxes.
Keys sampleUpTo(int boxes) {
    const int keys = boxes <= 6 ? 2 * boxes : 20;
    Keys all{'1'};
    all.insert(all.end(), kSampleAnswers.begin(), kSampleAnswers.begin() + keys);
    return all;
}

// The consultant with its real session, help and printing, in a folder with the shipped data
// files, on a clock that stands at 00:05 on 5 March 1991.
struct SessionRun : ConsultantRun {
    SessionRun() { copyDataFiles({"mirlant.txt", "mirlant.hlp"}); }

    int trills() const { return s.backend.countTones(300, 7); }
    int beeps() const { return s.backend.countTones(100, 10); }
    int fieldErrorTones() const { return s.backend.countTones(100, 30); }
    // The MESSAGE LINE's text area.
    std::string message() const { return s.row(24).substr(1, 78); }
    // Whether the title of box k stands in the top border.
    bool boxShown(int box) const {
        const std::string_view title = consult::choiceBoxes()[box - 1].title;
        return s.row(box - 1).find(title) != std::string::npos;
    }
};

std::string centredIn78(std::string_view text) {
    const std::size_t left = (78 - text.size()) / 2;
    return std::string(left, ' ') + std::string(text) + std::string(78 - left - text.size(), ' ');
}

// The report the engine builds for a record from the shipped text in the current folder.
consult::ReportText engineReport(const consult::ConsultationChoices& choices) {
    consult::SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    EXPECT_TRUE(consult::loadRecommendationText(store, std::string(consult::kRecommendationFile)));
    return consult::tests::buildReport(choices, store);
}

TEST(Session, EachBoxShowsItsTitleOptionsAndPromptInItsColour) {
    const struct {
        int box;
        int top;
        int left;
        std::vector<int> optionRows;
        int promptRow;
    } cases[] = {
        {1, 0, 0, {1, 3, 5}, 7},           {2, 1, 2, {1, 3, 5}, 7},
        {3, 2, 4, {1, 3, 5, 6}, 9},        {4, 3, 6, {1, 3, 5, 6, 7}, 9},
        {5, 4, 8, {1, 3, 4, 6, 7, 9}, 11}, {6, 5, 10, {1, 3, 4, 6, 8, 9}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        SessionRun r;
        r.run(sampleUpTo(c.box - 1));
        const consult::ChoiceBoxSpec& spec = consult::choiceBoxes()[c.box - 1];
        const int row0 = c.top + 1, col0 = c.left + 1;  // the text area's origin
        EXPECT_EQ(r.s.row(c.top).substr(c.left, 2 + spec.title.size()),
                  "\xC9\xCD" + std::string(spec.title));
        for (std::size_t i = 0; i < spec.options.size(); ++i) {
            const std::string_view line = spec.options[i].line;
            EXPECT_EQ(r.s.row(row0 + c.optionRows[i]).substr(col0 + 2, line.size()), line);
        }
        EXPECT_EQ(r.s.row(row0 + c.promptRow).substr(col0 + 10, 31),
                  "Enter Your Choice Here -----> 0");
        // The boxes take their colours in turn, so that each differs from the one beneath.
        const std::uint8_t own = r.s.colour(consult::kChoiceBoxColours[(c.box - 1) % 3]);
        EXPECT_EQ(r.s.attr(row0 + c.promptRow, col0 + 40), own);
        EXPECT_EQ(r.s.attr(row0, col0), own);
        EXPECT_EQ(r.s.backend.lastCursor(), (CursorState{row0 + c.promptRow, col0 + 40, true}));
        EXPECT_EQ(r.message(), centredIn78(kBoxPrompt));
        EXPECT_EQ(r.trills(), c.box);
    }
    SessionRun box3;
    box3.run(sampleUpTo(2));
    EXPECT_EQ(box3.s.row(10).substr(11, 39), "while Adjusting for 'Control' Variables");
}

TEST(Session, BoxSevenOverTheOthersWithDividersExplanationsAndShadow) {
    SessionRun r;
    r.run(sampleUpTo(6));
    for (int box = 1; box <= 7; ++box) EXPECT_TRUE(r.boxShown(box)) << box;
    EXPECT_EQ(r.s.row(8).substr(19, 48), "Enter Approx. Sample Size [N of Cases] --->    0");
    EXPECT_EQ(r.s.row(9).substr(12, 62), "\xCC" + std::string(60, '\xCD') + "\xB9");
    EXPECT_EQ(r.s.row(10).substr(16, 54), "No. of Comparison Variables for Sub-Sample Differences");
    EXPECT_EQ(r.s.row(11).substr(14, 57),
              "OR: No. of Independent Variables for Other Analysis Types");
    EXPECT_EQ(r.s.row(12).substr(27, 31), "* Press [F1] for Instructions *");
    EXPECT_EQ(r.s.row(14).substr(18, 50), "Enter No. of Comparison/Independent Vars. ---->  0");
    EXPECT_EQ(r.s.row(15).substr(12, 62), "\xCC" + std::string(60, '\xCD') + "\xB9");
    EXPECT_EQ(r.s.row(16).substr(26, 33), "No. of Sub-Samples to be Compared");
    EXPECT_EQ(r.s.row(17).substr(22, 42), "OR: No. of Independent-Variable Categories");
    EXPECT_EQ(r.s.row(18).substr(27, 31), "* Press [F1] for Instructions *");
    EXPECT_EQ(r.s.row(20).substr(18, 50), "Enter No. of Sub-Samples/Categories ---------->  0");
    EXPECT_EQ(r.s.attr(20, 66), r.s.colour(consult::kChoiceBoxColours[0]));
    // The shadow: the dark shade along the bottom and down the right side.
    const std::uint8_t shadow = r.s.colour(consult::kBoxShadowColour);
    const std::uint8_t background = r.s.colour(kBackgroundShadeColour);
    EXPECT_EQ(r.s.row(22).substr(14, 62), std::string(62, static_cast<char>(kDarkShade)));
    EXPECT_EQ(r.s.attr(22, 14), shadow);
    EXPECT_EQ(r.s.attr(22, 75), shadow);
    EXPECT_EQ(r.s.attr(22, 13), background);
    EXPECT_EQ(r.s.attr(7, 74), shadow);
    EXPECT_EQ(r.s.attr(21, 75), shadow);
    EXPECT_EQ(r.s.attr(6, 74), background);
    EXPECT_EQ(r.s.backend.lastCursor(), (CursorState{8, 63, true}));
}

TEST(Session, FieldHelpAtTheFieldsKeywordWithTheDataHelpBehind) {
    const struct {
        Keys keys;
        std::string asked;
        std::string shown;
        CursorState cursor;
    } cases[] = {
        {join({sampleUpTo(2), {'3', kF1}}),
         "*QUESTION",
         "BOX 3: WHAT DO YOU WANT TO KNOW?",
         {12, 46, true}},
        {join({sampleUpTo(6), {'1', '0', '0', kEnter, '1', kEnter, kF1}}),
         "*SUBSAMPLE",
         "BOX 7: NUMBER OF SUB-SAMPLES OR CATEGORIES, 0 TO 99",
         {20, 66, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        SessionRun r;
        r.run(c.keys);
        EXPECT_EQ(r.s.ch(18, 0), 0xDA);
        EXPECT_NE(r.s.text().find(c.shown), std::string::npos);

        // F1 in help: the general help of the fields.
        SessionRun general;
        general.run(join({c.keys, {kF1}}));
        EXPECT_NE(general.s.text().find("USING THE CHOICE BOXES"), std::string::npos);

        // ESC leaves help: the box, the prompt and the cursor in the field are back.
        SessionRun back;
        back.run(join({c.keys, {kEsc}}));
        EXPECT_EQ(back.message(), centredIn78(kBoxPrompt));
        EXPECT_EQ(back.s.backend.lastCursor(), c.cursor);
        EXPECT_NE(back.s.ch(18, 0), 0xDA);
    }
}

TEST(Session, EscapeInBoxOneReturnsToTheMenuAndTheAnswersStay) {
    SessionRun r;
    r.run({'1', '2', kEnter, kEsc, kEsc, '1'});
    // The second session opens box 1 with the answer of the first.
    EXPECT_EQ(r.s.row(8).substr(11, 31), "Enter Your Choice Here -----> 2");
    EXPECT_FALSE(r.boxShown(2));
    EXPECT_TRUE(r.s.everShown(24, menuHint()));
    EXPECT_EQ(r.consultation.choices().samplingType, 2);
    EXPECT_EQ(r.trills(), 3);  // box 1, box 2, box 1 again: none going back
    EXPECT_EQ(r.s.directory.read("mirlant.prn"), "");
}

TEST(Session, EscapeInBoxFourShowsBoxThreeAsItWasAndEnterChecksItAgain) {
    SessionRun typed;  // box 3 with its answer typed, before ENTER
    typed.run(join({sampleUpTo(2), {'3'}}));
    SessionRun back;
    back.run(join({sampleUpTo(3), {kEsc}}));
    EXPECT_FALSE(back.boxShown(4));
    EXPECT_EQ(back.s.cells(), typed.s.cells());
    EXPECT_EQ(back.trills(), 4);

    SessionRun forward;
    forward.run(join({sampleUpTo(3), {kEsc, kEnter}}));
    SessionRun first;
    first.run(sampleUpTo(3));
    EXPECT_EQ(forward.s.cells(), first.s.cells());
    EXPECT_EQ(forward.trills(), 5);

    // The check of box 3 runs again: describing one variable contradicts box 2's sub-samples.
    SessionRun again;
    again.run(join({sampleUpTo(3), {kEsc, '1', kEnter}}));
    EXPECT_EQ(again.message().substr(0, 72),
              "Last Entry contradicts Box 2. Edit Last Entry or [ESC] back & edit Box 2");
    EXPECT_EQ(again.beeps(), 1);
    EXPECT_FALSE(again.boxShown(4));
    EXPECT_EQ(again.s.backend.lastCursor(), (CursorState{12, 45, true}));
}

TEST(Session, AFailedBoxSevenCorrectedReachesTheSummary) {
    // Interval salaries compared across sub-samples with three comparison variables: five
    // sub-samples are too few.
    const Keys upToBox7{'1', '1',    kEnter, '1',    kEnter, '3',    kEnter,
                        '3', kEnter, '4',    kEnter, '1',    kEnter, '1',
                        '0', '0',    kEnter, '3',    kEnter, '5',    kEnter};
    const std::string tooFew =
        "Last 2 Entries Contradict: Too Few Sub-Samples/Categories.  Edit Box 7.";
    SessionRun correcting;
    correcting.run(join({upToBox7, {kEnter, kEnter, '6'}}));
    EXPECT_EQ(correcting.message(), tooFew + std::string(78 - tooFew.size(), ' '));
    EXPECT_EQ(correcting.beeps(), 1);
    EXPECT_EQ(correcting.s.row(20).substr(66, 2), "6 ");

    SessionRun corrected;
    corrected.run(join({upToBox7, {kEnter, kEnter, '6', kEnter}}));
    EXPECT_EQ(corrected.s.row(8).substr(7, 24), "SUMMARY OF YOUR CHOICES:");
    EXPECT_EQ(corrected.s.row(18).substr(7, 27), "9. N of Sub-Samples ---- 6 ");
    EXPECT_EQ(corrected.message(), centredIn78(kSummaryPrompt));
    EXPECT_FALSE(corrected.s.backend.lastCursor().visible);
    EXPECT_EQ(corrected.beeps(), 1);
}

TEST(Session, SummaryBoxRefusesOtherKeysAndEscapeReturnsToBoxSeven) {
    SessionRun r;
    r.run(join({sampleUpTo(7), {'x', kF1, kDown}}));
    EXPECT_EQ(r.beeps(), 3);
    // The box at row 7, column 4, its shadow recolouring what it covers.
    EXPECT_EQ(r.s.row(7).substr(4, 72), "\xC9" + std::string(70, '\xCD') + "\xBB");
    EXPECT_EQ(r.s.ch(21, 75), 0xBC);
    EXPECT_EQ(r.s.attr(10, 30), r.s.colour(consult::kSummaryBoxColour));
    EXPECT_EQ(r.s.ch(22, 6), kDarkShade);
    EXPECT_EQ(r.s.attr(22, 6), r.s.colour(consult::kBoxShadowColour));
    EXPECT_EQ(r.s.ch(8, 76), kDarkShade);
    EXPECT_EQ(r.s.attr(8, 77), r.s.colour(consult::kBoxShadowColour));
    EXPECT_EQ(r.message(), centredIn78(kSummaryPrompt));

    SessionRun back;
    back.run(join({sampleUpTo(7), {kEsc}}));
    SessionRun box7;
    box7.run(join({sampleUpTo(6), {'1', '0', '0', kEnter, '1', kEnter, '2'}}));
    EXPECT_EQ(back.s.row(8), box7.s.row(8));
    EXPECT_EQ(back.s.row(14), box7.s.row(14));
    EXPECT_EQ(back.message(), centredIn78(kBoxPrompt));
    EXPECT_EQ(back.s.backend.lastCursor(), (CursorState{8, 63, true}));
    EXPECT_EQ(back.trills(), 7);

    // Drawn at once, it shrinks in seven steps towards its middle column (39) as it goes: six
    // narrower frames 20 ms apart (after the wait that tells ESC from a key's sequence), the
    // narrowest from column 34 to 44.
    SessionRun summary;
    summary.run(sampleUpTo(7));
    EXPECT_EQ(summary.s.backend.nowMs(), box7.s.backend.nowMs());
    EXPECT_EQ(back.s.backend.nowMs() - summary.s.backend.nowMs(), kEscDelayMs + 6 * 20);
    const CellBuffer& narrowest = back.s.backend.frames().at(summary.s.backend.frames().size() + 5);
    EXPECT_EQ(rowText(narrowest, 7).substr(33, 13), " \xC9" + std::string(9, '\xCD') + "\xBB ");
}

TEST(Session, SummaryLabelsFollowTheAnalyticalFocus) {
    const struct {
        Keys answers;  // boxes 1 to 7 and the summary's ENTER
        std::string line8;
        std::string line9;
    } cases[] = {
        {Keys(kSampleAnswers), "8. N of 'Compare' Vars.- 1", "9. N of Sub-Samples ---- 2"},
        // Association of two interval variables in a random sample.
        {{'1', kEnter, '3', kEnter, '2', kEnter, '2', kEnter, '4', kEnter, '4', kEnter, '5', '0',
          kEnter, '1', kEnter, '0', kEnter},
         "8. N of Independ. Vars.- 1",
         "9. N of Categories ----- 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line8);
        SessionRun r;
        r.run(join({{'1'}, c.answers}));
        EXPECT_EQ(r.s.row(17).substr(7, c.line8.size()), c.line8);
        EXPECT_EQ(r.s.row(18).substr(7, c.line9.size()), c.line9);
    }
}

TEST(Session, OutOfRangeEntriesAreRefusedWithTheirTone) {
    const struct {
        Keys keys;
        int box;  // where the user still is
        std::string field;
        int row;
        int col;
    } cases[] = {
        {{'1', '5', kEnter}, 1, "5", 8, 41},
        {{'1', kEnter}, 1, "0", 8, 41},  // the record's first 0 is no option
        {join({sampleUpTo(6), {'2', kEnter}}), 7, "2   ", 8, 63},
        {join({sampleUpTo(6), {'1', '0', '0', kEnter, '2', '1', kEnter}}), 7, "21", 14, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        SessionRun r;
        r.run(c.keys);
        EXPECT_EQ(r.message(), centredIn78(kRefused));
        EXPECT_EQ(r.fieldErrorTones(), 1);
        EXPECT_EQ(r.beeps(), 0);
        EXPECT_TRUE(r.boxShown(c.box));
        EXPECT_FALSE(c.box < 7 && r.boxShown(c.box + 1));
        EXPECT_EQ(r.s.row(c.row).substr(c.col, c.field.size()), c.field);
    }
}

// The fields' refusal tone goes with a value out of range and its message; a key that means
// nothing where the cursor stands gets the ERROR BEEP and leaves the box prompt standing.
TEST(Session, FieldKeysThatMeanNothingGiveTheErrorBeep) {
    const struct {
        const char* what;
        Keys keys;
        int beeps;
        int fieldErrorTones;
    } cases[] = {
        {"F2", {'1', kF2}, 1, 0},
        {"a letter", {'1', 'x'}, 1, 0},
        {"a second digit in a one-position field", {'1', '2', '2'}, 1, 0},
        {"Backspace at the start", {'1', kBackspace}, 1, 0},
        {"Left at the start, then Backspace", {'1', '2', kLeft, kBackspace}, 1, 0},
        {"a fifth digit in four positions", join({sampleUpTo(6), {'9', '9', '9', '9', '9'}}), 1, 0},
        {"an option out of range", {'1', '5', kEnter}, 0, 1},
        {"a sample too small", join({sampleUpTo(6), {'2', kEnter}}), 0, 1},
        {"a digit, Backspace and a digit in range", {'1', '2', kBackspace, '1'}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SessionRun r;
        r.run(c.keys);
        EXPECT_EQ(r.beeps(), c.beeps);
        EXPECT_EQ(r.fieldErrorTones(), c.fieldErrorTones);
        EXPECT_EQ(r.message(), centredIn78(c.fieldErrorTones > 0 ? kRefused : kBoxPrompt));
    }
    // The fifth digit changed nothing.
    SessionRun r;
    r.run(join({sampleUpTo(6), {'9', '9', '9', '9', '9'}}));
    EXPECT_EQ(r.s.row(8).substr(63, 4), "9999");
}

// Events that mean nothing to a session's dialogs (a button let go, a drag, a new terminal size)
// go by before every key, leaving the same screen and no sound of their own.
TEST(Session, ReleasesDragsAndResizesGoByWithoutASound) {
    const Keys keys = join({sampleUpTo(7), {kEnter, kDown, kF1, kEsc}});
    SessionRun plain;
    plain.run(keys);
    SessionRun noisy;
    for (KeyCode k : keys) {
        noisy.s.backend.pushEvents({
            MouseEvent{MouseAction::Release, MouseButton::Left, 8, 41},
            MouseEvent{MouseAction::Drag, MouseButton::Right, 0, 0},
            ResizeEvent{25, 80},
            KeyEvent{k},
        });
    }
    noisy.run({});
    EXPECT_EQ(noisy.s.cells(), plain.s.cells());
    EXPECT_EQ(noisy.s.backend.tones().size(), plain.s.backend.tones().size());
    EXPECT_EQ(noisy.beeps(), plain.beeps());
}

TEST(Session, ConfirmedSummaryGoesToTheReportOfTheEngine) {
    SessionRun r;
    r.run(join({sampleUpTo(7), {kEnter}}));
    const consult::ReportText expected = engineReport(kSampleChoices);
    ASSERT_GT(expected.rowCount(), 22);
    for (int row = 0; row < 22; ++row) {
        EXPECT_EQ(r.s.row(1 + row).substr(1, 78),
                  (expected.rows()[row] + std::string(78, ' ')).substr(0, 78))
            << row;
    }
    // The summary rows of the report are the box's interior as it was shown.
    for (int row = 0; row < 12; ++row) {
        EXPECT_TRUE(r.s.everShown(8 + row, expected.rows()[3 + row])) << row;
    }
    EXPECT_TRUE(r.s.everShown(24, "THINKING -- PLEASE WAIT", r.s.colour(consult::kThinkingColour)));
    EXPECT_EQ(r.message().substr(0, consult::kReportScrollHint.size()), consult::kReportScrollHint);
    EXPECT_EQ(r.trills(), 7);
}

// Which tone sounds after which keys in a session: the TRILL as each box opens, going forward
// (none going back with ESC), none for the SUMMARY BOX, the ERROR BEEP for a key it does not
// take, and the print's TRILLs in the REPORT WINDOW.
TEST(Session, EachToneSoundsAfterTheKeysThatCallForIt) {
    const std::string trill = "300/7 800/5", beep = "100/10";
    const struct {
        Keys keys;
        std::string tones;
    } stages[] = {
        {{'1'}, trill},  // RUN: box 1
        {{'1', kEnter}, trill},
        {{'1', kEnter}, trill},
        {{'3', kEnter}, trill},  // box 4
        {{kEsc}, ""},            // back in box 3
        {{kEnter}, trill},       // box 4 again
        {{'2', kEnter}, trill},
        {{'4', kEnter}, trill},
        {{'1', kEnter}, trill},                                   // box 7
        {{'1', '0', '0', kEnter, '1', kEnter, '2', kEnter}, ""},  // the SUMMARY BOX
        {{'x'}, beep},
        {{kEnter}, ""},                 // the REPORT WINDOW
        {{kF10}, trill + " " + trill},  // before sending and once it went through
        {{' '}, trill},                 // back in the window
    };
    std::vector<Keys> keys;
    std::string want = "start: \n";
    for (const auto& stage : stages) {
        keys.push_back(stage.keys);
        want += "after " + std::to_string(keys.size()) + ": " + stage.tones + '\n';
    }
    const std::vector<std::string> timeline = scenario::toneTimeline(keys, [](const Keys& typed) {
        SessionRun r;
        r.run(typed);
        return r.s.backend.tones();
    });
    std::string got = "start: " + timeline[0] + '\n';
    for (std::size_t i = 1; i < timeline.size(); ++i) {
        got += "after " + std::to_string(i) + ": " + timeline[i] + '\n';
    }
    EXPECT_EQ(got, want);
}

TEST(Session, AWholeSessionPrintsTheReportAndTheMenuComesBack) {
    SessionRun r;
    const auto code = r.run(join({sampleUpTo(7), {kEnter, kF10, ' ', kEsc, '4', kEnter}}));
    EXPECT_EQ(code, 0);
    std::string copy(reportOpening());
    const consult::ReportText expected = engineReport(kSampleChoices);
    for (const std::string& row : expected.rows()) copy += reportRow(row);
    copy += reportClosing(r.clock.now());
    EXPECT_EQ(r.s.directory.read("mirlant.prn"), copy);
    EXPECT_NE(copy.find(" END OF MIRLANT REPORT -- 03/05/91 -- 12:05 am"), std::string::npos);
    EXPECT_EQ(r.trills(), 7 + 3);
    EXPECT_EQ(r.beeps(), 0);
    EXPECT_EQ(r.consultation.choices(), kSampleChoices);
}

// The mouse: a click with the left button, the wheel, at a screen cell.
Event click(int row, int col) {
    return MouseEvent{MouseAction::Press, MouseButton::Left, row, col};
}
Event wheel(MouseAction action) {
    return MouseEvent{action, MouseButton::None, 12, 40};
}
std::vector<Event> repeated(const Event& event, int times) {
    return std::vector<Event>(static_cast<std::size_t>(times), event);
}

TEST(SessionMouse, AClickChoosesAMenuItemAndAnOptionTwiceConfirmsIt) {
    // RUN by a click on its text; in box 1 a click on option 2's line enters 2, a second one
    // confirms it; box 2 comes with its TRILL.
    SessionRun r, keys;
    r.run({}, {click(11, 40), click(4, 20), click(4, 20)});
    keys.run({'1', '2', kEnter});
    EXPECT_TRUE(r.boxShown(2));
    EXPECT_EQ(r.s.text(), keys.s.text());
    EXPECT_EQ(r.trills(), 2);
    // One click enters the number, as typing it would, and leaves the box open.
    SessionRun once, typed;
    once.run({}, {click(11, 40), click(4, 20)});
    typed.run({'1', '2'});
    EXPECT_EQ(once.s.text(), typed.s.text());
    EXPECT_EQ(once.s.backend.lastCursor(), typed.s.backend.lastCursor());
    // Option 4 of box 3 has a continuation line: a click there is option 4.
    SessionRun continued;
    continued.run(sampleUpTo(2), {click(10, 30)});
    EXPECT_EQ(continued.s.ch(12, 45), '4');
}

TEST(SessionMouse, ClicksWhereNothingAnswersChangeNothingAndMakeNoSound) {
    SessionRun plain;
    plain.run(sampleUpTo(1));
    // In box 2: box 1's visible part (its option 2 line, left of box 2), the shaded background,
    // box 2's own frame and a line without an option; a right click and a wheel on an option.
    SessionRun r;
    r.run(sampleUpTo(1),
          {click(4, 1), click(20, 70), click(1, 30), click(4, 30),
           MouseEvent{MouseAction::Press, MouseButton::Right, 3, 20},
           MouseEvent{MouseAction::WheelDown, MouseButton::None, 3, 20}, click(11, 40)});
    EXPECT_EQ(r.s.text(), plain.s.text());
    EXPECT_EQ(r.s.backend.lastCursor(), plain.s.backend.lastCursor());
    EXPECT_EQ(r.beeps(), 0);
    EXPECT_EQ(r.fieldErrorTones(), 0);
    EXPECT_TRUE(r.s.backend.tones().size() == plain.s.backend.tones().size());
}

TEST(SessionMouse, AClickInsideTheSummaryBoxConfirmsOutsideItNothing) {
    SessionRun outside;
    outside.run(sampleUpTo(7), {click(2, 2), click(22, 78), click(3, 77)});
    EXPECT_EQ(outside.message(), centredIn78(kSummaryPrompt));
    EXPECT_EQ(outside.beeps(), 0);
    SessionRun inside, entered;
    inside.run(sampleUpTo(7), {click(12, 40)});
    entered.run(join({sampleUpTo(7), {kEnter}}));
    EXPECT_EQ(inside.s.text(), entered.s.text());
    EXPECT_EQ(inside.message().substr(0, consult::kReportScrollHint.size()),
              consult::kReportScrollHint);
}

TEST(SessionMouse, TheWheelScrollsTheReportThreeRowsAndIsSilentAtItsEnds) {
    const Keys report = join({sampleUpTo(7), {kEnter}});
    SessionRun top;
    top.run(report);
    // At the top the wheel up moves nothing and makes no sound.
    SessionRun up;
    up.run(report, {wheel(MouseAction::WheelUp)});
    EXPECT_EQ(up.s.text(), top.s.text());
    EXPECT_EQ(up.beeps(), 0);
    // Each turn down is three Down keys through the scroll keys.
    for (int turns : {1, 9}) {
        SessionRun byWheel, byKeys;
        byWheel.run(report, repeated(wheel(MouseAction::WheelDown), turns));
        Keys downs(static_cast<std::size_t>(3 * turns), kDown);
        byKeys.run(join({report, downs}));
        EXPECT_EQ(byWheel.s.text(), byKeys.s.text()) << turns;
        EXPECT_EQ(byWheel.s.backend.lastCursor(), byKeys.s.backend.lastCursor()) << turns;
    }
    // At the bottom (Ctrl-End there) the wheel down moves nothing and makes no sound.
    SessionRun bottom, past;
    bottom.run(join({report, {kCtrlEnd}}));
    past.run(join({report, {kCtrlEnd}}), repeated(wheel(MouseAction::WheelDown), 2));
    EXPECT_EQ(past.s.text(), bottom.s.text());
    EXPECT_EQ(past.beeps(), bottom.beeps());
}

TEST(SessionMouse, KeyNamesOnTheMessageLineAct) {
    const Keys report = join({sampleUpTo(7), {kEnter}});
    const std::size_t hint = 1;  // the MESSAGE LINE's text area starts in column 1
    const int f10 = static_cast<int>(hint + consult::kReportScrollHint.find("[F10]")) + 2;
    const int esc = static_cast<int>(hint + consult::kReportScrollHint.find("[ESC]")) + 4;
    // [F10] prints as F10 would; [ESC] leaves the report for the menu. (The print file is in
    // the current folder, the newest run's: one run at a time.)
    const auto printedBy = [&report](const std::vector<Event>& mouse, const Keys& keys) {
        SessionRun r;
        r.run(join({report, keys}), mouse);
        return r.s.directory.read("mirlant.prn");
    };
    const std::string bytes = printedBy({click(24, f10)}, {});
    EXPECT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == printedBy({}, {kF10}));
    SessionRun left;
    left.run(report, {click(24, esc)});
    EXPECT_EQ(left.s.row(11).substr(33, 13), "1-RUN MIRLANT");
    // Beside the brackets nothing happens.
    SessionRun beside, shown;
    beside.run(report, {click(24, f10 - 4), click(24, esc + 2)});
    shown.run(report);
    EXPECT_EQ(beside.s.text(), shown.s.text());
    EXPECT_EQ(beside.beeps(), 0);
}

TEST(SessionMouse, TheHelpWindowTakesTheWheelAndItsKeyNames) {
    // F1 in box 1: the HELP WINDOW; the wheel as three Down keys, <ESC> as ESC.
    SessionRun byWheel, byKeys;
    byWheel.run({'1', kF1}, {wheel(MouseAction::WheelDown)});
    byKeys.run({'1', kF1, kDown, kDown, kDown});
    EXPECT_EQ(byWheel.s.text(), byKeys.s.text());
    EXPECT_EQ(byWheel.s.backend.lastCursor(), byKeys.s.backend.lastCursor());
    // The first key brings the exit text with its key names.
    SessionRun help, byClick, left;
    help.run({'1', kF1, kDown});
    const int esc = static_cast<int>(help.s.row(24).find("<ESC>")) + 1;
    ASSERT_GT(esc, 0) << help.s.row(24);
    byClick.run({'1', kF1, kDown}, {click(24, esc)});
    left.run({'1', kF1, kDown, kEsc});
    EXPECT_EQ(byClick.s.text(), left.s.text());
    EXPECT_EQ(byClick.s.backend.lastCursor(), left.s.backend.lastCursor());
}

}  // namespace
}  // namespace mirlant
