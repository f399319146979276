// Test support: the keys of a user who goes straight through the tutorial, step by step.
#pragma once

#include <vector>

#include "screen/keys.hpp"

namespace support {

// The keys that finish step n: F1 and ESC for the help, the digit 1 and ENTER in the first
// choice box, ESC in the report, any key at the end, ENTER everywhere else.
inline std::vector<screen::KeyCode> finishingKeys(int n) {
    switch (n) {
        case 11:
            return {screen::kF1, screen::kEsc};
        case 13:
            return {'1', screen::kEnter};
        case 26:
            return {screen::kEsc};
        case 28:
            return {'x'};
        default:
            return {screen::kEnter};
    }
}

// The keys that bring the tutorial to the wait of step n (29: to its end).
inline std::vector<screen::KeyCode> keysTo(int n) {
    std::vector<screen::KeyCode> keys;
    for (int i = 1; i < n; ++i) {
        for (screen::KeyCode k : finishingKeys(i)) keys.push_back(k);
    }
    return keys;
}

}  // namespace support
