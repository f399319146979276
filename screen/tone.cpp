// Tones: the bell case, clamping, and the wait for whole clock ticks.
#include "tone.hpp"

#include <algorithm>

namespace screen {
namespace {
constexpr int kShortestTimedTone = 5;
}

// 18.2 ticks a second: tick n begins at n * 10000 / 182 ms.
std::int64_t clockTick(std::int64_t ms) {
    return ms * 182 / 10000;
}

int toneTicks(int duration) {
    return duration * 100 / 549;
}

void tone(Screen& screen, int frequency, int duration) {
    Backend& backend = screen.backend();
    screen.flush();
    if (frequency == -1 || duration == -1) {
        backend.bell();
        return;
    }
    if (frequency <= 0 || duration <= 0) return;
    const int hz = std::clamp(frequency, kMinFrequency, kMaxFrequency);
    const std::int64_t startTick = clockTick(backend.nowMs());
    backend.speakerOn({hz, duration, kTimerClock / hz});
    if (duration >= kShortestTimedTone) {
        const std::int64_t lastTick = startTick + toneTicks(duration);
        // Sleep to the start of the first tick past the tone's last one.
        for (std::int64_t now = backend.nowMs(); clockTick(now) <= lastTick;
             now = backend.nowMs()) {
            const std::int64_t nextTickMs = ((clockTick(now) + 1) * 10000 + 181) / 182;
            backend.sleepMs(static_cast<int>(std::max<std::int64_t>(1, nextTickMs - now)));
        }
    }
    backend.speakerOff();
}

void errorBeep(Screen& screen) {
    tone(screen, 100, 10);
}

void trill(Screen& screen) {
    tone(screen, 300, 7);
    tone(screen, 800, 5);
}

}  // namespace screen
