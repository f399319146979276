/*
 * Plays a scripted user and records what the program shows and sounds. Keys wait in one queue,
 * each marked as typed ahead or not, and readKey hands them out in order. Reading from an empty
 * queue sets ended_ and throws KeysExhausted, after which present records neither frames nor
 * cursor. Tones are stamped with nowMs_ when they start and stop.
 */
#include "headless_backend.hpp"

#include <string>

namespace screen {

void HeadlessBackend::pushKeys(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) keys_.push_back({k, false});
}

void HeadlessBackend::pushText(std::string_view text) {
    for (char c : text)
        keys_.push_back({static_cast<KeyCode>(static_cast<unsigned char>(c)), false});
}

void HeadlessBackend::typeAhead(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) keys_.push_back({k, true});
}

void HeadlessBackend::present(const CellBuffer& cells, const CursorState& cursor) {
    if (ended_) return;
    // Repeated pictures are not recorded again, but the cursor is updated either way.
    if (frames_.back() != cells) frames_.push_back(cells);
    cursor_ = cursor;
}

KeyCode HeadlessBackend::readKey() {
    if (keys_.empty()) {
        ended_ = true;
        throw KeysExhausted{};
    }
    const KeyCode k = keys_.front().code;
    keys_.pop_front();
    return k;
}

// Drops keys only up to the first one not typed ahead, which stays for the next readKey.
void HeadlessBackend::discardPendingKeys() {
    while (!keys_.empty() && keys_.front().typedAhead) keys_.pop_front();
}

void HeadlessBackend::speakerOn(const ToneRequest& tone) {
    tones_.push_back({tone, nowMs_, nowMs_});
}

void HeadlessBackend::speakerOff() {
    if (!tones_.empty()) tones_.back().endMs = nowMs_;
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
