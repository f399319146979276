// The consultant's two sounds: the TRILL that acknowledges a step and the ERROR BEEP.
#pragma once

#include "screen/screen.hpp"

namespace mirlant {

class Sounds {
  public:
    explicit Sounds(screen::Screen& screen) : screen_(screen) {}

    // Sounds only while the sound switch is on.
    void trill();
    // Sounds whatever the switch says.
    void errorBeep();

    // The sound switch: on at every start, never stored.
    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }

  private:
    screen::Screen& screen_;
    bool on_ = true;
};

}  // namespace mirlant
