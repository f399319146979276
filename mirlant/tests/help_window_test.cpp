// The HELP WINDOW on the in-memory terminal: sections, fall-backs, zoom, the keys, the help
// file's limits, and F1 in the consultant's main menu.
#include "mirlant/help_window.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "consultant_run.hpp"
#include "mirlant/colours.hpp"
#include "scenario/scenario.hpp"
#include "screen/colours.hpp"

namespace mirlant {
namespace {

using namespace screen;

const std::string kScrollText = "Use cursor pad keys to scroll through help text";
const std::string kExitText = "Press the <ENTER> key or <ESC> key to exit help and continue";

std::string lines(const std::string& prefix, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\n";
    return text;
}

// A help file with a general section, a 6-row section, a keyword line with a trailing blank,
// a 3-row section, a 100-column row and a 30-row section.
const std::string kHelpText = "preamble\n*MENU HELP\n" + lines("general ", 5) + "*TUTOR\n" +
                              lines("tutor ", 6) + "*SOUND \nsound\n*SHORT\n" + lines("s", 3) +
                              "*WIDE\n" + std::string(10, 'a') + std::string(90, 'b') + "\n" +
                              "*LONG\n" + lines("long ", 30);

// One help session on the in-memory terminal, over the MESSAGE LINE with the menu hint.
struct HelpRun {
    scenario::Scenario s;
    ScrollKeyTable keys;
    MessageLine messageLine{s.screen};
    HelpWindow help{s.screen, keys};
    bool opened = false;

