// Terminfo look-ups for the terminal back end.
#include "terminal_caps.hpp"

// term.h declares a global "struct screen", which would clash with this project's namespace.
#define screen ncurses_screen
#include <term.h>
#undef screen

namespace screen {
namespace {

// Reads the current terminfo entry into a TerminalCaps and expands its parameterised strings.
// Plain strings lose their padding as they are loaded, while a ParamCap keeps its raw pattern and
// tries once, when built, to split it into literal texts and decimal parameters. A pattern that
// splits is joined or measured directly from those parts; others go through tiparm at each
// expansion. setupterm must have selected a terminal before loadTerminalCaps is called, because
// the look-ups read the current entry.
std::string stringCap(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return withoutPadding(s);
}

ParamCap paramCap(const char* name) {
    const char* s = tigetstr(name);
    // tigetstr returns null for a capability the entry lacks and -1 for a name that is no string
    // capability; both become an empty ParamCap, which expands to nothing.
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return ParamCap(s);
}

bool flagCap(const char* name) {
    // A plain test for non-zero would be wrong: tigetflag returns -1 for a name that is no boolean
    // capability.
    return tigetflag(name) > 0;
}

}  // namespace

std::string withoutPadding(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            const std::size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                // Stops on the closing '>', and the loop's own step passes it, so "H$<5>" becomes
                // "H". A "$<" that is never closed is kept as ordinary text.
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

ParamCap::ParamCap(std::string pattern) : pattern_(std::move(pattern)) {
    decimalOnly_ = takeApart(withoutPadding(pattern_));
    if (decimalOnly_) return;
    // takeApart may give up halfway, so the parts it had gathered are thrown away and only the
    // pattern remains in use.
    texts_.clear();
    parameters_.clear();
    incremented_ = false;
}

// Literal text, %%, at most one %i before any parameter, and %p1%d or %p2%d (padding removed);
// false for anything else, which tparm expands.
bool ParamCap::takeApart(std::string_view plain) {
    if (plain.empty()) return false;
    // texts_ always has one entry more than parameters_, possibly an empty one. The usual cup, ESC
    // [%i%p1%d;%p2%dH, splits into "ESC [", ";" and "H" with parameters "12"; operator() relies on
    // this when it reads texts_[k + 1].
    texts_.emplace_back();
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::string_view op = plain.substr(i, 2);
        if (plain[i] != '%') {
            texts_.back() += plain[i];
        } else if (op == "%%") {
            texts_.back() += '%';
            ++i;
        } else if (op == "%i" && parameters_.empty() && !incremented_) {
            incremented_ = true;
            ++i;
        } else if (plain.substr(i, 5) == "%p1%d" || plain.substr(i, 5) == "%p2%d") {
            parameters_ += plain[i + 2];
            texts_.emplace_back();
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

// Adds up the split parts only, so a pattern left to tiparm gives 0. For the usual cup at (9, 9)
// the texts are 4 bytes and each 10 takes two digits, 8 in all.
int ParamCap::length(int p1, int p2) const {
    const int increment = incremented_ ? 1 : 0;
    int total = 0;
    for (const std::string& text : texts_) total += static_cast<int>(text.size());
    for (const char parameter : parameters_) {
        int value = (parameter == '1' ? p1 : p2) + increment;
        if (value < 0) {
            ++total;  // the minus sign
            value = -value;
        }
        // The body runs before the test so that a value of 0 still counts as one digit.
        do {
            ++total;
            value /= 10;
        } while (value > 0);
    }
    return total;
}

std::string ParamCap::operator()(int p1, int p2) const {
    if (pattern_.empty()) return {};
    if (decimalOnly_) {
        const int increment = incremented_ ? 1 : 0;
        std::string out = texts_[0];
        for (std::size_t k = 0; k < parameters_.size(); ++k) {
            out += std::to_string((parameters_[k] == '1' ? p1 : p2) + increment);
            out += texts_[k + 1];
        }
        return out;
    }
    // tiparm takes the pattern as char* for historical reasons; it does not change it.
    const char* s = tiparm(const_cast<char*>(pattern_.c_str()), p1, p2);
    // The raw pattern still holds its padding, so it is removed after the expansion.
    return s == nullptr ? std::string() : withoutPadding(s);
}

TerminalCaps loadTerminalCaps() {
    TerminalCaps caps;
    caps.clearScreen = stringCap("clear");
    caps.sgr0 = stringCap("sgr0");
    caps.bold = stringCap("bold");
    caps.blink = stringCap("blink");
    caps.reverse = stringCap("rev");
    caps.cursorInvisible = stringCap("civis");
    caps.cursorNormal = stringCap("cnorm");
    caps.enterCaMode = stringCap("smcup");
    caps.exitCaMode = stringCap("rmcup");
    caps.enterAcs = stringCap("smacs");
    caps.exitAcs = stringCap("rmacs");
    caps.enableAcs = stringCap("enacs");
    caps.acsPairs = stringCap("acsc");
    caps.carriageReturn = stringCap("cr");
    caps.cursorDown = stringCap("cud1");
    caps.cursorUp = stringCap("cuu1");
    caps.cursorLeft = stringCap("cub1");
    caps.cursorRight = stringCap("cuf1");
    caps.cursorHome = stringCap("home");
    caps.scrollForward = stringCap("ind");
    caps.scrollReverse = stringCap("ri");
    caps.clearToEol = stringCap("el");
    caps.marginsOff = stringCap("rmam");
    caps.marginsOn = stringCap("smam");
    caps.keypadLocal = stringCap("rmkx");
    caps.keypadTransmit = stringCap("smkx");
    caps.cursorAddress = paramCap("cup");
    caps.columnAddress = paramCap("hpa");
    caps.rowAddress = paramCap("vpa");
    caps.cursorRightN = paramCap("cuf");
    caps.cursorLeftN = paramCap("cub");
    caps.cursorDownN = paramCap("cud");
    caps.cursorUpN = paramCap("cuu");
    caps.foreground = paramCap("setaf");
    caps.background = paramCap("setab");
    caps.repeatChar = paramCap("rep");
    caps.scrollRegion = paramCap("csr");
    caps.scrollForwardN = paramCap("indn");
    caps.scrollReverseN = paramCap("rin");
    // Negative when the entry names no number of colours, so this is not always a count.
    caps.colours = tigetnum("colors");
    caps.autoMargins = flagCap("am");
    caps.lateWrap = flagCap("xenl");
    caps.backColourErase = flagCap("bce");
    // repeatsMultibyte is not looked up and keeps its default; writer_replay sets it after
    // loading.
    return caps;
}

}  // namespace screen
