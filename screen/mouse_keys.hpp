// The mouse as keys for the dialogs that show a longer text: a click on a key's name in brackets
// on the MESSAGE LINE ("[F10]", "[ESC]", "<ENTER>") acts as that key, and the wheel as the cursor
// keys, three rows a turn, so that whatever the keys are bound to holds for the mouse too.
#pragma once

#include <optional>

#include "event.hpp"
#include "keys.hpp"
#include "message_line.hpp"
#include "widget.hpp"

namespace screen {

inline constexpr int kWheelRows = 3;

// The key named in brackets ([ ] or < >) at a click on one of the line's rows, as the screen
// shows it now.
std::optional<KeyCode> hintKeyAt(const Screen& screen, const Window& line, const MouseEvent& click);

// Another widget with the mouse turned into keys for it; every other event goes on unchanged.
template <typename R>
class MouseKeys final : public Widget<R> {
  public:
    MouseKeys(Widget<R>& inner, MessageLine& line) : inner_(inner), line_(line) {}

    Reply<R> handle(const Event& event) override {
        const MouseEvent* mouse = mouseOf(event);
        if (mouse == nullptr) return inner_.handle(event);
        if (isClick(event)) {
            Window& line = line_.window();
            if (const std::optional<KeyCode> key = hintKeyAt(line.screen(), line, *mouse)) {
                return inner_.handle(KeyEvent{*key});
            }
        }
        if (mouse->action != MouseAction::WheelUp && mouse->action != MouseAction::WheelDown) {
            return inner_.handle(event);
        }
        const KeyEvent key{mouse->action == MouseAction::WheelUp ? kUp : kDown};
        Reply<R> reply = Reply<R>::ignored();
        for (int row = 0; row < kWheelRows; ++row) {
            Reply<R> step = inner_.handle(key);
            if (step.outcome == Outcome::Finished) return step;
            if (reply.outcome != Outcome::Handled) reply = std::move(step);
        }
        return reply;
    }
    void soundRefusal(Screen& screen) override { inner_.soundRefusal(screen); }

  private:
    Widget<R>& inner_;
    MessageLine& line_;
};

}  // namespace screen
