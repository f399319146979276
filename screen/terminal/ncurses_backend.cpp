// The ncursesw terminal back end: ncurses reads the keys and sets the terminal modes; the
// screen goes out through ScreenWriter, one write per frame.
#include "ncurses_backend.hpp"

// curses.h declares a global "struct screen", which would clash with this project's namespace
// screen; the type is opaque, so it is renamed while the header is read.
#define screen ncurses_screen
#include <ncurses.h>
#undef screen
#include <term.h>  // setupterm; it also names every capability as a macro:
#undef bell        // Backend::bell
#include <poll.h>
#include <sys/ioctl.h>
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

#include "glyph_set.hpp"
#include "mouse_report.hpp"
#include "platform/console_speaker.hpp"
#include "platform/signals.hpp"
#include "platform/terminal_reset.hpp"
#include "platform/write_all.hpp"
#include "screen/cp437.hpp"
#include "screen/esc_prefix.hpp"
#include "screen_writer.hpp"
#include "terminal_caps.hpp"
#include "terminal_version.hpp"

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

bool environmentHas(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// NO_COLOR (https://no-color.org): any non-empty value asks for no colours. COLORTERM is how
// terminals with direct colour announce it where TERM names a description without it.
ColourRequest colourRequest(const TerminalOptions& options) {
    const char* announced = std::getenv("COLORTERM");
    const std::string_view colourTerm = announced == nullptr ? "" : announced;
    return {options.colours, environmentHas("NO_COLOR"),
            colourTerm == "truecolor" || colourTerm == "24bit"};
}

// How long the terminal has to answer the version query: a terminal answers within
// milliseconds; one that is slower, or far away, is treated as one that does not repeat.
constexpr int kVersionTimeoutMs = 150;

// What TERM cannot tell about rep. tmux (3.3, Debian's) and GNU screen may stand between this
// program and a terminal whose name TERM still gives, and tmux repeats only one-byte
// characters. The variables that tell a program it runs inside them (TMUX, STY) are lost on
// the way through ssh, sudo or env -i, so a character of more than one byte is repeated only
// where the terminal itself answers that it is one known to repeat it. JetBrains' terminal
// (TERMINAL_EMULATOR) calls itself xterm but ignores rep altogether.
void allowForRepeats(TerminalCaps& caps) {
    const char* emulator = std::getenv("TERMINAL_EMULATOR");
    if (emulator != nullptr && std::string_view(emulator).starts_with("JetBrains")) {
        caps.repeatChar = ParamCap();
    }
    caps.repeatsMultibyte = caps.repeatChar.present() && !environmentHas("TMUX") &&
                            !environmentHas("STY") &&
                            repeatsMultibyteCharacters(
                                askTerminalVersion(STDIN_FILENO, STDOUT_FILENO, kVersionTimeoutMs));
}

// Write all of it, however the terminal takes it; safe inside a signal handler. A terminal that
// has gone takes nothing, and there is no one left to tell.
void send(std::string_view bytes) {
    platform::writeAll(STDOUT_FILENO, bytes);
}

// Ctrl-Z. ncurses' own handler calls endwin and doupdate inside the signal handler and redraws
// from its copy of the screen, which this back end does not keep; this one only writes bytes
// prepared beforehand and switches the terminal modes, and the next frame or key read redraws.
struct StopState {
    std::string leave;  // attributes off, cursor shown, keypad off, normal screen, cursor back
    std::string enter;  // alternate screen, keypad on
    termios shellModes{};
    termios programModes{};
};
StopState* volatile gStop = nullptr;
volatile std::sig_atomic_t gResumed = 0;
volatile std::sig_atomic_t gResized = 0;
struct sigaction gCursesResize {};  // what ncurses set for SIGWINCH

// A change of the terminal's size is noted here, so that no frame has to ask the terminal for
// its size, and handed on to ncurses' own handler, which makes the key read in progress report
// it.
void onResize(int sig) {
    gResized = 1;
    const auto cursesHandler = gCursesResize.sa_handler;
    if ((gCursesResize.sa_flags & SA_SIGINFO) == 0 && cursesHandler != SIG_DFL &&
        cursesHandler != SIG_IGN) {
        cursesHandler(sig);
    }
}

// After newterm. Where ncurses has no handler (SIGWINCH was not at its default action), key
// reads go on through a resize, which the next frame or key read then lays out.
void noteResizes() {
    sigaction(SIGWINCH, nullptr, &gCursesResize);
    struct sigaction action = gCursesResize;
    if ((action.sa_flags & SA_SIGINFO) != 0 || action.sa_handler == SIG_DFL ||
        action.sa_handler == SIG_IGN) {
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
    }
    action.sa_handler = onResize;
    sigaction(SIGWINCH, &action, nullptr);
}

void onStop(int sig) {
    const int savedErrno = errno;
    StopState* stop = gStop;
    if (stop != nullptr) {
        send(stop->leave);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &stop->shellModes);
    }
    // Stop for real: the default action, with the signal let through while this handler runs.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    kill(getpid(), sig);
    // ... and on: continued by SIGCONT.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    action.sa_handler = onStop;
    sigaction(sig, &action, nullptr);
    if (stop != nullptr) {
        tcgetattr(STDIN_FILENO, &stop->shellModes);  // what the shell set meanwhile stays
        tcsetattr(STDIN_FILENO, TCSADRAIN, &stop->programModes);
        send(stop->enter);
    }
    gResumed = 1;
    errno = savedErrno;
}

