// The whole tutorial on the in-memory terminal: the step engine, its waits and quit box, the
// demonstration screens and the exit that puts back the screen it found.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "consult/colours.hpp"
#include "ornex/colours.hpp"
#include "ornex/tutorial.hpp"
#include "scenario/scenario.hpp"
#include "scenario/tone_timeline.hpp"
#include "screen/box_chars.hpp"
#include "screen/colours.hpp"
#include "tests/support/tutorial_keys.hpp"

namespace ornex {
namespace {

using namespace screen;
using support::finishingKeys;
using support::keysTo;

const std::string kPrompt(kStandardPrompt);

std::vector<KeyCode> operator+(std::vector<KeyCode> a, const std::vector<KeyCode>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A screen for the tutorial to find: text and colours that are not its own, and a visible
// cursor.
CellBuffer shellScreen() {
    CellBuffer cells;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            cells.at(r, c) = {static_cast<std::uint8_t>('A' + (r + c) % 26),
                              static_cast<std::uint8_t>(r % 8)};
        }
    }
    return cells;
}
constexpr CursorState kShellCursor{5, 7, true};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

struct TutorialRun {
    scenario::Scenario s;

    // The keys, then the mouse's actions.
    std::optional<int> run(const std::vector<KeyCode>& keys, const std::vector<Event>& mouse = {}) {
        for (KeyCode k : keys) s.backend.pushKeys({k});
        for (const Event& e : mouse) s.backend.pushEvents({e});
        s.screen.cells() = shellScreen();
        s.screen.setCursor(kShellCursor.row, kShellCursor.col);
        s.screen.showCursor();
        return s.run(runTutorial);
    }
    int tones(int frequency) const {
        int n = 0;
        for (const RecordedTone& t : s.backend.tones()) n += t.request.frequency == frequency;
        return n;
    }
    int errorBeeps() const { return tones(100); }
    int trills() const { return tones(300); }
    bool shows(std::string_view what) const { return s.text().find(what) != std::string::npos; }
    // The MESSAGE LINE's text, blanks trimmed.
    std::string message() const { return trimmed(s.row(24)); }
    // An INFO BOX's inner line at a screen row, blanks trimmed.
    std::string line(int row) const { return trimmed(s.row(row).substr(1, 78)); }
    void expectShellScreenBack() const {
        EXPECT_EQ(s.backend.lastFrame(), shellScreen());
        EXPECT_EQ(s.backend.lastCursor(), kShellCursor);
    }
};

std::string snapshotPath(const char* name) {
    return std::string(ORNEX_SNAPSHOT_DIR) + "/" + name + ".txt";
}

TEST(Tutorial, GoesThroughAllStepsAndLeavesTheScreenAsItWas) {
    TutorialRun t;
    EXPECT_EQ(t.run(keysTo(29)), 0);
    EXPECT_EQ(t.s.backend.keysLeft(), 0);
    t.expectShellScreenBack();
    EXPECT_EQ(t.errorBeeps(), 0);
    // Step 9's TRILL and one for each choice box that opens with one (1 to 7).
    EXPECT_EQ(t.trills(), 8);
    EXPECT_EQ(t.tones(800), 8);
}

// Which tone sounds after which step: the TRILL after step 9's wait and before each choice box
// opens (steps 13, 17 to 19 and 22 to 24, so after the keys that finish the step before), the
// ERROR BEEP for a key the wait does not take (an x at step 10, ENTER at step 11).
TEST(Tutorial, EachToneSoundsAfterTheKeysOfItsStep) {
    std::vector<scenario::KeyScript> stages;
    std::vector<std::string> labels{"start"};
    for (int step = 1; step <= 28; ++step) {
        if (step == 10 || step == 11) {
            stages.push_back({step == 10 ? KeyCode{'x'} : kEnter});
            labels.push_back("step " + std::to_string(step) + ", a key it refuses");
        }
        stages.push_back(finishingKeys(step));
        labels.push_back("step " + std::to_string(step));
    }
    const std::vector<std::string> timeline = scenario::toneTimeline(stages, [](const auto& keys) {
        TutorialRun t;
        t.run(keys);
        return t.s.backend.tones();
    });
    const std::string trill = "300/7 800/5", beep = "100/10";
    const std::map<std::string, std::string> expected{{"step 9", trill},
                                                      {"step 10, a key it refuses", beep},
                                                      {"step 11, a key it refuses", beep},
                                                      {"step 12", trill},
                                                      {"step 16", trill},
                                                      {"step 17", trill},
                                                      {"step 18", trill},
                                                      {"step 21", trill},
                                                      {"step 22", trill},
                                                      {"step 23", trill}};
    std::string want, got;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto it = expected.find(labels[i]);
        want += "after " + labels[i] + ": " + (it == expected.end() ? "" : it->second) + '\n';
        got += "after " + labels[i] + ": " + timeline[i] + '\n';
    }
    EXPECT_EQ(got, want);
}

