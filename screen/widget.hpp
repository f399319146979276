// The protocol every interactive piece of a screen follows: it is handed one key at a time and
// says what became of it; one small modal loop reads the keys.
#pragma once

#include "keys.hpp"

namespace screen {

class Screen;

enum class KeyOutcome {
    Handled,   // the key did its work; keep going
    Refused,   // the key means nothing here: the loop sounds the widget's refusal
    Finished,  // the widget is done; its result is in KeyResult::result
};

struct KeyResult {
    KeyOutcome outcome = KeyOutcome::Handled;
    int result = 0;  // the widget's own meaning (a chosen item, the key that ended it, ...)

    static KeyResult handled() { return {KeyOutcome::Handled, 0}; }
    static KeyResult refused() { return {KeyOutcome::Refused, 0}; }
    static KeyResult finished(int result) { return {KeyOutcome::Finished, result}; }
};

class Widget {
  public:
    virtual ~Widget() = default;
    // Apply one key. A widget never reads keys itself.
    virtual KeyResult handleKey(KeyCode key) = 0;
    // The sound of a refused key: the ERROR BEEP, unless the widget has a tone of its own.
    virtual void soundRefusal(Screen& screen);
};

// Read keys (the screen flushes before each read) and hand them to the widget until it finishes;
// returns its result. A refused key sounds the widget's refusal.
int runModal(Screen& screen, Widget& widget);

}  // namespace screen