    explicit HelpRun(const std::string& file = kHelpText) {
        if (!file.empty()) s.directory.write("mirlant.hlp", file);
        opened = help.openHelpFile();
        messageLine.setColour(47);
        messageLine.setRestOfRow(true);
        messageLine.write("menu hint");
    }
    // Help for the keyword with the menu's general help; true when the keys took the user out
    // of help, false when they ran out with help still shown (the run is then over).
    bool ask(const std::string& keyword, const std::vector<KeyCode>& typed) {
        for (KeyCode k : typed) s.backend.pushKeys({k});
        return s.run([&](Screen&) {
            help.showHelp(keyword, kMenuHelp, messageLine);
            return 0;
        }) == 0;
    }
    // A row of the help text area, without its trailing blanks.
    std::string shown(int screenRow) const {
        const std::string row = s.row(screenRow).substr(2, 76);
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
    std::string message() const { return s.row(24).substr(1, s.row(24).find_last_not_of(' ')); }
    int beeps() const { return static_cast<int>(s.backend.tones().size()); }
    CursorState cursor() const { return s.backend.lastCursor(); }
};

TEST(HelpWindow, SectionInTheNormalWindowWithItsMessageLineTexts) {
    HelpRun run;
    ASSERT_TRUE(run.opened);
    EXPECT_FALSE(run.ask("*TUTOR", {}));
    // Single frame over rows 18-23, one blank column of margin.
    EXPECT_EQ(run.s.ch(18, 0), 0xDA);
    EXPECT_EQ(run.s.ch(23, 79), 0xD9);
    EXPECT_EQ(run.s.attr(20, 40), run.s.colour(kHelpWindowColour));
    EXPECT_EQ(run.s.ch(19, 1), ' ');
    EXPECT_EQ(run.shown(19), "tutor 0");
    EXPECT_EQ(run.shown(22), "tutor 3");
    EXPECT_EQ(run.message(), kScrollText);
    EXPECT_EQ(run.s.attr(24, 5), run.s.colour(kMessageLineColour));
    EXPECT_EQ(run.cursor(), (CursorState{19, 2, true}));

    HelpRun again;
    EXPECT_FALSE(again.ask("*TUTOR", {kDown, kDown, kDown, kDown, kDown}));
    EXPECT_EQ(again.message(), kExitText);
    EXPECT_EQ(again.shown(19), "tutor 2");
    EXPECT_EQ(again.cursor(), (CursorState{22, 2, true}));

    // Leaving gives back the screen, the MESSAGE LINE and the hidden cursor.
    HelpRun out;
    const CellBuffer before = out.s.cells();
    EXPECT_TRUE(out.ask("*TUTOR", {kDown, kEnter}));
    EXPECT_EQ(out.s.cells(), before);
    EXPECT_FALSE(out.s.screen.cursor().visible);
    EXPECT_EQ(out.beeps(), 0);
}

TEST(HelpWindow, F1GoesToTheGeneralHelpAndBackToTheSameView) {
    HelpRun tutor;
    EXPECT_FALSE(tutor.ask("*TUTOR", {kDown, kDown, kF1}));
    EXPECT_EQ(tutor.shown(19), "general 0");
    EXPECT_EQ(tutor.message(), kScrollText);
    EXPECT_EQ(tutor.cursor(), (CursorState{19, 2, true}));

    HelpRun back;
    EXPECT_FALSE(back.ask("*TUTOR", {kDown, kDown, kF1, kDown, kF1, kEsc}));
    EXPECT_EQ(back.beeps(), 1);  // F1 inside the general help
    EXPECT_EQ(back.shown(19), "tutor 0");
    EXPECT_EQ(back.message(), kExitText);
    EXPECT_EQ(back.cursor(), (CursorState{21, 2, true}));

    HelpRun out;
    const CellBuffer before = out.s.cells();
    EXPECT_TRUE(out.ask("*TUTOR", {kF1, kEsc, kEsc}));
    EXPECT_EQ(out.s.cells(), before);
    EXPECT_EQ(out.message(), "menu hint");
}

TEST(HelpWindow, MissingSectionsFallBackAndWithoutHelpNothingScrolls) {
    HelpRun run;
    EXPECT_FALSE(run.ask("*SOUND", {}));  // the file has "*SOUND " with a trailing blank
    EXPECT_EQ(run.shown(19), "general 0");

    HelpRun text;
    EXPECT_FALSE(text.ask("Plain words, shown as they are", {kDown}));
    EXPECT_EQ(text.shown(19), "Plain words, shown as they are");
    EXPECT_EQ(text.beeps(), 1);

    HelpRun missing("");
    EXPECT_FALSE(missing.opened);
    EXPECT_FALSE(
        missing.ask("*TUTOR", {kDown, kUp, kPgDn, kPgUp, kHome, kEnd, kLeft, kRight, kF1}));
    EXPECT_EQ(missing.shown(19), "No help available");
    EXPECT_EQ(missing.shown(20), "");
    EXPECT_EQ(missing.message(), kExitText);
    EXPECT_FALSE(missing.cursor().visible);
    EXPECT_EQ(missing.beeps(), 9);
    HelpRun leaving("");
    const CellBuffer before = leaving.s.cells();
    EXPECT_TRUE(leaving.ask("*TUTOR", {kEsc}));
    EXPECT_EQ(leaving.s.cells(), before);
}

TEST(HelpWindow, ZoomIsKeptFromOneRequestToTheNext) {
    HelpRun run;
    EXPECT_TRUE(run.ask("*LONG", {kDown, kDown, kAltF1, kDown, kEsc}));
    EXPECT_TRUE(run.help.zoomed());
    EXPECT_EQ(run.s.row(0), std::string(80, ' '));

    EXPECT_FALSE(run.ask("*LONG", {kPgDn}));
    EXPECT_EQ(run.s.ch(0, 0), 0xDA);
    EXPECT_EQ(run.s.ch(23, 0), 0xC0);
    EXPECT_EQ(run.shown(1), "long 8");  // the page stops at the end of the section
    EXPECT_EQ(run.shown(22), "long 29");
    EXPECT_EQ(run.message(), kExitText);

    HelpRun view;
    EXPECT_FALSE(view.ask("*LONG", {kPgDn, kDown, kDown, kAltF1}));
    EXPECT_EQ(view.shown(1), "long 3");  // the same view, now 22 rows high
    EXPECT_EQ(view.shown(22), "long 24");
    EXPECT_EQ(view.cursor(), (CursorState{3, 2, true}));
    EXPECT_EQ(view.message(), kExitText);
    EXPECT_EQ(view.s.attr(24, 5), view.s.colour(kMessageLineColour));

    // Zoomed inside the general help: the section beneath comes back zoomed too.
    HelpRun nested;
    const CellBuffer beneath = nested.s.cells();
    EXPECT_FALSE(nested.ask("*TUTOR", {kDown, kF1, kAltF1, kEsc}));
    EXPECT_EQ(nested.shown(1), "tutor 0");
    EXPECT_EQ(nested.shown(6), "tutor 5");
    EXPECT_EQ(nested.cursor(), (CursorState{2, 2, true}));
    EXPECT_EQ(nested.message(), kExitText);
    HelpRun nestedOut;
    EXPECT_TRUE(nestedOut.ask("*TUTOR", {kF1, kAltF1, kEsc, kEsc}));
    EXPECT_EQ(nestedOut.s.cells(), beneath);

    HelpRun unzoom;
    EXPECT_TRUE(unzoom.ask("*LONG", {kAltF1, kEsc}));
    const CellBuffer before = unzoom.s.cells();
    EXPECT_FALSE(unzoom.ask("*LONG", {kAltF1}));
    EXPECT_FALSE(unzoom.help.zoomed());
    EXPECT_EQ(unzoom.s.ch(18, 0), 0xDA);
    EXPECT_EQ(unzoom.s.row(0), rowText(before, 0));
}

TEST(HelpWindow, ShortAndWideSections) {
    HelpRun shortSection;
    EXPECT_FALSE(shortSection.ask("*SHORT", {kDown, kDown, kDown, kDown, kPgDn}));
    EXPECT_EQ(shortSection.cursor(), (CursorState{21, 2, true}));
    EXPECT_EQ(shortSection.shown(19), "s0");
    EXPECT_EQ(shortSection.shown(22), "");

    HelpRun wide;
    EXPECT_FALSE(wide.ask("*WIDE", std::vector<KeyCode>(75 + 30, kRight)));
    EXPECT_EQ(wide.shown(19), std::string(76, 'b'));  // columns 24 to 99
    EXPECT_EQ(wide.cursor(), (CursorState{19, 77, true}));

    HelpRun end;
    EXPECT_FALSE(end.ask("*WIDE", {kEnd}));
    EXPECT_EQ(end.shown(19), std::string(76, 'b'));
    EXPECT_EQ(end.cursor(), (CursorState{19, 77, true}));
    EXPECT_EQ(end.beeps(), 0);
}

TEST(HelpWindow, TheStoreHoldsAtMost270Rows) {
    const struct {
        const char* name;
        std::string file;
        bool loads;
    } cases[] = {
        {"270 rows", "*A\n" + lines("x", 269), true},
        {"271 rows", "*A\n" + lines("x", 270), false},
        // The body of an on-demand section is not stored, so it is not counted either.
        {"a 271st line in an on-demand section", lines("x", 269) + "*B,A\nbody\n", true},
        {"a 271st stored row after an on-demand section", lines("x", 269) + "*B,A\n*C\n", false},
    };
    for (const auto& c : cases) {
        HelpRun run(c.file);
        EXPECT_EQ(run.opened, c.loads) << c.name;
    }
    // An on-demand section whose lines do not fit when it is shown falls back.
    HelpRun run("*MENU HELP\ngeneral\n" + lines("x", 260) + "*BIG,A\n" + lines("big ", 10));
    ASSERT_TRUE(run.opened);
    EXPECT_FALSE(run.ask("*BIG", {}));
    EXPECT_EQ(run.shown(19), "general");
}

// F1 in the main menu, wired as the program wires it.
struct MenuHelpRun : ConsultantRun {
    explicit MenuHelpRun(bool withFile) {
        if (withFile) s.directory.write("mirlant.hlp", kHelpText);
    }
    std::string shown(int screenRow) const { return s.row(screenRow).substr(2, 10); }
};

TEST(HelpWindow, F1InTheMainMenu) {
    MenuHelpRun tutor(true);
    tutor.run({kDown, kF1});
    EXPECT_EQ(tutor.shown(19), "tutor 0   ");
    MenuHelpRun general(true);
    general.run({kDown, kF1, kF1});
    EXPECT_EQ(general.shown(19), "general 0 ");
    MenuHelpRun back(true);
    back.run({kDown, kF1, kF1, kEsc});
    EXPECT_EQ(back.shown(19), "tutor 0   ");
    MenuHelpRun out(true);
    out.run({kDown, kF1, kF1, kEsc, kEsc});
    EXPECT_EQ(out.s.row(24).substr(1, menuHint().size()), menuHint());
    EXPECT_EQ(out.s.ch(19, 2), 0xB2);  // the shaded background is back

    MenuHelpRun missing(false);
    missing.run({});
    EXPECT_NE(missing.s.row(24).find("CAN'T FIND 'MIRLANT.HLP'"), std::string::npos);
    MenuHelpRun none(false);
    none.run({kEnter, kF1});
    EXPECT_EQ(none.s.row(19).substr(2, 17), "No help available");
    EXPECT_EQ(none.s.row(24).substr(1, kExitText.size()), kExitText);
}

}  // namespace
}  // namespace mirlant
