// The control sequences of the terminal in use, read once from its terminfo description: every
// byte that the back end sends to change the screen comes from here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace screen {

// One parameterised capability (cup, setaf, ...), expanded on demand.
class ParamCap {
  public:
    ParamCap() = default;
    explicit ParamCap(std::string pattern);
    bool present() const { return !pattern_.empty(); }
    // The sequence for these parameters, padding removed; empty if the capability is absent.
    std::string operator()(int p1, int p2 = 0) const;
    bool simple() const { return simple_; }
    // A simple pattern's sequence appended to out, with no string of its own on the way.
    void append(std::string& out, int p1, int p2 = 0) const;
    // The length of that sequence, counted without expanding it; simple patterns only.
    int length(int p1, int p2 = 0) const;

  private:
    // A parameter as a simple pattern prints it: in decimal or as one character, after adding
    // a constant (%{1}%- subtracts one, %i adds one).
    struct Part {
        char parameter;  // '1' or '2'
        int offset;
        bool character;
        int value(int p1, int p2) const { return (parameter == '1' ? p1 : p2) + offset; }
    };
    bool takeApart(std::string_view plain);
    static std::size_t takeOffset(std::string_view rest, int& offset);

    std::string pattern_;
    // The pattern is literal text, %% and one parameter after another, each perhaps plus or
    // minus a constant, printed in decimal (%p1%d) or as a character (%p1%c), perhaps after %i:
    // the cursor moves and the repeat of nearly every terminal. It is then expanded here
    // exactly as tparm would, at a fraction of tparm's cost, which the many moves weighed and
    // runs repeated at start-up make worth it.
    bool simple_ = false;
    // Such a pattern taken apart once: the literal text before each parameter and after the
    // last (texts_ holds one more than parts_), and the parameters in order.
    std::vector<std::string> texts_;
    std::vector<Part> parts_;
    int textLength_ = 0;  // the bytes of texts_ together
};

// Strings without their padding ("$<5>"), which only hardware terminals needed: emulators
// ignore the delay and the pad characters would only cost bytes. Empty where absent.
struct TerminalCaps {
    std::string clearScreen, sgr0, bold, blink, reverse;
    std::string cursorInvisible, cursorNormal, enterCaMode, exitCaMode;
    std::string enterAcs, exitAcs, enableAcs, acsPairs;
    std::string carriageReturn, cursorDown, cursorUp, cursorLeft, cursorRight, cursorHome;
    std::string scrollForward, scrollReverse, clearToEol, marginsOff, marginsOn;
    std::string keypadLocal, keypadTransmit;
    ParamCap cursorAddress, columnAddress, rowAddress, cursorRightN, cursorLeftN, cursorDownN,
        cursorUpN;
    ParamCap foreground, background, repeatChar, scrollRegion, scrollForwardN, scrollReverseN;
    ParamCap mouseModes;           // XM: the mouse's reporting modes on (1) or off (0)
    std::string mouseReportStart;  // kmous: how a mouse report begins; empty: no mouse
    int colours = 0;
    bool autoMargins = false;      // am: writing the last column wraps
    bool lateWrap = false;         // xenl: ... but only when the next character comes
    bool backColourErase = false;  // bce: erasing fills with the current background
    // RGB (ncurses) or Tc (tmux): the terminal shows colours given by their red, green and blue;
    // with RGB and colors = 2^24, setaf and setab take them packed as 0xRRGGBB.
    bool directColour = false;
    // rep repeats a character of more than one byte too. Terminals that announce rep do, but
    // a multiplexer in between may not: tmux 3.3, run where TERM still names the outer
    // terminal, repeats ASCII only and drops the repetition of a UTF-8 character.
    bool repeatsMultibyte = false;
};

// The capabilities of the terminal that setupterm or newterm selected last.
TerminalCaps loadTerminalCaps();

// A pattern that is not simple, expanded as tparm does. The terminal back end has the terminal
// library's; a fixed description without that library holds simple patterns only.
std::string expandPattern(const std::string& pattern, int p1, int p2);

std::string withoutPadding(std::string_view s);

}  // namespace screen
