// The ESC decision: a lone ESC, ESC and the rest of a sequence, or ESC and a key as one Alt key.
#include "esc_prefix.hpp"

#include <algorithm>

namespace screen {
namespace {

struct AltKey {
    KeyCode key;
    KeyCode withAlt;
};

// Terminals that send Alt as an ESC prefix send Alt with a function key as ESC and that key's
// own sequence; these are the Alt keys the programs have codes for.
constexpr AltKey kAltKeys[] = {{kF1, kAltF1}};

std::optional<KeyCode> altKeyOf(KeyCode key) {
    for (const AltKey& a : kAltKeys) {
        if (a.key == key) return a.withAlt;
    }
    return std::nullopt;
}

}  // namespace

void EscPrefix::arrive(const Event& event, std::int64_t nowMs, const LookupSequence& lookup) {
    if (const std::optional<KeyCode> key = keyOf(event)) {
        arriveKey(*key, nowMs, lookup);
        return;
    }
    if (pending()) standAlone(nowMs, lookup);
    ready_.push_back(event);
}

void EscPrefix::arriveKey(KeyCode key, std::int64_t nowMs, const LookupSequence& lookup) {
    if (sequence_.empty()) {
        if (key == kEsc) {
            sequence_.push_back(static_cast<char>(kEsc));
            lastMs_ = nowMs;
        } else {
            ready_.push_back(KeyEvent{key});
        }
        return;
    }
    if (nowMs - lastMs_ > kEscDelayMs) {
        standAlone(nowMs, lookup);
        arriveKey(key, nowMs, lookup);
        return;
    }
    if (!isCharacterKey(key)) {
        // A key the decoder recognised whole: straight after ESC it may be an Alt key.
        const std::optional<KeyCode> alt = sequence_.size() == 1 ? altKeyOf(key) : std::nullopt;
        if (alt) {
            sequence_.clear();
            ready_.push_back(KeyEvent{*alt});
        } else {
            standAlone(nowMs, lookup);
            arriveKey(key, nowMs, lookup);
        }
        return;
    }
    sequence_ += static_cast<char>(key);
    const SequenceLookup found = lookup(sequence_);
    switch (found.match) {
        case SequenceMatch::Key:
            sequence_.clear();
            if (found.key) ready_.push_back(KeyEvent{*found.key});
            break;
        case SequenceMatch::Prefix:
            lastMs_ = nowMs;
            break;
        case SequenceMatch::None:
            standAlone(nowMs, lookup);
            break;
    }
}

void EscPrefix::standAlone(std::int64_t nowMs, const LookupSequence& lookup) {
    const std::string rest = sequence_.substr(1);
    sequence_.clear();
    ready_.push_back(KeyEvent{kEsc});
    for (const char c : rest) {
        arriveKey(static_cast<KeyCode>(static_cast<unsigned char>(c)), nowMs, lookup);
    }
}

std::optional<Event> EscPrefix::take(std::int64_t nowMs, const LookupSequence& lookup) {
    if (ready_.empty() && pending() && nowMs - lastMs_ >= kEscDelayMs) standAlone(nowMs, lookup);
    if (ready_.empty()) return std::nullopt;
    const Event event = ready_.front();
    ready_.pop_front();
    return event;
}

int EscPrefix::waitMs(std::int64_t nowMs) const {
    if (!ready_.empty()) return 0;
    if (!pending()) return -1;
    return static_cast<int>(std::max<std::int64_t>(0, lastMs_ + kEscDelayMs - nowMs));
}

void EscPrefix::clear() {
    sequence_.clear();
    ready_.clear();
}

std::optional<Event> readDecodedEvent(EscPrefix& prefix, const EventInput& input, int timeoutMs) {
    const std::int64_t deadline = input.nowMs() + timeoutMs;
    for (;;) {
        const std::int64_t now = input.nowMs();
        if (std::optional<Event> event = prefix.take(now, input.lookup)) return event;
        int wait = prefix.waitMs(now);
        if (wait < 0 && timeoutMs >= 0) {
            wait = static_cast<int>(std::max<std::int64_t>(0, deadline - now));
        }
        if (const std::optional<Event> event = input.next(wait)) {
            prefix.arrive(*event, input.nowMs(), input.lookup);
        } else if (!prefix.pending()) {
            return std::nullopt;
        }
    }
}

}  // namespace screen
