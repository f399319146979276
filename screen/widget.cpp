// The modal key loop shared by every dialog.
#include "widget.hpp"

#include "screen.hpp"
#include "tone.hpp"

namespace screen {

void Widget::soundRefusal(Screen& screen) {
    errorBeep(screen);
}

int runModal(Screen& screen, Widget& widget) {
    for (;;) {
        const KeyResult r = widget.handleKey(screen.readKey());
        if (r.outcome == KeyOutcome::Finished) return r.result;
        if (r.outcome == KeyOutcome::Refused) widget.soundRefusal(screen);
    }
}

}  // namespace screen
