// A terminal for the benchmarks that turns each frame into the bytes the terminal back end
// would write for an xterm, and stops the program when it first waits for an event. The frames of
// the windows closing as the program unwinds from there are neither drawn nor counted.
#pragma once

#include <cstddef>
#include <string>

#include "screen/backend.hpp"
#include "screen/terminal/screen_writer.hpp"

namespace mirlant::bench {

// Raised at the first key wait: the first frame is out.
struct FirstFrameShown {};

// xterm-256color's sequences, looked up once as the back end does.
const screen::TerminalCaps& xtermCaps();

class WriterBackend : public screen::Backend {
  public:
    WriterBackend() : writer_(xtermCaps(), true, screen::ColourMode::Table256) {}

    void present(const screen::CellBuffer& cells, const screen::CursorState& cursor) override;
    std::optional<screen::Event> readEvent(int) override {
        stopped_ = true;
        throw FirstFrameShown{};
    }
    void discardPendingEvents() override {}
    void speakerOn(const screen::ToneRequest&) override {}
    void speakerOff() override {}
    void bell() override {}
    std::int64_t nowMs() override { return nowMs_; }
    void sleepMs(int ms) override { nowMs_ += ms; }
    bool monochrome() const override { return false; }
    void suspend() override {}
    void resume() override {}

    // The bytes of the last frame, and of all frames so far.
    std::size_t frameBytes() const { return bytes_.size(); }
    std::size_t totalBytes() const { return total_; }

  private:
    screen::ScreenWriter writer_;
    std::string bytes_;
    std::size_t total_ = 0;
    std::int64_t nowMs_ = 0;
    bool stopped_ = false;
};

}  // namespace mirlant::bench
