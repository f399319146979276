// One input event as the back end reports it: a key, a mouse action at a screen cell, or a change
// of the terminal's size.
#pragma once

#include <optional>
#include <variant>

#include "keys.hpp"

namespace screen {

struct KeyEvent {
    KeyCode code = 0;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

enum class MouseButton { Left, Middle, Right, None };
enum class MouseAction { Press, Release, Drag, WheelUp, WheelDown };

// A mouse action at a cell of the 80 x 25 screen (0-based row and column, clipped to it).
struct MouseEvent {
    MouseAction action = MouseAction::Press;
    MouseButton button = MouseButton::Left;
    int row = 0;
    int col = 0;
    friend bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// The terminal's new size; the back end has already laid the screen out for it.
struct ResizeEvent {
    int rows = 0;
    int cols = 0;
    friend bool operator==(const ResizeEvent&, const ResizeEvent&) = default;
};

using Event = std::variant<KeyEvent, MouseEvent, ResizeEvent>;

inline std::optional<KeyCode> keyOf(const Event& e) {
    if (const auto* k = std::get_if<KeyEvent>(&e)) return k->code;
    return std::nullopt;
}

inline const MouseEvent* mouseOf(const Event& e) {
    return std::get_if<MouseEvent>(&e);
}

// A press of the left button: what every screen takes as a click.
inline bool isClick(const Event& e) {
    const MouseEvent* m = mouseOf(e);
    return m && m->action == MouseAction::Press && m->button == MouseButton::Left;
}

}  // namespace screen
