// The protocol every interactive piece of a screen follows: it is handed one event at a time and
// says what became of it; one small modal loop reads the events.
#pragma once

#include <optional>
#include <utility>

#include "event.hpp"
#include "screen.hpp"
#include "tone.hpp"

namespace screen {

enum class Outcome {
    Handled,   // the event did its work; keep going
    Refused,   // a key that means nothing here: the loop sounds the widget's refusal
    Ignored,   // an event the widget has no use for (a mouse action, a resize): no sound
    Finished,  // the widget is done; its result is in the reply
};

// What a widget says about one event, with its result, in the widget's own type, when it is done.
template <typename Result>
struct Reply {
    Outcome outcome = Outcome::Handled;
    std::optional<Result> result;

    static Reply handled() { return {Outcome::Handled, std::nullopt}; }
    static Reply refused() { return {Outcome::Refused, std::nullopt}; }
    static Reply ignored() { return {Outcome::Ignored, std::nullopt}; }
    static Reply finished(Result r) { return {Outcome::Finished, std::move(r)}; }
};

// The reply of a widget whose result is the key that ended it.
using KeyReply = Reply<KeyCode>;

template <typename R>
class Widget {
  public:
    using Result = R;

    virtual ~Widget() = default;
    // Apply one event. A widget never reads events itself.
    virtual Reply<R> handle(const Event& event) = 0;
    // The sound of a refused key: the ERROR BEEP, unless the widget has a tone of its own.
    virtual void soundRefusal(Screen& screen) { errorBeep(screen); }
};

// Read events (the screen flushes before each read) and hand them to the widget until it
// finishes; returns its result. A refused key sounds the widget's refusal; anything else a widget
// refuses or ignores goes by without a sound, so that no mouse action or resize ever beeps.
template <typename R>
R runModal(Screen& screen, Widget<R>& widget) {
    for (;;) {
        const Event event = screen.readEvent();
        Reply<R> reply = widget.handle(event);
        if (reply.outcome == Outcome::Finished) return std::move(*reply.result);
        if (reply.outcome == Outcome::Refused && keyOf(event)) widget.soundRefusal(screen);
    }
}

}  // namespace screen
