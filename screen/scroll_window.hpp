// A scroll ("memo") window: a window that shows part of a longer text and moves a visible text
// cursor and the view over it, by keys looked up in a table that a program's scroll windows share.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "widget.hpp"
#include "window.hpp"

namespace screen {

class ScrollWindow;

// The built-in actions a key of the table can have.
enum class ScrollAction {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Home,
    End,
    ColumnLeft,
    ColumnRight,
    EndLoop,    // the key ends the loop; the window stays open
    CloseLoop,  // the key ends the loop, closes the window and puts the cursor back
};

// A program's own action for a key: it may move the view or change the window, and says what
// became of the key.
using ScrollHandler = std::function<KeyReply(ScrollWindow&)>;

// The keys of a program's scroll windows. A program makes one and hands it to each of its scroll
// windows, so that a change made at run time holds for all of them from then on.
class ScrollKeyTable {
  public:
    using Binding = std::variant<ScrollAction, ScrollHandler>;

    // The table a program starts with: the cursor pad, F10 to end the loop, ESC to close.
    ScrollKeyTable();

    void bind(KeyCode key, ScrollAction action) { bindings_[key] = action; }
    void bind(KeyCode key, ScrollHandler handler) { bindings_[key] = std::move(handler); }
    // A key without an entry is refused, which sounds the ERROR BEEP.
    void remove(KeyCode key) { bindings_.erase(key); }
    const Binding* find(KeyCode key) const;

  private:
    std::map<KeyCode, Binding> bindings_;
};

// Where the window stands in its text.
struct ScrollView {
    int top = 0;   // the text row shown on the first row of the text area
    int left = 0;  // the text column shown in the first column of the text area
    int row = 0;   // the text cursor's row in the text area
    int col = 0;   // the text cursor's column in the text area
    bool operator==(const ScrollView&) const = default;
};

class ScrollWindow : public Widget<KeyCode> {
  public:
    // The window and the table must outlive the scroll window.
    ScrollWindow(Window& window, ScrollKeyTable& keys);

    // The rows to show, a copy of the window's own; a text that changes is given again.
    void setText(std::vector<std::string> rows);
    // Without horizontal scrolling the window always shows the rows from their first column and
    // the text cursor stays in the first column; the column keys are refused.
    void setHorizontalScrolling(bool on) { horizontal_ = on; }

    const ScrollView& view() const { return view_; }
    // Take a view (the cursor kept inside the text area); redrawn at once while shown.
    void setView(const ScrollView& view);

    // Open the window unless it is open, remembering where the cursor stood, and draw the view
    // with the cursor shown at the text cursor.
    void show();
    // Close the window and put the cursor back where it stood when the window was shown.
    void close();
    // Go over to another window (the same one at another size): the current one closes, the other
    // opens and shows the same view, the cursor kept inside its text area.
    void moveTo(Window& window);
    Window& window() { return *window_; }

    // Apply one key through the table; other events are ignored.
    KeyReply handle(const Event& event) override;

    // The movements of the built-in actions.
    void lineUp();
    void lineDown();
    void pageUp();
    void pageDown();
    void home();
    void end();
    void columnLeft();
    void columnRight();

  private:
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int areaRows() const { return window_->textRows(); }
    int areaCols() const { return window_->textCols(); }
    // The furthest the view can go right: the longest row's end in the last column.
    int maxLeft() const;
    void measureText();
    void keepCursorInside();
    KeyReply handleKey(KeyCode key);
    KeyReply apply(ScrollAction action, KeyCode key);
    // Redraw the rows if the view moved since they were drawn; place the cursor.
    void draw();

    Window* window_;
    ScrollKeyTable& keys_;
    std::vector<std::string> rows_;
    bool horizontal_ = true;
    int longest_ = 0;
    ScrollView view_;
    bool drawn_ = false;
    ScrollView drawnView_;
    CursorState savedCursor_;
};

}  // namespace screen
