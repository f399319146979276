// Tells a lone ESC from an ESC that starts a key's sequence, by how soon the rest follows on
// the back end's clock. The terminal decoder below it (ncurses' terminfo tables, or a test's
// table) names the sequences; this piece only decides when to stop waiting for them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "event.hpp"
#include "keys.hpp"

namespace screen {

// How long the rest of a sequence may take after each of its bytes. A terminal sends a key's
// sequence in one write, so the rest is normally there at once; the delay covers a slow link
// that splits it, and it is short enough that ESC alone still answers at once.
inline constexpr int kEscDelayMs = 25;

enum class SequenceMatch {
    None,    // no key starts with these bytes
    Prefix,  // the start of a key's sequence: wait for the rest
    Key,     // a whole key's sequence
};

struct SequenceLookup {
    SequenceMatch match = SequenceMatch::None;
    std::optional<KeyCode> key;  // for Key: its code, or none for a key the programs do not use
};

// What a sequence of bytes, beginning with ESC, is in the terminal's key tables.
using LookupSequence = std::function<SequenceLookup(std::string_view sequence)>;

// The events that arrived and are not yet read, with the sequence that an ESC may have begun.
class EscPrefix {
  public:
    // An event as the terminal decoder delivered it, at a moment of the back end's clock. Only
    // keys take part in the ESC decision; any other event ends an undecided sequence first, so
    // that events are read in the order they came.
    void arrive(const Event& event, std::int64_t nowMs, const LookupSequence& lookup);
    // The next decided event: one that arrived, a sequence completed, or an ESC whose delay is
    // over.
    std::optional<Event> take(std::int64_t nowMs, const LookupSequence& lookup);
    // How long a reader may wait for more input before take can decide: 0 when an event is
    // ready, -1 when nothing waits for a decision.
    int waitMs(std::int64_t nowMs) const;
    bool pending() const { return !sequence_.empty(); }
    // Forget every undecided and decided event (what was typed but not yet read).
    void clear();

  private:
    void arriveKey(KeyCode key, std::int64_t nowMs, const LookupSequence& lookup);
    // Nothing completed the sequence: ESC stands alone and the bytes after it are keys again.
    void standAlone(std::int64_t nowMs, const LookupSequence& lookup);

    std::string sequence_;  // ESC and the bytes after it while undecided
    std::int64_t lastMs_ = 0;
    std::deque<Event> ready_;
};

// What a back end reads events from.
struct EventInput {
    // The terminal decoder's next event within timeoutMs (negative: for ever); none when the
    // time ran out.
    std::function<std::optional<Event>(int timeoutMs)> next;
    LookupSequence lookup;
    std::function<std::int64_t()> nowMs;
};

// Read one event within timeoutMs (negative: for ever), or none when the time runs out. An ESC
// that arrives is decided before this returns, even when that takes up to the ESC delay longer.
std::optional<Event> readDecodedEvent(EscPrefix& prefix, const EventInput& input, int timeoutMs);

}  // namespace screen
