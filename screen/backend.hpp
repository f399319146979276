// The seam between the window layer and a terminal: cells out, events in, tones, clock.
#pragma once

#include <cstdint>
#include <optional>

#include "cell.hpp"
#include "event.hpp"

namespace screen {

// One tone as the window layer asks for it; the back end decides how it sounds.
struct ToneRequest {
    int frequency = 0;  // Hz, already clamped to 40 ... 20000
    int duration = 0;   // hundredths of a second, as the caller gave it
    int divisor = 0;    // PC timer channel 2 divisor: 1193180 / frequency
};

inline constexpr int kWaitForever = -1;

class Backend {
  public:
    virtual ~Backend() = default;

    // Show the model; only what changed since the last frame needs to reach the terminal.
    virtual void present(const CellBuffer& cells, const CursorState& cursor) = 0;
    // Wait at most timeoutMs (kWaitForever: as long as it takes) for the next event: a key, a
    // mouse action or a new terminal size; none when the time runs out. An ESC is told apart
    // from the start of a key's sequence on this back end's clock (esc_prefix.hpp).
    virtual std::optional<Event> readEvent(int timeoutMs) = 0;
    // Forget every event that came but was not yet read (keys typed ahead, clicks).
    virtual void discardPendingEvents() = 0;

    // Speaker on at the requested tone until speakerOff.
    virtual void speakerOn(const ToneRequest& tone) = 0;
    virtual void speakerOff() = 0;
    virtual void bell() = 0;

    // Monotonic milliseconds; the window layer's only source of time.
    virtual std::int64_t nowMs() = 0;
    virtual void sleepMs(int ms) = 0;

    virtual bool monochrome() const = 0;

    // Hand the terminal to a child program and take it back (redrawing everything) afterwards.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

}  // namespace screen
