// An in-memory terminal for tests: scripted events, a virtual clock, recorded frames and tones.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.hpp"
#include "screen/esc_prefix.hpp"

namespace screen {

// Thrown by readEvent when the script has nothing left: it ends a scripted run. From then on, until
// the next run begins, the back end records no frames and its clock stands still, so what a test
// sees is the screen the user was left looking at, not the program's windows closing as it
// unwinds.
struct KeysExhausted {};

struct RecordedTone {
    ToneRequest request;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
};

class HeadlessBackend : public Backend {
  public:
    // Keys that the user types when the program next waits for an event, one press at a time:
    // an ESC among them stands alone, the next key comes after the ESC delay.
    void pushKeys(std::initializer_list<KeyCode> keys);
    void pushText(std::string_view text);
    // A mouse action, in the same queue as the keys.
    void pushMouse(const MouseEvent& mouse) { pushEvents({mouse}); }
    // Events of every kind, in their order.
    void pushEvents(std::initializer_list<Event> events);
    // Keys already typed while the program was busy: discardPendingEvents drops them.
    void typeAhead(std::initializer_list<KeyCode> keys);
    // What a terminal sends for one key press, as its decoder hands it on: the first key when
    // the program next waits for a key, each further one gapMs after the one before.
    void pushBurst(const std::vector<KeyCode>& keys, int gapMs);
    // A key's sequence in this terminal's key table, for the ESC decision.
    void defineSequence(std::string sequence, KeyCode key) {
        sequences_[std::move(sequence)] = key;
    }
    void setMonochrome(bool on) { monochrome_ = on; }
    // A new scripted run on the same terminal: frames are recorded and the clock runs again.
    void beginRun() { ended_ = false; }

    void present(const CellBuffer& cells, const CursorState& cursor) override;
    std::optional<Event> readEvent(int timeoutMs) override;
    void discardPendingEvents() override;
    void speakerOn(const ToneRequest& tone) override;
    void speakerOff() override;
    void bell() override { ++bells_; }
    std::int64_t nowMs() override { return nowMs_; }
    void sleepMs(int ms) override {
        if (!ended_) nowMs_ += ms;
    }
    bool monochrome() const override { return monochrome_; }
    void suspend() override { ++suspends_; }
    void resume() override {}

    const CellBuffer& lastFrame() const { return frames_.back(); }
    const CursorState& lastCursor() const { return cursor_; }
    const std::vector<CellBuffer>& frames() const { return frames_; }
    const std::vector<RecordedTone>& tones() const { return tones_; }
    // How many tones of this frequency and duration have sounded (100, 10: the ERROR BEEP).
    int countTones(int frequency, int duration) const;
    int bells() const { return bells_; }
    int suspends() const { return suspends_; }
    // The scripted events not yet read.
    int keysLeft() const { return static_cast<int>(events_.size()); }
    void advanceClock(std::int64_t ms) { nowMs_ += ms; }

  private:
    struct Scripted {
        Event event;
        bool typedAhead = false;
        std::optional<int> gapMs;  // set for a key that follows the one before in a burst
    };

    void pushKey(KeyCode key, bool typedAhead = false, std::optional<int> gapMs = std::nullopt) {
        events_.push_back({KeyEvent{key}, typedAhead, gapMs});
    }
    std::optional<Event> nextScripted(int timeoutMs);
    SequenceLookup lookup(std::string_view sequence) const;

    std::deque<Scripted> events_;
    std::map<std::string, KeyCode, std::less<>> sequences_;
    EscPrefix escPrefix_;
    std::int64_t lastArrivalMs_ = 0;
    std::vector<CellBuffer> frames_{CellBuffer{}};
    CursorState cursor_;
    std::vector<RecordedTone> tones_;
    std::int64_t nowMs_ = 0;
    int bells_ = 0;
    int suspends_ = 0;
    bool monochrome_ = false;
    bool ended_ = false;
};

// The screen as text, one line per row, CP437 bytes as they are.
std::string screenText(const CellBuffer& cells);
std::string rowText(const CellBuffer& cells, int row);

}  // namespace screen
