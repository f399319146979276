// The tones of a script placed after the keys that made them sound.
#include "tone_timeline.hpp"

#include <cstddef>

namespace scenario {

// Relies on run repeating itself exactly: each longer run must begin with the tones of the shorter
// one, so the count heard so far marks where the new ones start. Two stages give three entries.
std::vector<std::string> toneTimeline(const std::vector<KeyScript>& stages, const ToneRun& run) {
    std::vector<std::string> timeline;
    KeyScript keys;
    std::size_t heard = 0;
    for (std::size_t stage = 0; stage <= stages.size(); ++stage) {
        if (stage > 0) keys.insert(keys.end(), stages[stage - 1].begin(), stages[stage - 1].end());
        const std::vector<screen::RecordedTone> tones = run(keys);
        std::string entry;
        // With 3 tones heard and 5 now, entries 3 and 4 are new.
        for (std::size_t i = heard; i < tones.size(); ++i) {
            if (!entry.empty()) entry += ' ';
            entry += std::to_string(tones[i].request.frequency) + '/' +
                     std::to_string(tones[i].request.duration);
        }
        heard = tones.size();
        timeline.push_back(entry);
    }
    return timeline;
}

}  // namespace scenario
