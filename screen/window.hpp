// A framed rectangle of the screen that saves the cells it covers and puts them back on close.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event.hpp"
#include "screen.hpp"

namespace screen {

inline constexpr int kCentre = -1;      // column: centre the text in the text area
inline constexpr int kFlushRight = -2;  // column: end the text at the right of the text area

enum class LineStyle { Single, Double };
enum class Orientation { Horizontal, Vertical };

// A place in a window's text area, counted as write counts it.
struct TextPosition {
    int row = 0;
    int col = 0;
    bool operator==(const TextPosition&) const = default;
};

class Window {
  public:
    // A top or left of -1 centres the window on the screen. The window starts closed, with
    // the screen's current window defaults (shadow, opening style), no side margin, the
    // rest-of-row rule set and the cursor at (0, 0).
    Window(Screen& screen, int top, int left, int rows, int cols, int colour, Border border);
    // Closes the window if it is still open.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // An exploding window opens and closes in at most stepLimit steps (at least one).
    void setOpening(OpenStyle style, StartShape shape = StartShape::TopLeft,
                    int stepLimit = kDefaultStepLimit);
    void setShadow(const Shadow& shadow) { shadow_ = shadow; }
    void setSideMargin(int margin) { margin_ = margin; }
    void setRestOfRow(bool on) { restOfRow_ = on; }
    void setColour(int colour) { colour_ = colour; }
    // A title in the top border: column -1 centres it, otherwise it starts that many cells
    // right of the top-left corner. A colour of -1 draws it in the window's colour.
    void setTitle(std::string title, int col = kCentre, int colour = -1);

    // Opening puts the window on top of the screen's stack. Closing takes it off and puts back
    // what it covered; windows still open above it that lie on it are dropped first (taken off
    // at once, without their closing effect, and counted as closed), so the screen ends exactly
    // as this window found it.
    void open();
    void close();
    bool isOpen() const { return screen_.windows().contains(*this); }
    // Where a mouse action falls in the text area when this window is the open window on top at
    // its cell; none when another window lies over that cell or this one is not there. A cell
    // of the border or a side margin gives a place outside the text area.
    std::optional<TextPosition> hit(const MouseEvent& mouse) const;
    // Give the window another outer rectangle. An open window disappears and reappears at once,
    // empty, at the new place, as the top window (windows above that lay on it are dropped).
    void move(const Rect& outer);

    void clear();
    void fill(std::uint8_t ch, int colour);

    void write(int row, int col, std::string_view text);
    void write(int row, int col, std::string_view text, int colour);
    void write(std::string_view text);  // at the cursor

    void separator(Orientation orientation, LineStyle style, int row, int col, int length,
                   int colour);

    // The cursor inside the text area; show/hide move the screen's hardware cursor.
    void setCursor(int row, int col);
    int cursorRow() const { return curRow_; }
    int cursorCol() const { return curCol_; }
    void showCursor();

    const Rect& outer() const { return outer_; }
    Border border() const { return border_; }
    int colour() const { return colour_; }
    int textTop() const { return outer_.top + frame(); }
    int textLeft() const { return outer_.left + frame() + margin_; }
    int textRows() const { return outer_.rows - 2 * frame(); }
    int textCols() const { return outer_.cols - 2 * (frame() + margin_); }
    Screen& screen() { return screen_; }

    // The rectangles of the exploding effect, from the first step to the full window.
    std::vector<Rect> explodeSteps() const;

  private:
    int frame() const { return border_ == Border::None ? 0 : 1; }
    int textColumn(int col, int length) const;
    void drawFrame(const Rect& r);
    void drawTitle();
    void drawShadow();
    SavedCells cellsBeneath() const;
    void writeAttr(int row, int col, std::string_view text, std::uint8_t attr);

    Screen& screen_;
    Rect outer_;
    int colour_;
    Border border_;
    int margin_ = 0;
    bool restOfRow_ = true;
    OpenStyle style_;
    StartShape shape_;
    int stepLimit_;
    Shadow shadow_;
    std::string title_;
    int titleCol_ = kCentre;
    int titleColour_ = -1;
    int curRow_ = 0;
    int curCol_ = 0;
};

}  // namespace screen
