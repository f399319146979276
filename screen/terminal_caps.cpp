// Terminfo look-ups for the terminal back end.
#include "terminal_caps.hpp"

// term.h declares a global "struct screen", which would clash with this project's namespace.
#define screen ncurses_screen
#include <term.h>
#undef screen

namespace screen {
namespace {

std::string stringCap(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return withoutPadding(s);
}

ParamCap paramCap(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return ParamCap(s);
}

bool flagCap(const char* name) {
    return tigetflag(name) > 0;
}

// Literal text, %%, at most one %i before any parameter, and %p1%d or %p2%d (padding removed).
bool isDecimalOnly(std::string_view pattern) {
    bool parameterSeen = false, incremented = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        const std::string_view op = pattern.substr(i + 1, 1);
        if (op == "%") {
            ++i;
        } else if (op == "i" && !parameterSeen && !incremented) {
            incremented = true;
            ++i;
        } else if (pattern.substr(i, 5) == "%p1%d" || pattern.substr(i, 5) == "%p2%d") {
            parameterSeen = true;
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string withoutPadding(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            const std::size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

ParamCap::ParamCap(std::string pattern) : pattern_(std::move(pattern)) {
    std::string plain = withoutPadding(pattern_);
    decimalOnly_ = !plain.empty() && isDecimalOnly(plain);
    if (!decimalOnly_) return;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] != '%') {
            ++literalLength_;
        } else if (plain[++i] == '%') {
            ++literalLength_;
        } else if (plain[i] == 'i') {
            incremented_ = true;
        } else {  // pN%d
            parameters_ += plain[i + 1];
            i += 3;
        }
    }
    withoutPadding_ = std::move(plain);
}

int ParamCap::length(int p1, int p2) const {
    const int increment = incremented_ ? 1 : 0;
    int total = literalLength_;
    for (const char parameter : parameters_) {
        int value = (parameter == '1' ? p1 : p2) + increment;
        if (value < 0) {
            ++total;  // the minus sign
            value = -value;
        }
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
        const std::string& p = withoutPadding_;
        int params[2] = {p1, p2};
        std::string out;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (p[i] != '%') {
                out += p[i];
            } else if (p[++i] == '%') {
                out += '%';
            } else if (p[i] == 'i') {
                ++params[0];
                ++params[1];
            } else {  // pN%d
                out += std::to_string(params[p[i + 1] - '1']);
                i += 3;
            }
        }
        return out;
    }
    // tiparm takes the pattern as char* for historical reasons; it does not change it.
    const char* s = tiparm(const_cast<char*>(pattern_.c_str()), p1, p2);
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
    caps.colours = tigetnum("colors");
    caps.autoMargins = flagCap("am");
    caps.lateWrap = flagCap("xenl");
    caps.backColourErase = flagCap("bce");
    return caps;
}

}  // namespace screen