TEST(Tutorial, FirstStepOpensBothInfoBoxesOverTheShadedBackground) {
    TutorialRun t;
    t.run({});
    EXPECT_EQ(t.s.row(0).substr(0, 17), "\xC9\xCD TUTORIAL INFO ");
    EXPECT_EQ(t.s.row(2).substr(19, 41), "***** WELCOME TO MIRLANT's TUTORIAL *****");
    EXPECT_EQ(t.s.row(18).substr(0, 17), "\xC9\xCD TUTORIAL INFO ");
    EXPECT_NE(t.line(20).find("[\x11\xC4\xD9]"), std::string::npos);
    EXPECT_EQ(t.s.attr(2, 19), t.s.colour(kInfoBoxColour));
    EXPECT_EQ(t.s.ch(10, 5), kDarkShade);
    EXPECT_EQ(t.s.attr(10, 5), t.s.colour(kBackgroundShadeColour));
    // The MESSAGE LINE: a blank bar until step 4.
    EXPECT_EQ(t.message(), "");
    EXPECT_EQ(t.s.attr(24, 0), t.s.colour(kMessageLineColour));
    EXPECT_FALSE(t.s.backend.lastCursor().visible);
}

TEST(Tutorial, StepsShowTheirScreens) {
    struct Case {
        int step;
        const char* snapshot;
    } const cases[] = {
        {7, "step07_menu"},
        {24, "step24_choice_boxes"},
        {25, "step25_summary_box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.snapshot);
        TutorialRun t;
        t.run(keysTo(c.step));
        scenario::expectSnapshot(t.s.snapshot(), snapshotPath(c.snapshot));
    }
}

TEST(Tutorial, MessageLineDemonstrationBlinksAtStepFour) {
    TutorialRun t;
    t.run(keysTo(4));
    EXPECT_EQ(t.message(), kMessageLineDemo);
    const int col = 1 + (78 - static_cast<int>(kMessageLineDemo.size())) / 2;
    EXPECT_EQ(t.s.attr(24, col), t.s.colour(kBlinkingColour));
    EXPECT_EQ(t.s.attr(24, col - 1), t.s.colour(kMessageLineColour));
}

TEST(Tutorial, DemonstrationMenuLooksLikeTheConsultantsOneRowHigher) {
    TutorialRun t;
    t.run(keysTo(6));
    EXPECT_EQ(t.s.row(9).substr(30, 21), "\xC9" + std::string(19, '\xCD') + "\xBB");
    EXPECT_EQ(t.s.row(10).substr(30, 21), "\xBA  1-RUN MIRLANT    \xBA");
    EXPECT_EQ(t.s.row(11).substr(30, 21), "\xC7" + std::string(19, '\xC4') + "\xB6");
    EXPECT_EQ(t.s.row(16).substr(33, 14), "4-QUIT MIRLANT");
    EXPECT_EQ(t.s.attr(10, 33), t.s.colour(kMenuCurrentColour));  // the first item whole
    EXPECT_EQ(t.s.attr(10, 45), t.s.colour(kMenuCurrentColour));
    EXPECT_EQ(t.s.attr(12, 33), t.s.colour(kMenuHotKeyColour));  // a digit
    EXPECT_EQ(t.s.attr(12, 34), t.s.colour(kMenuItemColour));    // the rest
    EXPECT_EQ(t.message(), kPrompt);
}

TEST(Tutorial, OnlyTheHelpStepTakesF1) {
    for (int step : {1, 5, 10, 12, 13, 20, 25, 27}) {
        SCOPED_TRACE(step);
        TutorialRun before, t;
        before.run(keysTo(step));
        t.run(keysTo(step) + std::vector<KeyCode>{kF1});
        EXPECT_EQ(t.errorBeeps(), 1);
        EXPECT_EQ(t.s.cells(), before.s.cells());
    }
    TutorialRun t;
    t.run(keysTo(11) + std::vector<KeyCode>{kF1});
    EXPECT_EQ(t.errorBeeps(), 0);
    EXPECT_EQ(t.s.row(18).substr(0, 2), "\xC9\xCD");
    EXPECT_NE(t.s.row(19).find("[This message has 25 lines"), std::string::npos);
}

TEST(Tutorial, HelpStepRefusesEnterAndQuitBoxEscapeSkipsTheHelp) {
    TutorialRun t;
    t.run(keysTo(11) + std::vector<KeyCode>{kEnter, 'x'});
    EXPECT_EQ(t.errorBeeps(), 2);
    EXPECT_EQ(t.message(), kHelpStepPrompt);

    TutorialRun q;
    q.run(keysTo(11) + std::vector<KeyCode>{'Q', kEsc});
    EXPECT_EQ(q.errorBeeps(), 0);
    EXPECT_EQ(q.message(), kPrompt);
    // Step 12 in the upper INFO BOX, back at its full size.
    EXPECT_EQ(q.line(1), stepText(12)[0].text);
    EXPECT_EQ(q.s.row(7).substr(0, 2), "\xC8\xCD");
    // With the help skipped, Q at step 12 still counts step waits: the quit box opens.
    TutorialRun r;
    r.run(keysTo(11) + std::vector<KeyCode>{'q', kEsc, 'q'});
    EXPECT_TRUE(r.shows(kQuitQuestion));
}

TEST(Tutorial, FirstChoiceBoxWaitsForTheDigitOne) {
    TutorialRun t;
    t.run(keysTo(13) + std::vector<KeyCode>{'Q', 'q', kEnter, '2'});
    EXPECT_EQ(t.errorBeeps(), 4);
    EXPECT_FALSE(t.shows(kQuitQuestion));
    EXPECT_EQ(t.s.ch(8, 41), 'X');
    EXPECT_EQ(t.s.attr(8, 41), t.s.colour(kBlinkingColour));
    EXPECT_EQ(t.message(), "");

    TutorialRun d;
    d.run(keysTo(13) + std::vector<KeyCode>{'1'});
    EXPECT_EQ(d.s.ch(8, 41), '1');
    EXPECT_EQ(d.s.attr(8, 41), d.s.colour(consult::kChoiceBoxColours[0]));
    EXPECT_EQ(d.message(), "");

    TutorialRun q;
    q.run(keysTo(13) + std::vector<KeyCode>{'1', 'Q'});
    EXPECT_TRUE(q.shows(kQuitQuestion));

    TutorialRun e;
    e.run(keysTo(14));
    EXPECT_EQ(e.message(), kPrompt);
    EXPECT_EQ(e.line(18 + stepText(14)[0].line), stepText(14)[0].text);
}

TEST(Tutorial, QuitBoxEscapeGoesOnWithTheNextStep) {
    struct Case {
        int step;
        int nextTop;  // the screen row of the next step's INFO BOX
    } const cases[] = {{1, 0}, {2, 17}, {5, 0}, {9, 0}, {15, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TutorialRun t;
        t.run(keysTo(c.step) + std::vector<KeyCode>{'q'});
        EXPECT_TRUE(t.shows(kQuitQuestion));
        EXPECT_EQ(t.message(), "");
        TutorialRun r;
        r.run(keysTo(c.step) + std::vector<KeyCode>{'q', kEsc});
        EXPECT_FALSE(r.shows(kQuitQuestion));
        const InfoLine& next = stepText(c.step + 1)[0];
        EXPECT_EQ(r.line(c.nextTop + 1 + next.line), next.text);
        // The quit box refuses every other key.
        TutorialRun o;
        o.run(keysTo(c.step) + std::vector<KeyCode>{'q', 'q', kF1});
        EXPECT_EQ(o.errorBeeps(), 2);
    }
}

TEST(Tutorial, QuitBoxEscapePutsThePromptBackFromStepFourOn) {
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        TutorialRun atBox, resumed;
        atBox.run(keysTo(step) + std::vector<KeyCode>{'q'});
        resumed.run(keysTo(step) + std::vector<KeyCode>{'q', kEsc});
        // The first frame after ESC, before the next step writes anything.
        const CellBuffer& after = resumed.s.backend.frames().at(atBox.s.backend.frames().size());
        const std::string message = rowText(after, 24).substr(1, 78);
        EXPECT_EQ(message.find(kPrompt) != std::string::npos, step >= 4);
        EXPECT_EQ(message.find_first_not_of(' ') == std::string::npos, step < 4);
    }
}

TEST(Tutorial, QuittingAnywherePutsTheScreenBack) {
    for (int step = 1; step <= 27; ++step) {
        if (step == 26) continue;  // the report has no step wait
        SCOPED_TRACE(step);
        TutorialRun t;
        const std::vector<KeyCode> quit =
            step == 13 ? std::vector<KeyCode>{'1', 'Q', kEnter} : std::vector<KeyCode>{'Q', kEnter};
        EXPECT_EQ(t.run(keysTo(step) + quit), 0);
        EXPECT_EQ(t.s.backend.keysLeft(), 0);
        t.expectShellScreenBack();
    }
}

TEST(Tutorial, ChoiceBoxesStackAndCloseByShrinking) {
    TutorialRun t;
    t.run(keysTo(20));
    EXPECT_EQ(t.s.row(0).substr(0, 32), "\xC9\xCD 1. SAMPLING TYPE: RANDOMNESS ");
    EXPECT_EQ(t.s.row(13).substr(17, 31), "Enter Your Choice Here -----> 2");
    // Box 4's shadow: the dark shade below it, two columns right.
    EXPECT_EQ(t.s.ch(15, 8), kDarkShade);
    EXPECT_EQ(t.s.attr(15, 8), t.s.colour(consult::kBoxShadowColour));
    EXPECT_EQ(t.s.attr(15, 7), t.s.colour(kBackgroundShadeColour));
    // Box 7 opens in 7 steps of 20 ms after its TRILL; the SUMMARY BOX at once.
    TutorialRun b7, b8;
    b7.run(keysTo(24));
    b8.run(keysTo(25));
    EXPECT_EQ(b8.s.backend.nowMs() - b7.s.backend.nowMs(), 0);
    // After step 25 the eight boxes close, each shrinking in 7 steps (6 pauses).
    TutorialRun after;
    after.run(keysTo(26));
    EXPECT_EQ(after.s.backend.nowMs() - b8.s.backend.nowMs(), 8 * 6 * 20);
    EXPECT_NE(after.s.row(2).find("MIRLANT RESULTS & RECOMMENDATIONS"), std::string::npos);
}

TEST(Tutorial, LastStepTakesAnyKeySilently) {
    for (KeyCode key : {KeyCode{'x'}, kEsc, kEnter, kF1, kF10, kAltF1, KeyCode{'q'}}) {
        SCOPED_TRACE(key);
        TutorialRun t;
        EXPECT_EQ(t.run(keysTo(28) + std::vector<KeyCode>{key}), 0);
        EXPECT_EQ(t.errorBeeps(), 0);
        t.expectShellScreenBack();
    }
    TutorialRun t;
    t.run(keysTo(28));
    EXPECT_EQ(t.message(), kExitPrompt);
    EXPECT_EQ(t.line(1), "CONGRATULATIONS -- YOU HAVE COMPLETED THE TUTORIAL.");
    EXPECT_EQ(t.s.row(2).substr(22, 36), "YOU'LL EXIT ON YOUR NEXT KEY PRESS. ");
}

// The help text as the HELP WINDOW shows it from a given line: inner rows of the window.
std::string helpLine(int line) {
    const std::vector<std::string> text = helpText();
    std::string shown =
        line < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(line)] : "";
    return shown + std::string(78 - shown.size(), ' ');
}

