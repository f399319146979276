// The ncursesw back end on a pseudo-terminal: opening errors, key decoding per TERM, resizes,
// the bytes a frame costs, colours, handing the terminal to a child program and back, and a
// program whose exception escapes.
#include "screen/terminal/ncurses_backend.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "pty_child.hpp"
#include "screen/esc_prefix.hpp"
#include "screen/terminal/mouse_report.hpp"
#include "screen/terminal/terminal_program.hpp"

namespace screen {
namespace {

using Link = PtyChild::Link;

std::unique_ptr<Backend> openOrReport(Link& link, const TerminalOptions& options = {}) {
    std::string error;
    auto backend = openTerminal(options, error);
    link.report(backend ? std::string("open") : "error " + error);
    return backend;
}

// The next key read; a new size in between is reported as "resize ROWSxCOLS".
KeyCode reportUntilKey(Backend& backend, Link& link) {
    for (;;) {
        const std::optional<Event> event = backend.readEvent(kWaitForever);
        if (!event) continue;
        if (const std::optional<KeyCode> code = keyOf(*event)) return *code;
        if (const auto* size = std::get_if<ResizeEvent>(&*event)) {
            link.report("resize " + std::to_string(size->rows) + "x" + std::to_string(size->cols));
        }
    }
}

// Report every key code read, until ESC.
void echoKeys(Link& link) {
    auto backend = openOrReport(link);
    if (!backend) return;
    for (;;) {
        const KeyCode code = reportUntilKey(*backend, link);
        link.report(std::to_string(code));
        if (code == kEsc) return;
    }
}

CellBuffer frameWith(std::string_view text, int row, int col, std::uint8_t attr) {
    CellBuffer cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        cells.at(row, col + static_cast<int>(i)) = Cell{static_cast<std::uint8_t>(text[i]), attr};
    }
    return cells;
}

// The characters a stretch of terminal output prints, without control characters, CSI
// sequences (ESC [ ... final byte) and character-set selections (ESC ( B).
std::string printedText(std::string_view out) {
    std::string text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\033' && i + 1 < out.size() && out[i + 1] == '[') {
            i += 2;
            while (i < out.size() && (out[i] < 0x40 || out[i] > 0x7E)) ++i;
        } else if (out[i] == '\033') {
            i += 2;
        } else if (static_cast<unsigned char>(out[i]) >= 0x20) {
            text += out[i];
        }
    }
    return text;
}

