// The capabilities of the terminal in use, read from its terminfo description, and tparm for
// the patterns that are not simple.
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

}  // namespace

std::string expandPattern(const std::string& pattern, int p1, int p2) {
    // tiparm takes the pattern as char* for historical reasons; it does not change it.
    const char* s = tiparm(const_cast<char*>(pattern.c_str()), p1, p2);
    return s == nullptr ? std::string() : std::string(s);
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
    caps.mouseModes = paramCap("XM");
    caps.mouseReportStart = stringCap("kmous");
    caps.colours = tigetnum("colors");
    caps.autoMargins = flagCap("am");
    caps.lateWrap = flagCap("xenl");
    caps.backColourErase = flagCap("bce");
    // ncurses also allows RGB as a number (bits per component) or a string.
    caps.directColour =
        flagCap("RGB") || flagCap("Tc") || tigetnum("RGB") > 0 || !stringCap("RGB").empty();
    return caps;
}

}  // namespace screen