TEST(Tutorial, HelpWindowScrollsRefusesItsDeadKeysAndZooms) {
    const std::vector<KeyCode> toHelp = keysTo(11) + std::vector<KeyCode>{kF1};
    TutorialRun t;
    t.run(toHelp);
    EXPECT_EQ(t.message(), kHelpScrollHint);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.s.row(19 + i).substr(1, 78), helpLine(i));
    EXPECT_EQ(t.s.attr(19, 1), t.s.colour(screen::kHelpWindowColour));
    EXPECT_TRUE(t.s.backend.lastCursor().visible);

    TutorialRun dead;
    dead.run(toHelp + std::vector<KeyCode>{kF1, kF10, kLeft, kRight, kEnd, 'q', kEnter});
    EXPECT_EQ(dead.errorBeeps(), 7);
    EXPECT_EQ(dead.s.cells(), t.s.cells());

    // Twice Alt-F1: 4 lines again, showing the top of the text wherever the view was.
    TutorialRun twice;
    twice.run(toHelp + std::vector<KeyCode>{kPgDn, kPgDn, kAltF1, kDown, kAltF1});
    EXPECT_EQ(twice.s.cells(), t.s.cells());
    EXPECT_EQ(twice.s.backend.lastCursor(), t.s.backend.lastCursor());

    // From the end of the text the zoomed window shows the last 21 of the 28 lines.
    TutorialRun end;
    end.run(toHelp + std::vector<KeyCode>(10, kPgDn) + std::vector<KeyCode>{kAltF1});
    EXPECT_EQ(end.s.row(0).substr(0, 2), "\xC9\xCD");
    EXPECT_EQ(end.s.row(22).substr(0, 2), "\xC8\xCD");
    for (int i = 0; i < 21; ++i) EXPECT_EQ(end.s.row(1 + i).substr(1, 78), helpLine(7 + i));

    // ESC leaves the help, from either size, with the standard prompt and step 11's box emptied.
    for (const auto& keys : {std::vector<KeyCode>{kEsc}, std::vector<KeyCode>{kAltF1, kEsc}}) {
        TutorialRun out;
        out.run(toHelp + keys);
        EXPECT_EQ(out.message(), kPrompt);
        EXPECT_EQ(out.line(1), stepText(12)[0].text);
        EXPECT_FALSE(out.s.backend.lastCursor().visible);
    }
}