TEST(NcursesBackend, RefusesWhatIsNotAUsableTerminal) {
    struct Case {
        const char* term;
        bool redirectToNull;
        const char* error;
    } const cases[] = {
        {"xterm-256color", true, "error standard input and output must be a terminal"},
        {"no-such-terminal", false, "error unknown terminal type 'no-such-terminal'"},
        {"dumb", false, "error terminal type 'dumb' cannot place the cursor"},
        {"", false, "error TERM is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        const bool redirect = c.redirectToNull;
        PtyChild child(c.term, 80, 25, [redirect](Link& link) {
            if (redirect) {
                const int null = open("/dev/null", O_RDWR);
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
            }
            openOrReport(link);
        });
        EXPECT_EQ(child.nextReport(), c.error);
        EXPECT_EQ(child.nextReport(), "end");
    }
}

struct KeyCase {
    const char* bytes;
    KeyCode code;
};

// What each terminal sends, with the cursor keys in application mode as ncurses sets them.
const KeyCase kCommonKeys[] = {
    {"\033[1;3P", kAltF1},
    {"\033[1;5H", kCtrlHome},
    {"\033[1;5F", kCtrlEnd},
    {"\033[Z", kShiftTab},
    {"\033[1~", kHome},
    {"\033[4~", kEnd},
    {"\033[5~", kPgUp},
    {"\033[6~", kPgDn},
    {"\033[2~", kIns},
    {"\033[3~", kDel},
    {"\033[21~", kF10},
    {"\x7f", kBackspace},
    {"\b", kBackspace},
    {"\t", kTab},
    {"\r", kEnter},
    {"a", 'a'},
    {"7", '7'},
    {"\xc3\xa9", 0x82},  // é
    {"\033", kEsc},
};

const struct TermKeys {
    const char* term;
    std::vector<KeyCase> keys;
} kTermKeys[] = {
    {"xterm-256color",
     {{"\033OP", kF1},
      {"\033OA", kUp},
      {"\033OB", kDown},
      {"\033OD", kLeft},
      {"\033OC", kRight},
      {"\033OH", kHome},
      {"\033OF", kEnd}}},
    {"tmux-256color", {{"\033OP", kF1}, {"\033OA", kUp}, {"\033OB", kDown}}},
    {"screen", {{"\033OP", kF1}, {"\033OA", kUp}}},
    {"linux", {{"\033[[A", kF1}, {"\033[A", kUp}, {"\033[B", kDown}}},
};

TEST(NcursesBackend, DecodesKeysIntoPcKeyCodes) {
    for (const TermKeys& t : kTermKeys) {
        SCOPED_TRACE(t.term);
        PtyChild child(t.term, 80, 25, echoKeys);
        ASSERT_EQ(child.nextReport(), "open");
        std::vector<KeyCase> keys = t.keys;
        keys.insert(keys.end(), std::begin(kCommonKeys), std::end(kCommonKeys));
        for (const KeyCase& key : keys) {
            SCOPED_TRACE(testing::PrintToString(std::string(key.bytes)));
            child.type(key.bytes);
            EXPECT_EQ(child.nextReport(), std::to_string(key.code));
        }
    }
}

// Types the pieces gapUs apart; false when the machine was so busy that the whole took limitMs
// or longer, after which the back end rightly stops waiting for the rest.
bool typedWithin(const PtyChild& child, std::initializer_list<const char*> pieces, useconds_t gapUs,
                 int limitMs) {
    const auto start = std::chrono::steady_clock::now();
    for (const char* piece : pieces) {
        if (piece != *pieces.begin()) usleep(gapUs);
        child.type(piece);
    }
    return std::chrono::steady_clock::now() - start < std::chrono::milliseconds(limitMs);
}
constexpr const char* kTooBusy = "the machine typed the pieces too far apart to judge";

// ncurses decodes a sequence that arrives whole; one that arrives in pieces, and ESC alone, are
// decided by the back end itself.
TEST(NcursesBackend, TimedReadsAndTheEscDecision) {
    PtyChild child("xterm-256color", 80, 25, [](Link& link) {
        auto backend = openOrReport(link);
        if (!backend) return;
        link.report(backend->readEvent(30) ? "key" : "none");
        for (int i = 0; i < 4; ++i) link.report(std::to_string(reportUntilKey(*backend, link)));
    });
    ASSERT_EQ(child.nextReport(), "open");
    EXPECT_EQ(child.nextReport(), "none");
    if (!typedWithin(child, {"\033O", "A"}, 2000, kEscDelayMs)) GTEST_SKIP() << kTooBusy;
    EXPECT_EQ(child.nextReport(), std::to_string(kUp));
    child.type("\033\033OB");  // ESC, then Down (what tmux sends for Escape and Down)
    EXPECT_EQ(child.nextReport(), std::to_string(kEsc));
    EXPECT_EQ(child.nextReport(), std::to_string(kDown));
    child.type("\033");
    EXPECT_EQ(child.nextReport(), std::to_string(kEsc));
    EXPECT_EQ(child.nextReport(), "end");
}

// Report every key code and mouse action read ("press ROW COL", "wheeldown ROW COL"), until ESC.
void echoKeysAndMouse(Link& link) {
    auto backend = openOrReport(link);
    if (!backend) return;
    constexpr const char* kActions[] = {"press", "release", "drag", "wheelup", "wheeldown"};
    for (;;) {
        const std::optional<Event> event = backend->readEvent(kWaitForever);
        if (!event) continue;
        if (const MouseEvent* m = mouseOf(*event)) {
            link.report(std::string(kActions[static_cast<int>(m->action)]) + " " +
                        std::to_string(m->row) + " " + std::to_string(m->col));
        } else if (const std::optional<KeyCode> code = keyOf(*event)) {
            link.report(std::to_string(*code));
            if (*code == kEsc) return;
        }
    }
}

// A mouse report, whole or in pieces far apart, is a mouse action and never keys: its digits
// would be menu hot keys. Under both TERMs' ways of naming a report's start (kmous \E[< and
// \E[M), and in the older form.
TEST(NcursesBackend, MouseReportsAreNeverTakenForKeys) {
    for (const char* term : {"xterm-256color", "tmux-256color"}) {
        SCOPED_TRACE(term);
        PtyChild child(term, 80, 25, echoKeysAndMouse);
        ASSERT_EQ(child.nextReport(), "open");
        child.type("\033[<0;10;5M\033[<0;10;5m1");
        EXPECT_EQ(child.nextReport(), "press 4 9");
        EXPECT_EQ(child.nextReport(), "release 4 9");
        EXPECT_EQ(child.nextReport(), "49");
        // Split after the start and inside a number, each piece later than the ESC delay.
        if (!typedWithin(child, {"\033[<", "64;1", "2;7", "M"}, 60000, kMouseReportDelayMs)) {
            GTEST_SKIP() << kTooBusy;
        }
        EXPECT_EQ(child.nextReport(), "wheelup 6 11");
        if (!typedWithin(child, {"\033", "[<65;3;3M2"}, 2000, kEscDelayMs))
            GTEST_SKIP() << kTooBusy;
        EXPECT_EQ(child.nextReport(), "wheeldown 2 2");
        EXPECT_EQ(child.nextReport(), "50");
        child.type("\033[M !\"3");
        EXPECT_EQ(child.nextReport(), "press 1 0");
        EXPECT_EQ(child.nextReport(), "51");
        child.type("\033");
        EXPECT_EQ(child.nextReport(), "27");
    }
}

// The mouse's modes go on with the terminal and off with it, and not at all with --no-mouse
// or where the terminal has no mouse.
TEST(NcursesBackend, MouseModesOnAtStartAndOffAtTheEnd) {
    struct Case {
        const char* term;
        bool mouse;
        const char* on;
        const char* off;
    } const cases[] = {
        {"xterm-256color", true, "\033[?1006;1000h", "\033[?1006;1000l"},
        {"tmux-256color", true, "\033[?1000h\033[?1006h", "\033[?1006l\033[?1000l"},
        {"xterm-256color", false, nullptr, nullptr},
        {"vt100", true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + (c.mouse ? "" : " --no-mouse"));
        const bool mouse = c.mouse;
        PtyChild child(c.term, 80, 25, [mouse](Link& link) {
            auto backend = openOrReport(link, {std::nullopt, mouse});
            if (!backend) return;
            link.report("running");
            backend.reset();
            link.report("closed");
        });
        ASSERT_EQ(child.nextReport(), "open");
        const std::string opening = child.takeOutput();
        EXPECT_EQ(child.nextReport(), "running");
        EXPECT_EQ(child.nextReport(), "closed");
        const std::string closing = child.takeOutput();
        if (c.on == nullptr) {
            EXPECT_EQ(opening.find("\033[?100"), std::string::npos) << opening;
            EXPECT_EQ(closing.find("\033[?100"), std::string::npos) << closing;
            continue;
        }
        EXPECT_NE(opening.find(c.on), std::string::npos) << testing::PrintToString(opening);
        const std::size_t off = closing.find(c.off);
        EXPECT_NE(off, std::string::npos) << testing::PrintToString(closing);
        EXPECT_LT(off, closing.find("\033[?1049l")) << testing::PrintToString(closing);
    }
}

TEST(NcursesBackend, InterruptKeysDoNotEndTheProgram) {
    PtyChild child("xterm-256color", 80, 25, echoKeys);
    ASSERT_EQ(child.nextReport(), "open");
    child.type("\x03");  // Ctrl-C
    child.type("\x1c");  // Ctrl-Backslash
    usleep(50000);
    child.type("z");
    EXPECT_EQ(child.nextReport(), "122");
    child.type("\033");
    EXPECT_EQ(child.nextReport(), "27");
    EXPECT_EQ(child.nextReport(), "end");
}

// A new terminal size reaches the program as an event of its own, between the keys.
TEST(NcursesBackend, ReportsANewSizeBetweenTheKeys) {
    PtyChild child("xterm-256color", 80, 25, echoKeys);
    ASSERT_EQ(child.nextReport(), "open");
    child.type("a");
    EXPECT_EQ(child.nextReport(), "97");
    child.resize(100, 31);
    EXPECT_EQ(child.nextReport(), "resize 31x100");
    child.type("\033");
    EXPECT_EQ(child.nextReport(), "27");
    EXPECT_EQ(child.nextReport(), "end");
}

TEST(NcursesBackend, SendsGlyphsOnceAndNothingForAnUnchangedFrame) {
    PtyChild child("xterm-256color", 80, 25, [](Link& link) {
        auto backend = openOrReport(link);
        if (!backend) return;
        CellBuffer cells = frameWith("\x01\xB2\xC9 Hi", 3, 5, 0x07);
        backend->present(cells, {});
        link.report("first");
        backend->present(cells, {});
        link.report("same");
        cells.at(3, 9) = Cell{'o', 0x07};
        backend->present(cells, {});
        link.report("one cell");
    });
    ASSERT_EQ(child.nextReport(), "open");
    child.takeOutput();
    EXPECT_EQ(child.nextReport(), "first");
    const std::string first = child.takeOutput();
    EXPECT_NE(first.find("\u263A\u2593\u2554 Hi"), std::string::npos) << first;
    EXPECT_EQ(child.nextReport(), "same");
    EXPECT_EQ(child.takeOutput(), "");
    EXPECT_EQ(child.nextReport(), "one cell");
    const std::string change = child.takeOutput();
    EXPECT_EQ(printedText(change), "o") << testing::PrintToString(change);
}

// A run of a box or shade glyph goes out with rep only where the terminal answers that it is
// one that repeats them (xterm); never inside a multiplexer, where a UTF-8 repetition may be
// dropped, nor in a terminal that ignores rep, nor where nothing answers in time.
TEST(NcursesBackend, RepeatsMultibyteGlyphsWhereTheTerminalRepeatsThem) {
    const std::string xterm = "\033P>|XTerm(379)\033\\\033[?64;1;2;6;22c";
    struct Case {
        const char* variable;
        const char* value;
        std::string answer;  // typed ahead, as the terminal answers the version query
        bool repeated;
    } const cases[] = {
        {"TMUX", "", xterm, true},
        {"TMUX", "", "", false},
        {"TMUX", "", "\033P>|tmux 3.3a\033\\\033[?1;2;4c", false},
        {"TMUX", "", "\033[?1;2c", false},
        {"TMUX", "/tmp/tmux-0/default,1,0", xterm, false},
        {"STY", "1234.pts-0.host", xterm, false},
        {"TERMINAL_EMULATOR", "JetBrains-JediTerm", xterm, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value + " " +
                     testing::PrintToString(c.answer));
        PtyChild child("xterm-256color", 80, 25, [&c](Link& link) {
            for (const char* name : {"TMUX", "STY", "TERMINAL_EMULATOR"}) unsetenv(name);
            setenv(c.variable, c.value, 1);
            auto backend = openOrReport(link);
            if (!backend) return;
            backend->present(frameWith(std::string(20, '\xB2'), 3, 5, 0x07), {});
            link.report("drawn");
        });
        child.type(c.answer);
        ASSERT_EQ(child.nextReport(), "open");
        child.takeOutput();
        EXPECT_EQ(child.nextReport(), "drawn");
        const std::string frame = child.takeOutput();
        std::string shades;
        for (int i = 0; i < 20; ++i) shades += "\u2593";
        EXPECT_EQ(frame.find("\u2593\033[19b") != std::string::npos, c.repeated) << frame;
        EXPECT_EQ(frame.find(shades) != std::string::npos, !c.repeated) << frame;
    }
}

// The SGR sequences a frame of one attribute sends, by TERM, NO_COLOR, COLORTERM and the
// colour mode chosen.
TEST(NcursesBackend, MapsPcAttributesToTerminalColours) {
    struct Case {
        const char* term;
        const char* env;
        std::optional<ColourMode> chosen;
        std::uint8_t attr;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
        const char* mode;
    } const cases[] = {
        // bright white on blue, blinking: the nearest table entries (231, 19), every change in
        // one SGR sequence
        {"xterm-256color", "", {}, 0x9F, {"\033[5;38;5;231;48;5;19m"}, {}, "colour"},
        // yellow on brown, exactly, in terminfo's colon form or the ISO form
        {"xterm-direct", "", {}, 0x6E, {"\033[38:2::255:255:85;48:2::170:85:0m"}, {}, "colour"},
        {"xterm-256color",
         "COLORTERM=truecolor",
         {},
         0x6E,
         {"\033[38;2;255;255;85;48;2;170;85;0m"},
         {},
         "colour"},
        // the terminal's own 16 colours, bright foregrounds as colours 8-15
        {"xterm-256color", "", ColourMode::SixteenColours, 0x9F, {"\033[5;97;44m"}, {}, "colour"},
        {"xterm-direct",
         "",
         ColourMode::SixteenColours,
         0x4E,
         {"\033[93;41m"},
         {"5;", ";5"},
         "colour"},
        // 8-colour terminal: brightness through bold
        {"linux", "", {}, 0x1E, {"\033[1;33;44m"}, {}, "colour"},
        // no colours: reverse for a light background, bold for bright
        {"xterm-256color", "NO_COLOR=1", {}, 0x70, {"\033[7m"}, {"\033[4"}, "mono"},
        {"xterm-direct", "", ColourMode::Monochrome, 0x70, {"\033[7m"}, {"\033[4"}, "mono"},
        {"vt100", "", {}, 0x0F, {"\033[1m"}, {"7m"}, "mono"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " " + c.env + " " + std::to_string(c.attr));
        const std::uint8_t attr = c.attr;
        const TerminalOptions options{c.chosen};
        PtyChild child(
            c.term, 80, 25,
            [attr, options](Link& link) {
                auto backend = openOrReport(link, options);
                if (!backend) return;
                link.report(backend->monochrome() ? "mono" : "colour");
                backend->present(frameWith("X", 2, 2, attr), {});
                link.report("drawn");
            },
            c.env);
        ASSERT_EQ(child.nextReport(), "open");
        EXPECT_EQ(child.nextReport(), c.mode);
        child.takeOutput();
        EXPECT_EQ(child.nextReport(), "drawn");
        const std::string out = child.takeOutput();
        for (const std::string& s : c.expected) {
            EXPECT_NE(out.find(s), std::string::npos)
                << testing::PrintToString(s) << " in " << testing::PrintToString(out);
        }
        for (const std::string& s : c.absent) {
            EXPECT_EQ(out.find(s), std::string::npos)
                << testing::PrintToString(s) << " in " << testing::PrintToString(out);
        }
    }
}

TEST(NcursesBackend, HandsTheTerminalToAChildAndRedrawsAfterwards) {
    PtyChild child("xterm-256color", 80, 25, [](Link& link) {
        auto backend = openOrReport(link);
        if (!backend) return;
        backend->present(frameWith("MODEL", 0, 0, 0x1F), {});
        link.report("drawn");
        backend->suspend();
        link.report("suspended");
        backend->resume();
        link.report("resumed");
        backend.reset();
        link.report("closed");
    });
    ASSERT_EQ(child.nextReport(), "open");
    const std::string opening = child.takeOutput();
    EXPECT_NE(opening.find("\033[?1049h"), std::string::npos);  // alternate screen
    EXPECT_EQ(child.nextReport(), "drawn");
    child.takeOutput();
    EXPECT_EQ(child.nextReport(), "suspended");
    const std::string suspended = child.takeOutput();
    EXPECT_NE(suspended.find("\033[?1049l"), std::string::npos);
    EXPECT_NE(suspended.find("\033[?25h"), std::string::npos);  // cursor shown for the child
    EXPECT_EQ(child.nextReport(), "resumed");
    const std::string resumed = child.takeOutput();
    EXPECT_NE(resumed.find("\033[?1049h"), std::string::npos);
    EXPECT_NE(resumed.find("MODEL"), std::string::npos);
    EXPECT_EQ(child.nextReport(), "closed");
    const std::string closed = child.takeOutput();
    EXPECT_NE(closed.find("\033[?1049l"), std::string::npos);
    EXPECT_EQ(child.nextReport(), "end");
}

// What a fatal signal writes: the terminal's own reset strings (attributes, cursor, keypad,
// alternate screen, then the saved cursor position), without the padding vt100 asks for.
TEST(NcursesBackend, FatalSignalGivesTheTerminalBack) {
    struct Case {
        const char* term;
        int sig;
        const char* reset;
    } const cases[] = {
        // the mouse's modes off first, where the terminal has a mouse
        {"xterm-256color", SIGHUP,
         "\033[?1006;1000l\033(B\033[m\033[?12l\033[?25h\033[?1l\033>\033[?1049l\033[23;0;0t"
         "\0338"},
        {"vt100", SIGTERM, "\033[m\017\033[?1l\033>\0338"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        PtyChild child(c.term, 80, 25, [](Link& link) {
            auto backend = openOrReport(link);
            if (!backend) return;
            backend->present(frameWith("MODEL", 0, 0, 0x1F), {});
            link.report("drawn");
            backend->readEvent(kWaitForever);
        });
        ASSERT_EQ(child.nextReport(), "open");
        EXPECT_EQ(child.nextReport(), "drawn");
        child.takeOutput();
        // The child reads keys in the pty's foreground process group.
        child.signal(c.sig);
        const int status = child.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig);
        EXPECT_EQ(testing::PrintToString(child.takeOutput()), testing::PrintToString(c.reset));
    }
}

TEST(TerminalProgram, AnEscapingExceptionIsReportedOnTheNormalScreen) {
    struct Case {
        void (*fail)();
        const char* message;
    } const cases[] = {
        {[] { throw std::runtime_error("no more cells"); },
         "probe: stopped by an unexpected error: no more cells"},
        {[] { throw 42; }, "probe: stopped by an unexpected error\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto fail = c.fail;
        PtyChild child("xterm-256color", 80, 25, [fail](Link& link) {
            const int code = runTerminalProgram("probe", {}, [fail](Screen&) -> int {
                fail();
                return 0;
            });
            link.report(std::to_string(code));
        });
        EXPECT_EQ(child.nextReport(), "1");
        const std::string out = child.takeOutput();
        const auto left = out.find("\033[?1049l");
        const auto message = out.find(c.message);
        ASSERT_NE(message, std::string::npos) << testing::PrintToString(out);
        EXPECT_LT(left, message) << testing::PrintToString(out);
    }
}

}  // namespace
}  // namespace screen