// Only where Ctrl-Z would stop the program anyway: a shell without job control ignores it.
// No SA_RESTART: a key read in progress returns, so the screen is redrawn at once.
void catchStops() {
    struct sigaction current {};
    sigaction(SIGTSTP, nullptr, &current);
    if (current.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTSTP, &action, nullptr);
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

// The program takes the mouse where the user lets it and the terminal's description says how it
// reports the mouse (kmous) or switches the reports on (XM).
bool takesMouse(const TerminalCaps& caps, const TerminalOptions& options) {
    return options.mouse && (!caps.mouseReportStart.empty() || caps.mouseModes.present());
}

// Both forms of report begin with codes of this back end's own instead of ncurses' KEY_MOUSE,
// whose decoding needs ncurses' mouse driver; the back end reads the rest of a report itself.
std::vector<KeyBinding> bindMouseReports(const TerminalCaps& caps) {
    if (!caps.mouseReportStart.empty()) define_key(caps.mouseReportStart.c_str(), 0);
    std::vector<KeyBinding> bindings;
    for (const auto& [sequence, code] :
         {std::pair{"\033[<", kSgrMouseReport}, std::pair{"\033[M", kX10MouseReport}}) {
        const int curses = unusedKeyCode();
        define_key(sequence, curses);
        bindings.push_back({curses, code});
    }
    return bindings;
}

// ncurses keeps three copies of the screen at the terminal's size, which this back end never
// draws with (only keys and terminal modes go through ncurses): they are kept at one cell, which
// spares their memory. resize_term marks ncurses' own window as changed, and wget_wch
// would draw a window that it finds changed.
void shrinkCursesScreens() {
    resize_term(1, 1);
    untouchwin(stdscr);
}

// The terminal's size as it reports it now; rows and cols stay as they were if it cannot say.
void readTerminalSize(int& rows, int& cols) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        rows = size.ws_row;
        cols = size.ws_col;
    }
}

// The one open back end.
class NcursesBackend;
NcursesBackend* gOpen = nullptr;

class NcursesBackend final : public Backend {
  public:
    // reset: what gives the terminal back without ncurses (attributes, cursor, keypad, screen).
    NcursesBackend(SCREEN* screen, TerminalCaps caps, const TerminalOptions& options, bool console,
                   const termios& shellModes, std::string reset, std::string restoreCursor)
        : screen_(screen),
          caps_(std::move(caps)),
          writer_(caps_, localeIsUtf8(), chooseColourMode(caps_, colourRequest(options))),
          restoreCursor_(std::move(restoreCursor)),
          console_(console) {
        extraKeys_ = bindExtraKeys();
        if (takesMouse(caps_, options)) {
            const std::vector<KeyBinding> reports = bindMouseReports(caps_);
            extraKeys_.insert(extraKeys_.end(), reports.begin(), reports.end());
            mouseOn_ = mouseModesOn(caps_);
            mouseOff_ = mouseModesOff(caps_);
        }
        stop_.leave = std::move(reset);
        stop_.shellModes = shellModes;
        tcgetattr(STDIN_FILENO, &stop_.programModes);
        stop_.enter = caps_.enterCaMode + caps_.keypadTransmit;
        gOpen = this;
        gStop = &stop_;
        layout();
    }

    ~NcursesBackend() override {
        sigaction(SIGWINCH, &gCursesResize, nullptr);
        platform::onFatalSignal(nullptr);
        gStop = nullptr;
        gOpen = nullptr;
        restore();
        delscreen(screen_);
    }

    NcursesBackend(const NcursesBackend&) = delete;
    NcursesBackend& operator=(const NcursesBackend&) = delete;

    // Give the terminal back, the cursor where it was.
    void restore() {
        if (console_) platform::consoleTone(STDOUT_FILENO, 0);
        std::string out = mouseOff_;
        writer_.leave(out);
        send(out);
        endwin();
        [[maybe_unused]] ssize_t n =
            write(STDOUT_FILENO, restoreCursor_.data(), restoreCursor_.size());
    }

