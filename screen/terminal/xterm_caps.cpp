// xterm described once, in terminfo's own notation.
#include "xterm_caps.hpp"

namespace screen {

// Fills a TerminalCaps from constants, without asking terminfo, so the result does not depend on
// the machine. Fields not set here, such as enterAcs and acsPairs, keep their defaults. The result
// is a plain value that a caller can adjust, as the golden test does with its resets, line-drawing
// set and colours.
TerminalCaps xtermCaps() {
    TerminalCaps caps;
    caps.clearScreen = "\033[H\033[2J";
    caps.sgr0 = "\033[m";
    caps.bold = "\033[1m";
    caps.blink = "\033[5m";
    caps.reverse = "\033[7m";
    caps.cursorInvisible = "\033[?25l";
    caps.cursorNormal = "\033[?25h";
    caps.carriageReturn = "\r";
    caps.cursorDown = "\n";
    caps.cursorUp = "\033[A";
    caps.cursorLeft = "\b";
    caps.cursorRight = "\033[C";
    caps.cursorHome = "\033[H";
    caps.scrollForward = "\n";
    caps.scrollReverse = "\033M";
    caps.clearToEol = "\033[K";
    caps.marginsOff = "\033[?7l";
    caps.marginsOn = "\033[?7h";
    caps.cursorAddress = ParamCap("\033[%i%p1%d;%p2%dH");
    caps.columnAddress = ParamCap("\033[%i%p1%dG");
    caps.rowAddress = ParamCap("\033[%i%p1%dd");
    // Distances carry no %i and are sent as given, while positions count from zero and are raised
    // by one: cursorAddress(4, 9) gives ESC [5;10H.
    caps.cursorRightN = ParamCap("\033[%p1%dC");
    caps.cursorLeftN = ParamCap("\033[%p1%dD");
    caps.cursorDownN = ParamCap("\033[%p1%dB");
    caps.cursorUpN = ParamCap("\033[%p1%dA");
    // The palette's entries; the back end gives the PC's colours by their values instead.
    caps.foreground = ParamCap("\033[38;5;%p1%dm");
    caps.background = ParamCap("\033[48;5;%p1%dm");
    caps.repeatChar = ParamCap("%p1%c\033[%p2%{1}%-%db");
    caps.scrollRegion = ParamCap("\033[%i%p1%d;%p2%dr");
    caps.scrollForwardN = ParamCap("\033[%p1%dS");
    caps.scrollReverseN = ParamCap("\033[%p1%dT");
    caps.colours = 256;
    caps.autoMargins = true;
    // After a character in the last column the cursor waits there, and wraps only when the next
    // one is printed.
    caps.lateWrap = true;
    caps.backColourErase = true;
    caps.repeatsMultibyte = true;
    return caps;
}

}  // namespace screen
