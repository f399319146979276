// The ncursesw terminal back end. This is the only file that includes <ncurses.h>.
#include "ncurses_backend.hpp"

// curses.h declares a global "struct screen", which would clash with this project's namespace
// screen; the type is opaque, so it is renamed while the header is read.
#define screen ncurses_screen
#include <ncurses.h>
#undef screen
#include <term.h>  // setupterm; it also names every capability as a macro:
#undef bell        // Backend::bell
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "cp437.hpp"
#include "esc_prefix.hpp"
#include "platform/console_speaker.hpp"
#include "platform/signals.hpp"
#include "platform/terminal_reset.hpp"

namespace screen {
namespace {

struct KeyBinding {
    int curses;
    KeyCode code;
};

// Keys ncurses decodes from the terminal's own description.
constexpr KeyBinding kStandardKeys[] = {
    {KEY_F(1), kF1},
    {KEY_F(2), kF2},
    {KEY_F(3), kF3},
    {KEY_F(4), kF4},
    {KEY_F(5), kF5},
    {KEY_F(6), kF6},
    {KEY_F(7), kF7},
    {KEY_F(8), kF8},
    {KEY_F(9), kF9},
    {KEY_F(10), kF10},
    {KEY_F(49), kAltF1},  // Alt-F1: xterm numbers it F49
    {KEY_UP, kUp},
    {KEY_DOWN, kDown},
    {KEY_LEFT, kLeft},
    {KEY_RIGHT, kRight},
    {KEY_HOME, kHome},
    {KEY_END, kEnd},
    {KEY_PPAGE, kPgUp},
    {KEY_NPAGE, kPgDn},
    {KEY_IC, kIns},
    {KEY_DC, kDel},
    {KEY_BTAB, kShiftTab},
    {KEY_BACKSPACE, kBackspace},
    {KEY_ENTER, kEnter},
    // Some terminal descriptions call the Home and End sequences (ESC [1~, ESC [4~) Find and
    // Select; the keypad's corner keys are Home, End, PgUp and PgDn with NumLock off.
    {KEY_FIND, kHome},
    {KEY_SELECT, kEnd},
    {KEY_A1, kHome},
    {KEY_C1, kEnd},
    {KEY_A3, kPgUp},
    {KEY_C3, kPgDn},
};

// Keys that not every terminal description names. The capability is looked up at run time
// (extended key codes are numbered per TERM and must never be hard-coded); the sequence is
// what xterm, tmux and most emulators send, defined by hand where the description lacks it.
struct ExtraKey {
    const char* capability;
    const char* sequence;
    KeyCode code;
};

constexpr ExtraKey kExtraKeys[] = {
    {"kf49", "\033[1;3P", kAltF1},
    {"kHOM5", "\033[1;5H", kCtrlHome},
    {"kEND5", "\033[1;5F", kCtrlEnd},
    {"kcbt", "\033[Z", kShiftTab},  // the Linux console's description says ESC TAB
    {"khome", "\033[1~", kHome},    // tmux sends these whatever TERM says inside it
    {"kend", "\033[4~", kEnd},
    {"khome", "\033[H", kHome},  // xterm's Home and End with the cursor keys in normal mode
    {"kend", "\033[F", kEnd},
};

enum class ColourMode { Monochrome, EightColours, SixteenColours };

// How PC attributes become colour pairs on this terminal.
struct Palette {
    ColourMode mode = ColourMode::Monochrome;
    int foregrounds = 0;           // 16, or 8 with bold for the bright half
    bool defaultPairFree = false;  // pair 0 is the terminal's default colours, never used
};

// PC colour number (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 grey)
// to the terminal's colour number, which orders red and blue the other way round.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

struct CellStyle {
    attr_t attrs = A_NORMAL;
    short pair = 0;
    bool invisible = false;  // monochrome "black on black": the character does not show
};

// With pairs to spare, every combination gets a pair of its own and pair 0 stays the
// terminal's default: ncurses ends each update by switching to pair 0, and for the default
// colours that is one short reset instead of a reset plus two explicit colours (24 bytes less
// per update). Where the pairs are just enough (the Linux console has exactly 64), pair 0,
// fixed to grey on black, takes that combination, and black on black takes its number.
short pairFor(const Palette& palette, int foreground, int background) {
    const int index = background * palette.foregrounds + foreground;
    if (palette.defaultPairFree) return static_cast<short>(index + 1);
    if (index == 7) return 0;
    if (index == 0) return 7;
    return static_cast<short>(index);
}

CellStyle styleFor(std::uint8_t attr, const Palette& palette) {
    const int foreground = attr & 0x0F;
    const int background = (attr >> 4) & 0x07;
    CellStyle style;
    if (attr & 0x80) style.attrs |= A_BLINK;
    switch (palette.mode) {
        case ColourMode::SixteenColours:
            style.pair = pairFor(palette, foreground, background);
            break;
        case ColourMode::EightColours:
            style.pair = pairFor(palette, foreground & 7, background);
            if (foreground & 8) style.attrs |= A_BOLD;
            break;
        case ColourMode::Monochrome:
            // The monochrome adapter knows normal (0x07), bright (0x0F), reverse (0x70),
            // blinking and invisible (0x00).
            if (background != 0) style.attrs |= A_REVERSE;
            if (foreground & 8) style.attrs |= A_BOLD;
            style.invisible = (attr & 0x77) == 0;
            break;
    }
    return style;
}

// NO_COLOR (https://no-color.org): any non-empty value asks for no colours.
bool noColourWanted() {
    const char* value = std::getenv("NO_COLOR");
    return value != nullptr && value[0] != '\0';
}

Palette choosePalette() {
    Palette palette;
    if (noColourWanted() || !has_colors() || start_color() == ERR) return palette;
    if (COLORS >= 16 && COLOR_PAIRS >= 128) {
        palette = {ColourMode::SixteenColours, 16, false};
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
        palette = {ColourMode::EightColours, 8, false};
    } else {
        return palette;
    }
    palette.defaultPairFree = COLOR_PAIRS > 8 * palette.foregrounds && use_default_colors() == OK;
    return palette;
}

void initPairs(const Palette& palette) {
    if (palette.mode == ColourMode::Monochrome) return;
    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < palette.foregrounds; ++foreground) {
            const short pair = pairFor(palette, foreground, background);
            if (pair == 0) continue;
            const short fg = static_cast<short>(kCursesColour[foreground & 7] + (foreground & 8));
            init_pair(pair, fg, kCursesColour[background]);
        }
    }
}