    void present(const CellBuffer& cells, const CursorState& cursor) override {
        model_ = cells;
        cursor_ = cursor;
        hasFrame_ = true;
        if (!catchUp() && !tooSmall_) draw();
    }

    std::optional<Event> readEvent(int timeoutMs) override {
        const EventInput input{[this](int t) { return nextEvent(t); },
                               [this](std::string_view s) { return lookupSequence(s); },
                               [this] { return nowMs(); }};
        const std::int64_t deadline = nowMs() + timeoutMs;
        for (;;) {
            const std::int64_t left = std::max<std::int64_t>(0, deadline - nowMs());
            const std::optional<Event> event = readDecodedEvent(
                escPrefix_, input, timeoutMs < 0 ? timeoutMs : static_cast<int>(left));
            const std::optional<KeyCode> key = event ? keyOf(*event) : std::nullopt;
            if (!key || (*key != kSgrMouseReport && *key != kX10MouseReport)) return event;
            if (std::optional<MouseEvent> mouse = readMouseReport(*key)) return *mouse;
            if (timeoutMs >= 0 && nowMs() >= deadline) return std::nullopt;
        }
    }

    void discardPendingEvents() override {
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

    bool monochrome() const override { return writer_.pens().mode() == ColourMode::Monochrome; }

    void suspend() override {
        std::string out = mouseOff_;
        writer_.leave(out);
        send(out);
        def_prog_mode();
        endwin();  // cursor to the bottom row, normal screen, keypad off, the shell's modes
    }

    void resume() override {
        reset_prog_mode();
        send(caps_.enterCaMode);
        // The child drew on the normal screen and may have left anything on the alternate one.
        layout();
    }

  private:
    // Fit the 80 x 25 screen into the terminal's current size and draw it all again.
    void layout() {
        // Sent again after a resize, a stop or a child program, whatever happened to the modes
        // meanwhile.
        send(mouseOn_);
        readTerminalSize(rows_, cols_);
        tooSmall_ = rows_ < kRows || cols_ < kCols;
        writer_.setSize(rows_, cols_);
        if (tooSmall_) {
            drawNotice();
        } else if (hasFrame_) {
            draw();
        }
    }

    // Whatever happened outside the program's frames: the terminal changed size or came back
    // from a stop. True when the screen was laid out again.
    bool catchUp() {
        int rows = rows_, cols = cols_;
        if (gResized) {
            gResized = 0;
            readTerminalSize(rows, cols);
        }
        const bool resized = rows != rows_ || cols != cols_;
        if (!resized && !gResumed) return false;
        if (gResumed) {
            // Keys typed while stopped were meant for the shell; the read that the stop broke
            // off also left an error entry in ncurses' queue, which the next read would return.
            flushinp();
            gResumed = 0;
        }
        layout();
        return true;
    }

    // catchUp for a read: a new size is an event for the program.
    std::optional<Event> caughtUp() {
        const int rows = rows_, cols = cols_;
        catchUp();
        if (rows == rows_ && cols == cols_) return std::nullopt;
        return ResizeEvent{rows_, cols_};
    }

    void drawNotice() {
        std::string out;
        writer_.notice(
            out, {
                     "This program needs a terminal",
                     "of at least " + std::to_string(kCols) + " x " + std::to_string(kRows) + ".",
                     "This one is " + std::to_string(cols_) + " x " + std::to_string(rows_) + ".",
                 });
        send(out);
    }

    // One update, one write: the changed cells as the writer encodes them.
    void draw() {
        out_.clear();
        writer_.update(out_, model_, cursor_);
        send(out_);
    }

    // The next event ncurses decodes within timeoutMs (negative: for ever); none when the time
    // ran out. ncurses decodes a sequence that has arrived whole; an ESC whose rest comes late
    // reaches escPrefix_ as ESC and separate characters.
    std::optional<Event> nextEvent(int timeoutMs) {
        const std::int64_t deadline = nowMs() + timeoutMs;
        for (;;) {
            // A resize or a Ctrl-Z while the program was busy: a read alone would sleep until
            // the next key.
            if (std::optional<Event> resized = caughtUp()) return resized;
            const std::int64_t left = std::max<std::int64_t>(0, deadline - nowMs());
            // First what ncurses holds or the terminal has sent; only with nothing there, a
            // wait that a new size or a stop also ends, however late before the wait it comes.
            wtimeout(stdscr, 0);
            wint_t ch = 0;
            errno = 0;
            int kind = wget_wch(stdscr, &ch);
            if (kind == ERR && errno != EINTR && !inputEnded()) {
                if (!awaitInput(timeoutMs < 0 ? -1 : static_cast<int>(left))) {
                    if (timeoutMs >= 0 && nowMs() >= deadline) return std::nullopt;
                    continue;
                }
                wtimeout(stdscr, timeoutMs < 0 ? -1 : static_cast<int>(left));
                errno = 0;
                kind = wget_wch(stdscr, &ch);
            }
            if (kind == ERR) {
                if (errno == EINTR) continue;
                if (timeoutMs >= 0 && !inputEnded()) return std::nullopt;
                // Input has gone for good (the terminal closed without a hangup signal):
                // end as a hangup would, giving the terminal back first.
                std::raise(SIGHUP);
                continue;
            }
            if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
                // ncurses has made its copies the terminal's size again.
                shrinkCursesScreens();
                if (std::optional<Event> resized = caughtUp()) return resized;
            } else if (!tooSmall_) {  // keys would act on a screen nobody can see
                const std::optional<KeyCode> code =
                    kind == KEY_CODE_YES ? functionKey(static_cast<int>(ch)) : characterKey(ch);
                if (code) return KeyEvent{*code};
            }
            if (timeoutMs >= 0 && nowMs() >= deadline) return std::nullopt;
        }
    }

