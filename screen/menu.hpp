// A menu driver: items with their own hot key, MESSAGE LINE hint, help keyword and action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "colours.hpp"
#include "keys.hpp"
#include "message_line.hpp"
#include "widget.hpp"
#include "window.hpp"

namespace screen {

struct MenuItem {
    int row = 0;
    int col = 0;
    std::string text;
    std::string helpKeyword;
    std::string hint;  // written on the MESSAGE LINE whenever the item becomes current
    std::function<void()> action;
};

// The key that chooses an item: its first character, upper-cased; 0 for an empty text.
char hotKeyOf(std::string_view text);

struct MenuColours {
    int item = kMenuItemColour;
    int hotKey = kMenuHotKeyColour;
    int current = kMenuCurrentItemColour;
};

enum class Movement {
    Sequential,  // every arrow key goes to the previous or next item
    Grid,        // Up and Down go to the item above or below, Left and Right previous or next
};

struct MenuOptions {
    MenuColours colours;
    Movement movement = Movement::Sequential;
    bool escapeCloses = false;
    std::function<void(const MenuItem&)> help;  // F1 on the current item
};

struct MenuLine {
    Orientation orientation;
    LineStyle style;
    int row, col, length, colour;
};

// Shown, a menu is driven by runModal. An unusable key is refused (the ERROR BEEP).
class Menu : public Widget<KeyCode> {
  public:
    Menu(Window& window, MessageLine& messageLine, MenuOptions options);

    void addItem(MenuItem item) { items_.push_back(std::move(item)); }
    // A line drawn with the menu each time it is shown.
    void addLine(const MenuLine& line) { lines_.push_back(line); }

    // Put the menu on the screen with its lines and items and the current item's hint.
    void show();
    // Take it off the screen.
    void hide() { window_.close(); }
    bool isShown() const { return window_.isOpen(); }

    int current() const { return current_; }
    // Make an item current: redraws the items and writes its hint.
    void setCurrent(int index);
    const MenuItem& item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    int itemCount() const { return static_cast<int>(items_.size()); }

    // Apply one key: movement, ENTER and hot keys (which run the item's action), F1 and ESC;
    // or a click on an item's text, which makes it current and chooses it as its hot key would.
    // The menu finishes when ESC closes it, which takes it off the screen, or when an action
    // has called stop(); the result is the key that ended it. Other events are ignored.
    KeyReply handle(const Event& event) override;
    // Finish the menu once the running action returns.
    void stop() { stopping_ = true; }

  private:
    KeyReply handleKey(KeyCode key);
    // The item whose text is at a click, where the menu's window is the one on top; -1 if none.
    int itemAt(const MouseEvent& click) const;
    KeyReply choose(KeyCode key);
    void drawItems();
    int verticalNeighbour(int step) const;
    int findHotKey(KeyCode key) const;

    Window& window_;
    MessageLine& messageLine_;
    MenuOptions options_;
    std::vector<MenuItem> items_;
    std::vector<MenuLine> lines_;
    int current_ = 0;
    bool stopping_ = false;
};

}  // namespace screen
