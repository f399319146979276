// The terminal's drawing attributes (colours, bold, blink, reverse) for each PC text attribute,
// and the shortest sequence that changes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "colour_path.hpp"
#include "terminal_caps.hpp"

namespace screen {

struct Pen {
    std::int8_t foreground = -1;  // PC colour number; -1: the terminal's default
    std::int8_t background = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool operator==(const Pen&) const = default;
};

class PenSet {
  public:
    PenSet(const TerminalCaps& caps, ColourMode mode);

    ColourMode mode() const { return mode_; }
    const Pen& operator[](std::uint8_t attr) const { return pens_[attr]; }
    // The monochrome adapter's "invisible" attribute (black on black): it shows no character.
    bool hidesCharacter(std::uint8_t attr) const;
    // Attributes that look the same on this terminal share one number, the lowest of them.
    std::uint8_t appearance(std::uint8_t attr) const { return appearance_[attr]; }

    // Append the sequence that turns current into wanted: only the values that change, in one
    // SGR sequence where the terminal's strings allow merging. True when it had to start from
    // sgr0, which may also have left the line-drawing set.
    bool change(std::string& out, const Pen& current, const Pen& wanted) const;

  private:
    void add(std::string& out, const std::string& sequence) const;

    const TerminalCaps& caps_;
    ColourMode mode_ = ColourMode::Monochrome;
    std::array<Pen, 256> pens_{};
    std::array<std::uint8_t, 256> appearance_{};
    std::array<std::string, 16> foregrounds_;
    std::array<std::string, 8> backgrounds_;
};

}  // namespace screen
