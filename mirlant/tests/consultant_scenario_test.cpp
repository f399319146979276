// The consultant's frame on the in-memory terminal: start-up, the main menu and its four actions.
#include <gtest/gtest.h>

#include "consult/choice_catalogue.hpp"
#include "consultant_run.hpp"
#include "mirlant/colours.hpp"
#include "mirlant/splash.hpp"
#include "scenario/scenario.hpp"
#include "screen/box_chars.hpp"

namespace mirlant {
namespace {

using namespace screen;

// One run of the consultant on the in-memory terminal, with the shipped help file unless the
// test leaves it out.
struct MirlantRun : ConsultantRun {
    explicit MirlantRun(bool withHelpFile = true) {
        if (withHelpFile) copyDataFiles({"mirlant.hlp"});
    }
    // The current item is the one drawn in the current item's colour.
    int currentItem() const {
        for (int i = 0; i < 4; ++i) {
            if (s.attr(11 + 2 * i, 34) == s.colour(kMainMenuCurrentColour)) return i;
        }
        return -1;
    }
    int errorBeeps() const { return s.backend.countTones(100, 10); }
    int trills() const { return s.backend.countTones(300, 7); }
};

struct ConsultantTest : ::testing::Test, MirlantRun {};

TEST_F(ConsultantTest, StartUpScreen) {
    EXPECT_EQ(run({}), std::nullopt);
    // Background: the dark shade wherever no window stands.
    EXPECT_EQ(s.ch(8, 0), kDarkShade);
    EXPECT_EQ(s.attr(8, 0), s.colour(kBackgroundShadeColour));
    EXPECT_EQ(s.ch(23, 79), kDarkShade);
    // Splash window, rows 0-6, double frame, divider joined at column 40.
    EXPECT_EQ(s.row(0).substr(0, 2), "\xC9\xCD");
    EXPECT_EQ(s.ch(0, 40), 0xCB);
    EXPECT_EQ(s.ch(6, 40), 0xCA);
    EXPECT_EQ(s.ch(3, 40), 0xBA);
    for (int r = 0; r < kLogoRows; ++r) EXPECT_EQ(s.row(2 + r).substr(6, kLogoCols), logo()[r]);
    EXPECT_EQ(s.row(2).substr(42, 35), "           Version 1.01            ");
    EXPECT_EQ(s.attr(2, 42), s.colour(kSplashColour));
    // Main menu at row 10, column 30, with separators joined to the double frame.
    EXPECT_EQ(s.row(10).substr(30, 21), "\xC9" + std::string(19, '\xCD') + "\xBB");
    EXPECT_EQ(s.row(11).substr(30, 21), "\xBA  1-RUN MIRLANT    \xBA");
    EXPECT_EQ(s.row(12).substr(30, 21), "\xC7" + std::string(19, '\xC4') + "\xB6");
    EXPECT_EQ(s.row(13).substr(33, 10), "2-Tutorial");
    EXPECT_EQ(s.row(15).substr(33, 14), "3-Sound On/Off");
    EXPECT_EQ(s.row(17).substr(33, 14), "4-QUIT MIRLANT");
    EXPECT_EQ(s.attr(11, 33), s.colour(kMainMenuCurrentColour));
    EXPECT_EQ(s.attr(13, 33), s.colour(kMainMenuHotKeyColour));
    EXPECT_EQ(s.attr(13, 34), s.colour(kMainMenuItemColour));
    EXPECT_EQ(s.attr(12, 31), s.colour(kMainMenuColour));  // a separator
    // The hint from the first column of the MESSAGE LINE.
    EXPECT_EQ(s.row(24).substr(0, 1 + menuHint().size()), " " + menuHint());
    EXPECT_EQ(s.attr(24, 79), s.colour(kMessageLineColour));
    EXPECT_FALSE(s.backend.lastCursor().visible);
}

TEST_F(ConsultantTest, StartUpScreenMatchesItsSnapshot) {
    run({});
    scenario::expectSnapshot(s.snapshot(), MIRLANT_SNAPSHOT_DIR "/startup.txt");
}

TEST_F(ConsultantTest, StartUpExplodesForTwentyThenSevenSteps) {
    run({});
    // 20 background steps and 7 splash steps, 20 ms apart: 540 ms of virtual time.
    EXPECT_EQ(s.backend.nowMs(), 27 * 20);
    const auto& frames = s.backend.frames();
    ASSERT_GE(frames.size(), 28u);
    // The first background step has moved a twentieth of the way: rows 0-1, columns 0-4.
    EXPECT_EQ(frames[1].at(1, 4).attr, s.colour(kBackgroundColour));
    EXPECT_EQ(frames[1].at(0, 5).attr, 0x07);
    EXPECT_EQ(frames[1].at(2, 0).attr, 0x07);
}

TEST_F(ConsultantTest, MenuMovesWrapAndJump) {
    struct Case {
        std::initializer_list<KeyCode> keys;
        int current;
    };
    const Case cases[] = {
        {{kDown}, 1},
        {{kRight, kRight}, 2},
        {{kUp}, 3},
        {{kLeft}, 3},
        {{kCtrlEnd}, 3},
        {{kCtrlEnd, kDown}, 0},
        {{kDown, kDown, kCtrlHome}, 0},
        {{kEsc}, 0},
    };
    for (const Case& c : cases) {
        MirlantRun t;
        t.run(c.keys);
        EXPECT_EQ(t.currentItem(), c.current);
        EXPECT_EQ(t.errorBeeps(), 0);
    }
}

TEST_F(ConsultantTest, UnusableKeysBeep) {
    run({'5', 'x', kF10, kPgDn});
    EXPECT_EQ(errorBeeps(), 4);
    EXPECT_EQ(currentItem(), 0);
}

TEST_F(ConsultantTest, QuitRestoresTheScreenAndEndsWithZero) {
    s.screen.put(5, 5, "user's screen", 0x07);
    s.screen.setCursor(5, 18);
    s.screen.showCursor();
    const CellBuffer before = s.cells();
    EXPECT_EQ(run({'4', 'x', kEnter}), 0);
    EXPECT_EQ(errorBeeps(), 1);
    EXPECT_EQ(s.cells(), before);
    EXPECT_EQ(s.backend.lastFrame(), before);
    EXPECT_EQ(s.backend.lastCursor(), (CursorState{5, 18, true}));
}

TEST_F(ConsultantTest, QuitBoxWithShadowAndEscResumes) {
    run({kDown, '4'});
    EXPECT_EQ(s.row(14).substr(26, 28), "       ARE YOU SURE?        ");
    EXPECT_EQ(s.attr(14, 30), s.colour(kQuitBoxColour));
    EXPECT_EQ(s.ch(15, 25), 0xC7);
    EXPECT_EQ(s.row(16).find("Press [ENTER] to Quit"), 29u);
    EXPECT_EQ(s.attr(19, 27), s.colour(kBoxShadowColour));  // the shade kept under it
    EXPECT_EQ(s.ch(19, 27), kDarkShade);
    EXPECT_EQ(s.row(24), std::string(80, ' '));

    MirlantRun t;
    t.run({kDown, '4', kEsc});
    EXPECT_EQ(t.currentItem(), 0);
    EXPECT_EQ(t.s.row(19).substr(27, 3), std::string(3, static_cast<char>(kDarkShade)));
    EXPECT_EQ(t.s.attr(19, 27), t.s.colour(kBackgroundShadeColour));
    EXPECT_EQ(t.s.row(24).substr(1, menuHint().size()), menuHint());
}

TEST_F(ConsultantTest, SoundSwitchSilencesOnlyTheTrill) {
    // Sound off, then a session with a key its field refuses; sound on, then a session again.
    run({'3', kEsc, 'n', kEnter, 'x', kEsc, '3', 'Y', '1'});
    const auto& tones = s.backend.tones();
    // ESC in the sound box beeps; the first session has no TRILL, the second has one.
    ASSERT_EQ(tones.size(), 1u + 1u + 2u);
    EXPECT_EQ(tones[0].request.frequency, 100);
    EXPECT_EQ(tones[1].request.frequency, 100);
    EXPECT_EQ(tones[2].request.frequency, 300);
    EXPECT_EQ(tones[3].request.frequency, 800);
    EXPECT_TRUE(s.everShown(0, std::string(consult::choiceBoxes()[0].title)));
}

TEST_F(ConsultantTest, SoundBoxClosesOnlyOnYesOrNo) {
    struct Case {
        std::initializer_list<KeyCode> keys;  // typed in the sound box
        bool soundOn;
        int beeps;
    };
    const Case cases[] = {
        {{'N', '3', 'y'}, true, 0},
        {{'N'}, false, 0},
        {{kEsc, kEnter, '3', 'a', 'n'}, false, 4},
        {{'n', '3', 'Y'}, true, 0},  // the menu's hot key '3' opens the box again
    };
    for (const Case& c : cases) {
        MirlantRun t;
        std::vector<KeyCode> keys{kDown, kDown, kEnter};
        keys.insert(keys.end(), c.keys);
        keys.push_back('1');  // a session: its first box comes with a TRILL when the sound is on
        t.run(keys);
        EXPECT_EQ(t.context.sounds.on(), c.soundOn);
        EXPECT_EQ(t.trills(), c.soundOn ? 1 : 0);
        EXPECT_EQ(t.errorBeeps(), c.beeps);
    }
    // Closing the box brings back the menu hint with the first item current.
    MirlantRun t;
    t.run({kDown, kDown, kEnter, 'y'});
    EXPECT_EQ(t.currentItem(), 0);
    EXPECT_EQ(t.s.row(24).substr(1, menuHint().size()), menuHint());
    EXPECT_EQ(t.s.attr(19, 27), t.s.colour(kBackgroundShadeColour));  // the shadow is gone
}

TEST_F(ConsultantTest, RunActionRebuildsTheSplashAndKeepsTheItem) {
    // While the session runs, the splash and the menu are down: the background shows beside
    // box 1 and below its shadow.
    run({kEnter});
    EXPECT_EQ(s.ch(3, 70), kDarkShade);
    EXPECT_EQ(s.ch(13, 33), kDarkShade);
    // Two sessions, each left at once with ESC.
    MirlantRun t;
    t.run({kEnter, kEsc, kDown, kUp, '1', kEsc});
    EXPECT_EQ(t.trills(), 2);
    EXPECT_EQ(t.s.ch(0, 0), 0xC9);
    EXPECT_EQ(t.s.row(2).substr(42, 35), "           Version 1.01            ");
    EXPECT_EQ(t.currentItem(), 0);
}

TEST_F(ConsultantTest, TutorialMissingWaitsThenFirstItem) {
    run({kDown, kDown, '2'});
    EXPECT_EQ(s.row(24).find("CAN'T RUN TUTORIAL: 'ORNEX' NOT FOUND. PRESS ANY KEY TO CONTINUE."),
              7u);
    EXPECT_EQ(errorBeeps(), 1);
    MirlantRun t;
    t.run({kDown, kDown, '2', 'z'});
    EXPECT_EQ(t.currentItem(), 0);
    EXPECT_EQ(t.s.row(24).substr(1, menuHint().size()), menuHint());
    EXPECT_EQ(t.errorBeeps(), 1);
}

TEST_F(ConsultantTest, TutorialRunsUnderACoverAndTheScreenComesBack) {
    run({kDown});
    const CellBuffer menuScreen = s.cells();
    MirlantRun t;
    t.tutorial.present = true;
    t.run({'2', kDown});
    ASSERT_EQ(t.tutorial.started, std::vector<std::string>{"./ornex"});
    EXPECT_EQ(t.s.backend.suspends(), 1);
    EXPECT_EQ(t.s.cells(), menuScreen);
}

TEST_F(ConsultantTest, TutorialCoverFillsTheScreenAndTheSplashStepLimitComesBack) {
    tutorial.present = true;
    std::int64_t childAt = -1;
    bool covered = true;
    tutorial.whileRunning = [&] {
        childAt = s.backend.nowMs();
        for (const Cell& cell : s.backend.lastFrame().cells) {
            covered = covered && cell == Cell{' ', 0x17};
        }
    };
    EXPECT_EQ(run({'2', '4', kEnter}), 0);
    EXPECT_TRUE(covered);
    // Start-up (20 + 7 steps) and the cover opening in 20 steps before the child runs; after it
    // the cover closes (19 pauses), then quitting closes the splash with the limit 7 again
    // (6 pauses) and the background with 20 (19 pauses).
    EXPECT_EQ(childAt, (27 + 20) * 20);
    EXPECT_EQ(s.backend.nowMs() - childAt, (19 + 6 + 19) * 20);
    EXPECT_FALSE(s.backend.lastCursor().visible);
}

TEST(Consultant, HelpFileFailureShownBeforeTheMenu) {
    MirlantRun r(false);
    r.run({});
    EXPECT_NE(r.s.row(24).find("CAN'T FIND 'MIRLANT.HLP'"), std::string::npos);
    EXPECT_EQ(r.s.ch(10, 30), kDarkShade);  // no menu yet
    EXPECT_EQ(r.errorBeeps(), 1);

    // Any key goes on to the menu, whose help has nothing to show.
    MirlantRun t(false);
    t.run({'x', kDown, kF1});
    EXPECT_NE(t.s.text().find("No help available"), std::string::npos);
    EXPECT_EQ(t.currentItem(), 1);
}

TEST_F(ConsultantTest, MonochromeDisplayUsesTheMonochromeColumn) {
    s.backend.setMonochrome(true);
    run({});
    EXPECT_EQ(s.attr(8, 0), 0x07);    // colour 29
    EXPECT_EQ(s.attr(11, 33), 0x70);  // colour 12
}

}  // namespace
}  // namespace mirlant
