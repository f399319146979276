// Which tones sound after which keys: a script run again and again from the start, one stage of
// keys longer each time, so that each tone is placed after the keys that made it sound.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screen/headless/headless_backend.hpp"

namespace scenario {

using KeyScript = std::vector<screen::KeyCode>;
// Runs a fresh program with these keys until they run out; the tones of the whole run.
using ToneRun = std::function<std::vector<screen::RecordedTone>(const KeyScript& keys)>;

// Entry 0: the tones before the first key wait; entry i: the tones from the keys of stage i
// (stages[i - 1]) to the next key wait. Each entry reads "300/7 800/5" (frequency/duration, in
// order), empty when nothing sounded.
std::vector<std::string> toneTimeline(const std::vector<KeyScript>& stages, const ToneRun& run);

}  // namespace scenario