bool validString(const char* s) {
    return s != nullptr && s != reinterpret_cast<char*>(-1);
}

// A key code that no sequence is bound to yet, for sequences this program defines itself.
int unusedKeyCode() {
    for (int code = KEY_MAX + 1;; ++code) {
        char* bound = keybound(code, 0);
        if (bound == nullptr) return code;
        std::free(bound);
    }
}

std::vector<KeyBinding> bindExtraKeys() {
    std::vector<KeyBinding> bindings;
    for (const ExtraKey& key : kExtraKeys) {
        char* described = tigetstr(key.capability);
        int code = validString(described) ? key_defined(described) : 0;
        if (code > 0) bindings.push_back({code, key.code});
        const int bound = key_defined(key.sequence);
        if (bound > 0) {
            bindings.push_back({bound, key.code});
        } else if (bound == 0) {
            // -1 would mean the sequence clashes with a longer one the terminal already has.
            if (code <= 0) code = unusedKeyCode();
            define_key(key.sequence, code);
            bindings.push_back({code, key.code});
        }
    }
    return bindings;
}

// The one open back end.
class NcursesBackend;
NcursesBackend* gOpen = nullptr;

class NcursesBackend final : public Backend {
  public:
    NcursesBackend(SCREEN* screen, const Palette& palette, std::string restoreCursor)
        : screen_(screen), palette_(palette), restoreCursor_(std::move(restoreCursor)) {
        for (int attr = 0; attr < 256; ++attr) {
            styles_[static_cast<std::size_t>(attr)] =
                styleFor(static_cast<std::uint8_t>(attr), palette);
        }
        initPairs(palette);
        extraKeys_ = bindExtraKeys();
        console_ = platform::isVirtualConsole(STDOUT_FILENO);
        gOpen = this;
        layout();
    }