    // The rest of a mouse report whose start the key decoder has recognised, read byte by byte
    // so that none of it is taken for a key; nothing when it means nothing to the programs,
    // breaks off or never comes.
    std::optional<MouseEvent> readMouseReport(KeyCode start) {
        MouseReport report(start);
        for (;;) {
            const std::optional<Event> next = nextEvent(kMouseReportDelayMs);
            const std::optional<KeyCode> byte = next ? keyOf(*next) : std::nullopt;
            if (!byte) return std::nullopt;
            switch (report.add(*byte)) {
                case MouseReport::Step::More:
                    break;
                case MouseReport::Step::Done:
                    return report.event(writer_.originRow(), writer_.originCol());
                case MouseReport::Step::Broken:
                    return std::nullopt;
            }
        }
    }

    // A timed read that ends empty is the time running out, unless the terminal has hung up.
    // Waits for input with SIGWINCH and SIGTSTP blocked but during the wait itself, so that one
    // that comes after the last look ends the wait instead of waiting for the next key. False
    // when a signal or the time ended it.
    static bool awaitInput(int timeoutMs) {
        sigset_t blocked, previous;
        sigemptyset(&blocked);
        sigaddset(&blocked, SIGWINCH);
        sigaddset(&blocked, SIGTSTP);
        pthread_sigmask(SIG_BLOCK, &blocked, &previous);
        bool ready = false;
        if (gResized == 0 && gResumed == 0) {
            pollfd input{STDIN_FILENO, POLLIN, 0};
            const timespec limit{timeoutMs / 1000, (timeoutMs % 1000) * 1'000'000L};
            ready = ppoll(&input, 1, timeoutMs < 0 ? nullptr : &limit, &previous) > 0;
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return ready;
    }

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
    TerminalCaps caps_;
    ScreenWriter writer_;
    std::string restoreCursor_;
    std::string mouseOn_, mouseOff_;  // empty where the program does not take the mouse
    bool console_;
    StopState stop_;
    std::string out_;
    std::vector<KeyBinding> extraKeys_;
    EscPrefix escPrefix_;
    CellBuffer model_;
    CursorState cursor_;
    bool hasFrame_ = false;
    bool tooSmall_ = false;
    int rows_ = kRows;  // where the terminal cannot tell its size, the screen is taken to fit
    int cols_ = kCols;
};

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

std::unique_ptr<Backend> openTerminal(const TerminalOptions& options, std::string& error) {
    // Without the locale's character set wide characters come out as blanks. The other
    // categories stay "C": nothing here formats by them, and loading each costs start-up time.
    std::setlocale(LC_CTYPE, "");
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
    catchStops();
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        error = std::string("cannot start the terminal '") + term + "'";
        return nullptr;
    }
    shrinkCursesScreens();
    noteResizes();
    TerminalCaps caps = loadTerminalCaps();
    allowForRepeats(caps);
    // What a fatal signal or a stop writes on its way out, when ncurses can no longer be called.
    const std::string reset = (takesMouse(caps, options) ? mouseModesOff(caps) : "") + caps.sgr0 +
                              caps.cursorNormal + caps.keypadLocal + caps.exitCaMode +
                              restoreCursor;
    const bool console = platform::isVirtualConsole(STDOUT_FILENO);
    platform::saveTerminalReset(STDOUT_FILENO, reset, shellModes, console);
    setInputModes();
    return std::make_unique<NcursesBackend>(screen, std::move(caps), options, console, shellModes,
                                            reset, std::move(restoreCursor));
}

}  // namespace screen
