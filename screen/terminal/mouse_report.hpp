// The terminal's mouse reports: the modes that switch them on and off, and a report read byte by
// byte after the key decoder has recognised its start, so that none of its bytes (digits that
// would be menu hot keys) is ever taken for a key.
#pragma once

#include <optional>
#include <string>

#include "screen/cell.hpp"
#include "screen/event.hpp"
#include "screen/keys.hpp"
#include "terminal_caps.hpp"

namespace screen {

// The starts of the two report forms as the key decoder names them: ESC [ < (SGR, mode 1006:
// "ESC [ < button ; column ; row M", m for a release) and ESC [ M (the older form of mode 1000
// alone, three bytes of 32 + value, for terminals without 1006). No PC key has these codes.
inline constexpr KeyCode kSgrMouseReport = -250;
inline constexpr KeyCode kX10MouseReport = -251;

// How long the rest of a report may take after each of its bytes. A terminal writes a report
// in one piece; a slow link may split it, and no typed key begins with ESC [ <.
inline constexpr int kMouseReportDelayMs = 500;

// Button presses and releases (1000) and the wheel, reported in the SGR form (1006): terminfo's
// XM where the description has it, else the same modes as xterm numbers them.
std::string mouseModesOn(const TerminalCaps& caps);
std::string mouseModesOff(const TerminalCaps& caps);

// One report's bytes after its start.
class MouseReport {
  public:
    explicit MouseReport(KeyCode start) : sgr_(start == kSgrMouseReport) {}

    enum class Step { More, Done, Broken };
    // The next byte of the report (a character key code); Broken when it cannot belong to one.
    Step add(KeyCode character);

    // What a finished report means on the model's 80 x 25 cells, whose top-left corner is at
    // (originRow, originCol) of the terminal. Nothing for a report that means nothing to the
    // programs (motion without a button, extra buttons, the horizontal wheel) and for a press or
    // release outside the model; the wheel outside it counts at the nearest edge.
    std::optional<MouseEvent> event(int originRow, int originCol) const;

  private:
    bool sgr_;
    std::string bytes_;
};

}  // namespace screen