    ~NcursesBackend() override {
        platform::onFatalSignal(nullptr);
        gOpen = nullptr;
        restore();
        delscreen(screen_);
    }

    NcursesBackend(const NcursesBackend&) = delete;
    NcursesBackend& operator=(const NcursesBackend&) = delete;

    // Give the terminal back, the cursor where it was.
    void restore() {
        if (console_) platform::consoleTone(STDOUT_FILENO, 0);
        endwin();
        [[maybe_unused]] ssize_t n =
            write(STDOUT_FILENO, restoreCursor_.data(), restoreCursor_.size());
    }

    void present(const CellBuffer& cells, const CursorState& cursor) override {
        model_ = cells;
        cursor_ = cursor;
        hasFrame_ = true;
        if (!tooSmall_) draw();
    }

    std::optional<KeyCode> readKey(int timeoutMs) override {
        const KeyInput input{[this](int t) { return nextKey(t); },
                             [this](std::string_view s) { return lookupSequence(s); },
                             [this] { return nowMs(); }};
        return readDecodedKey(escPrefix_, input, timeoutMs);
    }

    void discardPendingKeys() override {
        flushinp();
        escPrefix_.clear();
    }

    void speakerOn(const ToneRequest& request) override {
        if (console_) {
            platform::consoleTone(STDOUT_FILENO, request.divisor);
        } else {
            beep();
        }
    }

    void speakerOff() override {
        if (console_) platform::consoleTone(STDOUT_FILENO, 0);
    }

    void bell() override { beep(); }

    std::int64_t nowMs() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void sleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    bool monochrome() const override { return palette_.mode == ColourMode::Monochrome; }

    void suspend() override {
        def_prog_mode();
        endwin();
    }

    void resume() override {
        reset_prog_mode();
        cursorShown_.reset();
        // The child drew on the normal screen and may have left anything on the alternate one.
        layout();
    }

  private:
    // Fit the 80 x 25 screen into the terminal's current size and draw it all again.
    void layout() {
        tooSmall_ = LINES < kRows || COLS < kCols;
        originRow_ = tooSmall_ ? 0 : (LINES - kRows) / 2;
        originCol_ = tooSmall_ ? 0 : (COLS - kCols) / 2;
        werase(stdscr);
        clearok(curscr, TRUE);
        drawnValid_ = false;
        if (tooSmall_) {
            drawNotice();
        } else if (hasFrame_) {
            draw();
        } else {
            update();
        }
    }

    void drawNotice() {
        const std::string notice[] = {
            "This program needs a terminal",
            "of at least " + std::to_string(kCols) + " x " + std::to_string(kRows) + ".",
            "This one is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
        };
        const int top = (LINES - 3) / 2;
        for (int i = 0; i < 3; ++i) {
            const int width = static_cast<int>(notice[i].size());
            const int col = COLS > width ? (COLS - width) / 2 : 0;
            mvwaddnstr(stdscr, top + i, col, notice[i].c_str(), COLS - col);
        }
        showCursor(false);
        update();
    }

    // Copy the span of each row that changed since the last draw into stdscr; doupdate then
    // finds the changed cells. Converting only what changed keeps an exploding window's many
    // frames cheap.
    void draw() {
        std::array<cchar_t, kCols> line{};
        for (int row = 0; row < kRows; ++row) {
            int first = 0;
            int last = kCols - 1;
            if (drawnValid_) {
                while (first < kCols && model_.at(row, first) == drawn_.at(row, first)) ++first;
                if (first == kCols) continue;
                while (model_.at(row, last) == drawn_.at(row, last)) --last;
            }
            for (int col = first; col <= last; ++col) {
                const Cell& cell = model_.at(row, col);
                const CellStyle& style = styles_[cell.attr];
                const wchar_t glyph[2] = {
                    style.invisible ? L' ' : static_cast<wchar_t>(cp437ToUnicode(cell.ch)), L'\0'};
                setcchar(&line[static_cast<std::size_t>(col)], glyph, style.attrs, style.pair,
                         nullptr);
            }
            // Writes without moving the cursor, so the bottom-right cell is no special case.
            mvwadd_wchnstr(stdscr, originRow_ + row, originCol_ + first, line.data() + first,
                           last - first + 1);
        }
        drawn_ = model_;
        drawnValid_ = true;
        if (cursor_.visible) {
            wmove(stdscr, originRow_ + cursor_.row, originCol_ + cursor_.col);
            update();
            showCursor(true);
        } else {
            showCursor(false);
            update();
        }
    }

