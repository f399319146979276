// The PC's colours on each kind of terminal: the 256-colour table entries chosen for them, which
// mode a terminal gets (or the user chooses), and the sequences that terminfo (or the ISO form)
// gives for them.
#include "screen/terminal/colour_path.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "screen/terminal/terminal_options.hpp"

// term.h declares a global "struct screen", which would clash with this project's namespace.
#define screen ncurses_screen
#include <term.h>
#undef screen

namespace screen {
namespace {

TEST(ColourPath, EachPcColourHasItsNearestTableEntry) {
    // By squared distance in red, green and blue, among entries 16-255: the cube's levels are
    // 0, 95, 135, 175, 215, 255, the grey ramp's 8, 18, ..., 238. Light and dark grey lie
    // nearer the ramp (168, 88) than the cube (175, 95); brown's green of 85 goes to 95.
    const int expected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                              240, 63, 83, 87, 203, 207, 227, 231};
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(nearestTableEntry(kPcColours[static_cast<std::size_t>(c)]), expected[c])
            << "PC colour " << c;
    }
}

TerminalCaps capsWith(int colours, bool direct, bool setaf = true) {
    TerminalCaps caps;
    caps.colours = colours;
    caps.directColour = direct;
    if (setaf) {
        caps.foreground = ParamCap("\033[3%p1%dm");
        caps.background = ParamCap("\033[4%p1%dm");
    }
    return caps;
}

TEST(ColourPath, ModeFollowsTheTerminalUnlessTheUserChooses) {
    using enum ColourMode;
    struct Case {
        const char* what;
        TerminalCaps caps;
        ColourRequest request;
        ColourMode expected;
    } const cases[] = {
        {"RGB or Tc", capsWith(1 << 24, true), {}, Direct},
        {"COLORTERM=truecolor on a 256-colour TERM",
         capsWith(256, false),
         {{}, false, true},
         Direct},
        {"256 colours", capsWith(256, false), {}, Table256},
        {"88 colours", capsWith(88, false), {}, SixteenColours},
        {"16 colours", capsWith(16, false), {}, SixteenColours},
        {"8 colours", capsWith(8, false), {}, EightColours},
        {"no colours", capsWith(0, false), {}, Monochrome},
        {"no setaf", capsWith(256, false, false), {}, Monochrome},
        {"NO_COLOR beats RGB", capsWith(1 << 24, true), {{}, true, true}, Monochrome},
        {"COLORTERM on a terminal without colours",
         capsWith(0, false),
         {{}, false, true},
         Monochrome},
        {"chosen rgb on a 16-colour TERM", capsWith(16, false), {Direct, false, false}, Direct},
        {"chosen 256 beats NO_COLOR", capsWith(256, false), {Table256, true, false}, Table256},
        {"chosen 16 on a direct-colour TERM",
         capsWith(1 << 24, true),
         {SixteenColours},
         SixteenColours},
        {"chosen 16 with only 8", capsWith(8, false), {SixteenColours}, EightColours},
        {"chosen mono", capsWith(256, false), {Monochrome}, Monochrome},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseColourMode(c.caps, c.request), c.expected) << c.what;
    }
}

TEST(ColourPath, TheCommandLineNamesTheModeAndTheMouse) {
    const platform::OptionSpec specs[] = {kColoursOption, kNoMouseOption};
    struct Case {
        std::vector<const char*> args;
        std::optional<ColourMode> colours;
        bool mouse;
        const char* problem;  // empty: the options are right
    } const cases[] = {
        {{}, std::nullopt, true, ""},
        {{"--colours=rgb"}, ColourMode::Direct, true, ""},
        {{"--colours", "256", "--no-mouse"}, ColourMode::Table256, false, ""},
        {{"--colours=16"}, ColourMode::SixteenColours, true, ""},
        {{"--colours=mono"}, ColourMode::Monochrome, true, ""},
        {{"--colours=RGB"}, std::nullopt, true, "--colours takes rgb, 256, 16 or mono, not 'RGB'"},
        {{"--colours=8"}, std::nullopt, true, "--colours takes rgb, 256, 16 or mono, not '8'"},
    };
    for (const Case& c : cases) {
        const platform::CommandLine line = platform::parseCommandLine(c.args, specs);
        std::string problem;
        const std::optional<TerminalOptions> options = terminalOptions(line, problem);
        EXPECT_EQ(problem, c.problem);
        ASSERT_EQ(options.has_value(), problem.empty());
        if (!options) continue;
        EXPECT_EQ(options->colours, c.colours);
        EXPECT_EQ(options->mouse, c.mouse);
        // Handed on to the tutorial as given ("--colours 256" as one argument).
        const std::vector<std::string> handedOn = terminalArguments(line);
        std::vector<const char*> args;
        for (const std::string& a : handedOn) args.push_back(a.c_str());
        EXPECT_EQ(platform::parseCommandLine(args, specs).options, line.options);
    }
}

TerminalCaps capsOf(const char* term) {
    int status = 0;
    const int devnull = open("/dev/null", O_WRONLY);
    const bool known = setupterm(const_cast<char*>(term), devnull, &status) == 0;
    close(devnull);
    EXPECT_TRUE(known) << term << " is not installed (Debian's ncurses-term has it)";
    if (!known) return TerminalCaps{};
    TerminalCaps caps = loadTerminalCaps();
    del_curterm(cur_term);
    return caps;
}

TEST(ColourPath, SequencesComeFromTerminfoWhereItHasThem) {
    using enum ColourMode;
    struct Case {
        const char* term;
        ColourMode mode;
        int colour;
        bool background;
        const char* expected;
    } const cases[] = {
        // xterm-direct's setaf packs 0xRRGGBB in the colon form, but gives 0-7 to its palette:
        // black goes out in the ISO form instead.
        {"xterm-direct", Direct, 6, false, "\033[38:2::170:85:0m"},
        {"xterm-direct", Direct, 1, true, "\033[48:2::0:0:170m"},
        {"xterm-direct", Direct, 0, false, "\033[38;2;0;0;0m"},
        {"xterm-direct", Direct, 0, true, "\033[48;2;0;0;0m"},
        // Direct colour announced by COLORTERM or chosen, where terminfo has only a table.
        {"xterm-256color", Direct, 14, false, "\033[38;2;255;255;85m"},
        {"xterm-256color", Table256, 6, true, "\033[48;5;130m"},
        {"tmux-256color", Table256, 7, false, "\033[38;5;248m"},
        {"xterm-256color", SixteenColours, 6, false, "\033[33m"},
        {"xterm-256color", SixteenColours, 14, false, "\033[93m"},
        {"linux", EightColours, 14, false, "\033[33m"},
        // A table or 16 colours chosen where terminfo has no string for them: ISO and ECMA-48
        // forms; xterm-direct's setaf gives values from 8 up as direct colours.
        {"linux", Table256, 8, false, "\033[38;5;240m"},
        {"xterm-direct", Table256, 6, false, "\033[38;5;130m"},
        {"xterm-direct", SixteenColours, 14, false, "\033[93m"},
        {"xterm-direct", SixteenColours, 4, true, "\033[41m"},
        {"vt100", SixteenColours, 9, false, "\033[94m"},
        {"vt100", Monochrome, 6, false, ""},
    };
    for (const Case& c : cases) {
        const TerminalCaps caps = capsOf(c.term);
        EXPECT_EQ(colourSequence(caps, c.mode, c.colour, c.background), c.expected)
            << c.term << " colour " << c.colour << (c.background ? " background" : "");
    }
}

}  // namespace
}  // namespace screen