TEST(Tutorial, ReportWindowFillsItsBufferAndRefusesPrinting) {
    const std::vector<KeyCode> toReport = keysTo(26);
    TutorialRun t;
    t.run(toReport);
    EXPECT_EQ(t.s.row(24).substr(1, kReportScrollHint.size()), kReportScrollHint);
    EXPECT_EQ(t.s.row(1).substr(1, 78), reportText()[0]);
    EXPECT_EQ(t.s.attr(1, 1), t.s.colour(kReportWindowColour));

    // PgDn stops with the row of asterisks, line 60, on the window's last row.
    TutorialRun end, further;
    end.run(toReport + std::vector<KeyCode>(3, kPgDn));
    EXPECT_EQ(end.s.row(22).substr(1, 78), reportText()[60] + "   ");
    further.run(toReport + std::vector<KeyCode>(4, kPgDn));
    EXPECT_EQ(further.s.cells(), end.s.cells());

    TutorialRun keys;
    keys.run(toReport + std::vector<KeyCode>{kF10, kAltF1, kLeft, kEnd});
    EXPECT_EQ(keys.errorBeeps(), 4);
    EXPECT_EQ(keys.s.cells(), t.s.cells());

    // With the help demonstration skipped End still moves the cursor; F10 and Alt-F1 beep.
    std::vector<KeyCode> skipHelp = keysTo(11) + std::vector<KeyCode>{'Q', kEsc};
    for (int i = 12; i < 26; ++i) skipHelp = skipHelp + finishingKeys(i);
    TutorialRun skipped;
    skipped.run(skipHelp + std::vector<KeyCode>{kF10, kAltF1, kEnd});
    EXPECT_EQ(skipped.errorBeeps(), 2);
    EXPECT_EQ(skipped.s.backend.lastCursor().col, 78);
}