    // Hidden: leave the terminal's cursor wherever the last change put it, which saves the
    // move that would otherwise end every update.
    void showCursor(bool visible) {
        leaveok(stdscr, visible ? FALSE : TRUE);
        if (cursorShown_ == visible) return;
        curs_set(visible ? 1 : 0);
        cursorShown_ = visible;
    }

    void update() {
        wnoutrefresh(stdscr);
        doupdate();
    }

    // The next key ncurses decodes within timeoutMs (negative: for ever); none when the time ran
    // out. ncurses decodes a sequence that has arrived whole; an ESC whose rest comes late
    // reaches escPrefix_ as ESC and separate characters.
    std::optional<KeyCode> nextKey(int timeoutMs) {
        const std::int64_t deadline = nowMs() + timeoutMs;
        for (;;) {
            // A resize signalled while the program was busy (or while the notice stood and
            // present drew nothing) is noticed by doupdate, which queues KEY_RESIZE; a read
            // alone would sleep until the next key. With nothing changed it sends no bytes.
            doupdate();
            const std::int64_t left = std::max<std::int64_t>(0, deadline - nowMs());
            wtimeout(stdscr, timeoutMs < 0 ? -1 : static_cast<int>(left));
            wint_t ch = 0;
            errno = 0;
            const int kind = wget_wch(stdscr, &ch);
            if (kind == ERR) {
                if (errno == EINTR) continue;
                if (timeoutMs >= 0 && !inputEnded()) return std::nullopt;
                // Input has gone for good (the terminal closed without a hangup signal):
                // end as a hangup would, giving the terminal back first.
                std::raise(SIGHUP);
                continue;
            }
            if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
                layout();
            } else if (!tooSmall_) {  // keys would act on a screen nobody can see
                const std::optional<KeyCode> code =
                    kind == KEY_CODE_YES ? functionKey(static_cast<int>(ch)) : characterKey(ch);
                if (code) return code;
            }
            if (timeoutMs >= 0 && nowMs() >= deadline) return std::nullopt;
        }
    }

    // A timed read that ends empty is the time running out, unless the terminal has hung up.
    static bool inputEnded() {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    // The terminal's key tables, as ncurses holds them, for a sequence that came in pieces.
    SequenceLookup lookupSequence(std::string_view sequence) const {
        const int code = key_defined(std::string(sequence).c_str());
        if (code < 0) return {SequenceMatch::Prefix, std::nullopt};
        if (code == 0) return {SequenceMatch::None, std::nullopt};
        return {SequenceMatch::Key, functionKey(code)};
    }

    std::optional<KeyCode> functionKey(int key) const {
        for (const KeyBinding& binding : extraKeys_) {
            if (binding.curses == key) return binding.code;
        }
        for (const KeyBinding& binding : kStandardKeys) {
            if (binding.curses == key) return binding.code;
        }
        return std::nullopt;  // a key the programs have no code for
    }

    static std::optional<KeyCode> characterKey(wint_t ch) {
        // Backspace sends DEL (127) on most terminals, Ctrl-H (8) on some: both are the PC's 8.
        if (ch == 127) return kBackspace;
        if (ch == 0) return std::nullopt;
        const std::optional<std::uint8_t> code = unicodeToCp437(static_cast<char32_t>(ch));
        if (!code) return std::nullopt;  // a character code page 437 does not have
        return static_cast<KeyCode>(*code);
    }

    SCREEN* screen_;
    Palette palette_;
    std::string restoreCursor_;
    std::array<CellStyle, 256> styles_{};
    std::vector<KeyBinding> extraKeys_;
    EscPrefix escPrefix_;
    bool console_ = false;
    CellBuffer model_;
    CellBuffer drawn_;  // what stdscr holds, valid until the next full redraw
    bool drawnValid_ = false;
    CursorState cursor_;
    bool hasFrame_ = false;
    bool tooSmall_ = false;
    int originRow_ = 0;
    int originCol_ = 0;
    std::optional<bool> cursorShown_;
};

