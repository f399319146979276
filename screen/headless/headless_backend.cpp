// The in-memory terminal: events from a script on a virtual clock, frames and tones recorded.
#include "headless_backend.hpp"

#include <algorithm>

namespace screen {

void HeadlessBackend::pushKeys(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) pushKey(k);
}

void HeadlessBackend::pushText(std::string_view text) {
    // Going through unsigned char keeps a byte above 127 positive: where char is signed, 0x84
    // would otherwise become -124, in the range of the extended keys, instead of 132.
    for (char c : text) pushKey(static_cast<KeyCode>(static_cast<unsigned char>(c)));
}

void HeadlessBackend::pushEvents(std::initializer_list<Event> events) {
    for (const Event& e : events) events_.push_back({e, false, std::nullopt});
}

void HeadlessBackend::typeAhead(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) pushKey(k, true);
}

void HeadlessBackend::pushBurst(const std::vector<KeyCode>& keys, int gapMs) {
    bool first = true;
    for (KeyCode k : keys) {
        // Only the first key goes without a gap, so it comes as soon as the program waits; the
        // others are timed from the arrival before them.
        pushKey(k, false, first ? std::nullopt : std::optional<int>(gapMs));
        first = false;
    }
}

void HeadlessBackend::present(const CellBuffer& cells, const CursorState& cursor) {
    if (ended_) return;
    // A picture equal to the last one adds no frame, though its cursor is still taken over below.
    // back() is valid from the start because frames_ begins with one default CellBuffer.
    if (frames_.back() != cells) frames_.push_back(cells);
    cursor_ = cursor;
}

std::optional<Event> HeadlessBackend::readEvent(int timeoutMs) {
    const EventInput input{[this](int t) { return nextScripted(t); },
                           [this](std::string_view s) { return lookup(s); },
                           [this] { return nowMs_; }};
    return readDecodedEvent(escPrefix_, input, timeoutMs);
}

// What the user does comes as soon as the program waits, but never within the short wait for
// the rest of an ESC sequence; a key of a burst comes its gap after the one before.
std::optional<Event> HeadlessBackend::nextScripted(int timeoutMs) {
    if (events_.empty()) {
        if (timeoutMs < 0) {
            // Only a wait without limit ends the run. A timed wait on an empty script goes on to
            // the sleep below and returns nothing, as a real timeout would.
            ended_ = true;
            throw KeysExhausted{};
        }
    } else {
        const Scripted& next = events_.front();
        std::optional<std::int64_t> arrival;
        if (next.gapMs) {
            // A key whose time passed while the program was busy is already waiting. With the last
            // arrival at 100 and a gap of 30, it comes at 130 if the clock shows 110, but at 150
            // if the clock shows 150.
            arrival = std::max(nowMs_, lastArrivalMs_ + *next.gapMs);
        } else if (!escPrefix_.pending()) {
            arrival = nowMs_;
        }
        // With the clock at 110 and the arrival at 130, a timeout of 25 delivers the key and moves
        // the clock to 130; a timeout of 10 returns nothing and leaves the clock at 120.
        if (arrival && (timeoutMs < 0 || *arrival <= nowMs_ + timeoutMs)) {
            nowMs_ = lastArrivalMs_ = *arrival;
            // Copied before pop_front, which destroys the element that next refers to.
            const Event e = next.event;
            events_.pop_front();
            return e;
        }
    }
    sleepMs(std::max(0, timeoutMs));
    return std::nullopt;
}

SequenceLookup HeadlessBackend::lookup(std::string_view sequence) const {
    // In sorted order an exact match comes before the longer sequences that begin with it, so this
    // one entry settles all three answers. If it does not begin with the sequence, no entry does.
    const auto found = sequences_.lower_bound(sequence);
    if (found == sequences_.end() || found->first.compare(0, sequence.size(), sequence) != 0) {
        return {SequenceMatch::None, std::nullopt};
    }
    if (found->first == sequence) return {SequenceMatch::Key, found->second};
    return {SequenceMatch::Prefix, std::nullopt};
}

// Stops at the first event that was not typed ahead, so typed-ahead keys queued behind it stay.
void HeadlessBackend::discardPendingEvents() {
    escPrefix_.clear();
    while (!events_.empty() && events_.front().typedAhead) events_.pop_front();
}

void HeadlessBackend::speakerOn(const ToneRequest& tone) {
    // The end starts equal to the start; speakerOff moves it to the clock's time then.
    tones_.push_back({tone, nowMs_, nowMs_});
}

void HeadlessBackend::speakerOff() {
    if (!tones_.empty()) tones_.back().endMs = nowMs_;
}

int HeadlessBackend::countTones(int frequency, int duration) const {
    return static_cast<int>(std::count_if(tones_.begin(), tones_.end(), [&](const RecordedTone& t) {
        return t.request.frequency == frequency && t.request.duration == duration;
    }));
}

std::string rowText(const CellBuffer& cells, int row) {
    std::string line;
    for (int col = 0; col < kCols; ++col) line += static_cast<char>(cells.at(row, col).ch);
    return line;
}

std::string screenText(const CellBuffer& cells) {
    std::string text;
    for (int row = 0; row < kRows; ++row) text += rowText(cells, row) + "\n";
    return text;
}

}  // namespace screen
