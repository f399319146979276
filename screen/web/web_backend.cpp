// The web back end. The page holds the events the user makes in a queue; a wait that finds it
// empty hands control back to the browser through Asyncify until an event comes or the time is
// up, so one blocking code path serves the terminal and the page alike.
#include "web_backend.hpp"

#include <emscripten.h>

#include <cmath>
#include <string>

#include "screen/event.hpp"
#include "screen/terminal/colour_path.hpp"
#include "screen/terminal/screen_writer.hpp"
#include "screen/terminal/xterm_caps.hpp"

// The page's side of the back end (suite.js). An event comes packed in one number: 0 for none,
// else its kind in bits 24 and up (1 a key, 2 the mouse); a key's code in the low 16 bits; a
// mouse action in bits 20-23, its button in 16-19, its row in 8-15 and its column in 0-7.
// clang-format off
EM_JS(void, suite_write, (const char* bytes, int size), {
    Module.suiteWrite(HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, suite_take_event, (), { return Module.suiteTakeEvent(); });
EM_ASYNC_JS(void, suite_wait_event, (int timeoutMs), {
    await Module.suiteWaitEvent(timeoutMs);
});
EM_JS(void, suite_discard_events, (), { Module.suiteDiscardEvents(); });
EM_JS(void, suite_tone_on, (int frequency, int duration), {
    Module.suiteToneOn(frequency, duration);
});
EM_JS(void, suite_tone_off, (), { Module.suiteToneOff(); });
EM_JS(void, suite_bell, (), { Module.suiteBell(); });
// clang-format on

namespace screen {
namespace {

constexpr int kKeyEvent = 1;
constexpr int kMouseEvent = 2;

std::optional<Event> unpack(int packed) {
    switch (packed >> 24) {
        case kKeyEvent:
            return KeyEvent{static_cast<KeyCode>(packed & 0xFFFF)};
        case kMouseEvent:
            return MouseEvent{static_cast<MouseAction>((packed >> 20) & 0xF),
                              static_cast<MouseButton>((packed >> 16) & 0xF), (packed >> 8) & 0xFF,
                              packed & 0xFF};
        default:
            return std::nullopt;
    }
}

class WebBackend final : public Backend {
  public:
    // The PC's colours by their exact values: the page's terminal shows direct colour.
    WebBackend() : caps_(xtermCaps()), writer_(caps_, true, ColourMode::Direct) {
        writer_.setSize(kRows, kCols);
    }

    void present(const CellBuffer& cells, const CursorState& cursor) override {
        out_.clear();
        writer_.update(out_, cells, cursor);
        if (!out_.empty()) suite_write(out_.data(), static_cast<int>(out_.size()));
    }

    std::optional<Event> readEvent(int timeoutMs) override {
        const std::int64_t deadline = timeoutMs < 0 ? 0 : nowMs() + timeoutMs;
        for (;;) {
            if (const std::optional<Event> event = unpack(suite_take_event())) return event;
            const std::int64_t left = timeoutMs < 0 ? -1 : deadline - nowMs();
            if (timeoutMs >= 0 && left <= 0) return std::nullopt;
            suite_wait_event(static_cast<int>(left));
        }
    }

    void discardPendingEvents() override { suite_discard_events(); }

    void speakerOn(const ToneRequest& tone) override {
        suite_tone_on(tone.frequency, tone.duration);
    }
    void speakerOff() override { suite_tone_off(); }
    void bell() override { suite_bell(); }

    std::int64_t nowMs() override { return std::llround(emscripten_get_now()); }
    void sleepMs(int ms) override { emscripten_sleep(static_cast<unsigned>(ms > 0 ? ms : 0)); }

    bool monochrome() const override { return false; }

    // Nothing else draws in the page; after the tutorial the whole screen is drawn again all the
    // same, as on the terminal.
    void suspend() override {}
    void resume() override { writer_.invalidate(); }

  private:
    TerminalCaps caps_;
    ScreenWriter writer_;
    std::string out_;
};

}  // namespace

// The fixed description has simple patterns only, which ParamCap expands itself: a page has no
// terminal library.
std::string expandPattern(const std::string& /*pattern*/, int /*p1*/, int /*p2*/) {
    return {};
}

std::unique_ptr<Backend> openWebTerminal() {
    return std::make_unique<WebBackend>();
}

}  // namespace screen
