// The window layer's context: the cell model, the back end, the stack of open windows, the
// cursor, the last key and the defaults that windows take when they are created.
#pragma once

#include <cstdint>
#include <string_view>

#include "backend.hpp"
#include "cell.hpp"
#include "colours.hpp"
#include "keys.hpp"
#include "window_stack.hpp"

namespace screen {

enum class Border { None, Single, Double };
enum class OpenStyle { Plain, Exploding };
enum class StartShape { TopLeft, MiddleColumn, CentrePoint };

// The most steps an exploding window takes unless its opening says fewer.
inline constexpr int kDefaultStepLimit = 20;

// A drop shadow: shadeChar 0 recolours the cells beneath, any other character overwrites them.
struct Shadow {
    bool enabled = false;
    std::uint8_t shadeChar = 0;
    int colour = kShadowColour;
};

struct WindowDefaults {
    Shadow shadow;
    OpenStyle style = OpenStyle::Plain;
    StartShape shape = StartShape::TopLeft;
    int stepLimit = kDefaultStepLimit;
};

class Screen {
  public:
    explicit Screen(Backend& backend);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    CellBuffer& cells() { return cells_; }
    const CellBuffer& cells() const { return cells_; }
    Backend& backend() { return backend_; }

    // Copy the model to the terminal.
    void flush();
    // Flush, then wait for the next event; a key's code also stays available as lastKey().
    Event readEvent();
    // The code of the last key read (mouse actions and resizes leave it alone).
    KeyCode lastKey() const { return lastKey_; }
    void discardPendingEvents() { backend_.discardPendingEvents(); }

    std::uint8_t attribute(int logicalColour) const;
    bool monochrome() const { return backend_.monochrome(); }

    // Put a text into the model at a screen position in an attribute, clipped to the screen.
    void put(int row, int col, std::string_view text, std::uint8_t attr);
    void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
        if (CellBuffer::inside(row, col)) cells_.at(row, col) = Cell{ch, attr};
    }
    // Put one character into the columns first to last of a row, clipped to the screen.
    void fill(int row, int first, int last, std::uint8_t ch, std::uint8_t attr);

    const CursorState& cursor() const { return cursor_; }
    void setCursor(int row, int col) {
        cursor_.row = row;
        cursor_.col = col;
    }
    void showCursor() { cursor_.visible = true; }
    void hideCursor() { cursor_.visible = false; }

    // The open windows, bottom first; windows push and take themselves off as they open and
    // close. Every window must be gone before the screen.
    WindowStack& windows() { return windows_; }

    const WindowDefaults& windowDefaults() const { return defaults_; }
    void setWindowDefaults(const WindowDefaults& d) { defaults_ = d; }

    // A 20 ms pause between steps of the exploding effect.
    void pause(int ms);

    // Run a child program on the real terminal: the back end lets go of the terminal around it.
    void suspend() { backend_.suspend(); }
    void resume();

  private:
    Backend& backend_;
    CellBuffer cells_;
    CursorState cursor_;
    KeyCode lastKey_ = 0;
    WindowStack windows_{cells_};
    WindowDefaults defaults_;
};

}  // namespace screen
