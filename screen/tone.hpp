// PC-speaker tones timed by the ticks of the 18.2 Hz system clock.
#pragma once

#include <cstdint>

#include "screen.hpp"

namespace screen {

inline constexpr int kMinFrequency = 40;
inline constexpr int kMaxFrequency = 20000;
inline constexpr int kTimerClock = 1193180;

// The 18.2 Hz clock tick that a moment of the back end's clock falls in.
std::int64_t clockTick(std::int64_t ms);
// The whole ticks a duration in hundredths of a second lasts.
int toneTicks(int duration);

// Sound a tone and wait until it is over. A frequency or duration of -1 rings the bell instead;
// 0 or less is silent.
void tone(Screen& screen, int frequency, int duration);

// The ERROR BEEP, 100 Hz for a tenth of a second, that goes with every problem a program reports
// and with every unusable key; no switch silences it.
void errorBeep(Screen& screen);

// The TRILL, 300 Hz then 800 Hz, that acknowledges a step the user has completed.
void trill(Screen& screen);

}  // namespace screen