// What a fatal signal writes on its way out, when ncurses can no longer be called: the
// terminal's own strings without their padding ("$<5>"), which only hardware terminals needed.
std::string resetSequence(const std::string& restoreCursor) {
    std::string bytes;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
        const char* s = tigetstr(name);
        if (!validString(s)) continue;
        for (; *s != '\0'; ++s) {
            const char* padEnd = s[0] == '$' && s[1] == '<' ? std::strchr(s, '>') : nullptr;
            if (padEnd != nullptr) {
                s = padEnd;
            } else {
                bytes += *s;
            }
        }
    }
    return bytes + restoreCursor;
}

// Look the terminal up before ncurses takes it over: setupterm reports an unknown TERM
// instead of exiting, and the cursor is saved here, before ncurses switches to the alternate
// screen. ncurses ends every endwin with a carriage return after leaving the alternate screen,
// which loses the cursor's column; restoreCursor (the terminal's "rc") puts it back.
bool checkTerminal(const char* term, std::string& restoreCursor, std::string& error) {
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
        error = status == 0 ? std::string("unknown terminal type '") + term + "'"
                            : std::string("no terminal descriptions (terminfo) found");
        return false;
    }
    const bool placesCursor = validString(tigetstr("cup"));
    const char* save = tigetstr("sc");
    const char* restore = tigetstr("rc");
    if (placesCursor && validString(save) && validString(restore)) {
        restoreCursor = restore;
        [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, save, std::strlen(save));
    }
    del_curterm(cur_term);
    if (!placesCursor) {
        error = std::string("terminal type '") + term + "' cannot place the cursor";
        return false;
    }
    return true;
}

// raw() turns off flow control (Ctrl-S, Ctrl-Q) and literal-next (Ctrl-V), which would freeze
// the screen or swallow keys; the signal keys are then switched back on, so Ctrl-Z suspends
// (ncurses redraws on resume) while Ctrl-C and Ctrl-\ reach signals that the program ignores.
// The termios change comes last: ncurses' own mode calls rewrite the terminal from their copy.
void setInputModes() {
    raw();
    noecho();
    nonl();  // ENTER arrives as CR (13), as on the PC
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // ncurses decodes at once what has arrived: ESC alone answers without ncurses' own wait
    // (1000 ms by default), and the wait for a late rest is escPrefix_'s, on this clock.
    set_escdelay(0);
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_lflag |= ISIG;
        tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
    }
    def_prog_mode();  // what ncurses puts back after a suspend or a child program
}

}  // namespace

std::unique_ptr<Backend> openTerminal(std::string& error) {
    std::setlocale(LC_ALL, "");  // without it wide characters come out as blanks
    if (gOpen != nullptr) {
        error = "the terminal is already open";
        return nullptr;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal";
        return nullptr;
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || term[0] == '\0') {
        error = "TERM is not set";
        return nullptr;
    }
    std::string restoreCursor;
    if (!checkTerminal(term, restoreCursor, error)) return nullptr;
    termios shellModes{};
    tcgetattr(STDOUT_FILENO, &shellModes);
    // Before newterm: ncurses installs its own handlers only where a signal still has its
    // default action, and ours both ignore the interrupt keys and restore on the fatal ones.
    platform::ignoreInterruptKeys();
    platform::onFatalSignal(platform::restoreSavedTerminal);
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        error = std::string("cannot start the terminal '") + term + "'";
        return nullptr;
    }
    platform::saveTerminalReset(STDOUT_FILENO, resetSequence(restoreCursor), shellModes,
                                platform::isVirtualConsole(STDOUT_FILENO));
    setInputModes();
    return std::make_unique<NcursesBackend>(screen, choosePalette(), std::move(restoreCursor));
}

}  // namespace screen