Event click(int row, int col) {
    return MouseEvent{MouseAction::Press, MouseButton::Left, row, col};
}

// What a run leaves on the screen, and what sounded.
struct RunOutcome {
    std::optional<int> exit;
    std::string text;
    CursorState cursor;
    std::size_t tones;
    bool operator==(const RunOutcome&) const = default;
};
RunOutcome outcomeOf(const std::vector<KeyCode>& keys, const std::vector<Event>& mouse = {}) {
    TutorialRun t;
    const std::optional<int> exit = t.run(keys, mouse);
    return {exit, t.s.text(), t.s.backend.lastCursor(), t.s.backend.tones().size()};
}

TEST(TutorialMouse, AClickIsEnterWhereEnterIsAcceptedAndNothingElsewhere) {
    // A step wait, anywhere on the screen; the last wait, which takes any key.
    EXPECT_EQ(outcomeOf({}, {click(0, 0)}), outcomeOf({kEnter}));
    EXPECT_EQ(outcomeOf(keysTo(5), {click(12, 40)}), outcomeOf(keysTo(6)));
    EXPECT_EQ(outcomeOf(keysTo(28), {click(3, 3)}), outcomeOf(keysTo(29)));
    // The first choice box waits for 1: a click on option 1's line, not on option 2's.
    EXPECT_EQ(outcomeOf(keysTo(13), {click(2, 20)}),
              outcomeOf(keysTo(13) + std::vector<KeyCode>{'1'}));
    EXPECT_EQ(outcomeOf(keysTo(13), {click(4, 20)}), outcomeOf(keysTo(13)));
    // The help step takes F1 or Q, not ENTER: a click there is nothing, and silent.
    EXPECT_EQ(outcomeOf(keysTo(11), {click(12, 40)}), outcomeOf(keysTo(11)));
    // The quit box: a click inside quits as ENTER does, outside it is nothing.
    EXPECT_EQ(outcomeOf({'q'}, {click(15, 40)}), outcomeOf({'q', kEnter}));
    EXPECT_EQ(outcomeOf({'q'}, {click(2, 2), click(20, 40)}), outcomeOf({'q'}));
}

TEST(TutorialMouse, TheWheelInTheReportDemonstrationGoesThroughTheTutorialsKeys) {
    const RunOutcome byWheel =
        outcomeOf(keysTo(26), {MouseEvent{MouseAction::WheelDown, MouseButton::None, 10, 40}});
    const RunOutcome byKeys = outcomeOf(keysTo(26) + std::vector<KeyCode>{kDown, kDown, kDown});
    EXPECT_EQ(byWheel.text, byKeys.text);
    EXPECT_EQ(byWheel.cursor, byKeys.cursor);
    EXPECT_EQ(byWheel.tones, outcomeOf(keysTo(26)).tones);
}

}  // namespace
}  // namespace ornex
